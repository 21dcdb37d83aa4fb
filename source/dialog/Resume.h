#ifndef BRANTORA_DIALOG_RESUME_H
#define BRANTORA_DIALOG_RESUME_H

#include "dialog/Action.h"

#include <string>

namespace Dialog {

// A jump back into a sequence where play left it; ends every branch of an IfEqual.
class Resume : public Action {
public:
	explicit Resume(const std::string& where);

	void debug(Scene& scene) override;
	bool update(Scene& scene) override;

	std::string where;
};

}

#endif
