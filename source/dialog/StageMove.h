#ifndef BRANTORA_DIALOG_STAGEMOVE_H
#define BRANTORA_DIALOG_STAGEMOVE_H

#include "dialog/Action.h"

#include <string>
#include <vector>

namespace Dialog {

// What entrances and exits share: the characters who move, the side of the
// stage and the manner (only the console shows the manner).
class StageMove : public Action {
public:
	StageMove(const std::vector<std::string>& who, const std::string& where, const std::string& how);

	// The console line: the converted names, manner, verb phrase and side.
	void debug(Scene& scene) override;

	std::vector<std::string> who;
	std::string where;
	std::string how;

protected:
	// "enters from the" or "exits to the".
	virtual const char* verb() const = 0;
};

}

#endif
