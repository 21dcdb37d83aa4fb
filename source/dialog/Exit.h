#ifndef BRANTORA_DIALOG_EXIT_H
#define BRANTORA_DIALOG_EXIT_H

#include "dialog/StageMove.h"

namespace Dialog {

// Characters leaving the stage; the side and manner are only for the console.
class Exit : public StageMove {
public:
	using StageMove::StageMove;

	bool update(Scene& scene) override;

protected:
	const char* verb() const override { return "exits to the"; }
};

}

#endif
