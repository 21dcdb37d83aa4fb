#ifndef BRANTORA_DIALOG_ENTER_H
#define BRANTORA_DIALOG_ENTER_H

#include "dialog/StageMove.h"

namespace Dialog {

// Characters coming on stage on one side ("left", anything else is the right).
class Enter : public StageMove {
public:
	using StageMove::StageMove;

	bool update(Scene& scene) override;

protected:
	const char* verb() const override { return "enters from the"; }
};

}

#endif
