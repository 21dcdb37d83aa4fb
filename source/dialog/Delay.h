#ifndef BRANTORA_DIALOG_DELAY_H
#define BRANTORA_DIALOG_DELAY_H

#include "dialog/Action.h"

namespace Dialog {

// A pause of play; each arrival at it waits its whole length again.
class Delay : public Action {
public:
	explicit Delay(float seconds);

	void debug(Scene& scene) override;
	bool update(Scene& scene) override;
	void start(Scene& scene) override;

	// Seconds still to wait.
	float seconds;
	// The length as written in the file.
	float length;
};

}

#endif
