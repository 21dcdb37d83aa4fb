#ifndef BRANTORA_DIALOG_CHOICE_H
#define BRANTORA_DIALOG_CHOICE_H

#include <string>

namespace Dialog {

// One numbered reply of a prompt and the sequence it leads to ("quit" ends the scene).
class Choice {
public:
	Choice(const std::string& what, const std::string& target) : what(what), target(target) {}

	std::string what;
	std::string target;
};

}

#endif
