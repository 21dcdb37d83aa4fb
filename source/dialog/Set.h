#ifndef BRANTORA_DIALOG_SET_H
#define BRANTORA_DIALOG_SET_H

#include "dialog/Action.h"

#include <string>

namespace Dialog {

// Gives a scene variable a new value (converted when the action plays).
class Set : public Action {
public:
	Set(const std::string& what, const std::string& how);

	void debug(Scene& scene) override;
	bool update(Scene& scene) override;

	std::string what;
	std::string how;
};

}

#endif
