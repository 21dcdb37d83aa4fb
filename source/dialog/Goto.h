#ifndef BRANTORA_DIALOG_GOTO_H
#define BRANTORA_DIALOG_GOTO_H

#include "dialog/Action.h"

#include <string>

namespace Dialog {

// A jump to the start of a sequence, or "quit" to end the scene.
class Goto : public Action {
public:
	explicit Goto(const std::string& where);

	void debug(Scene& scene) override;
	bool update(Scene& scene) override;

	std::string where;
};

}

#endif
