#ifndef BRANTORA_BATTLE_OBJECTCONTROLLER_H
#define BRANTORA_BATTLE_OBJECTCONTROLLER_H

#include <string>

class FightingObject;

// Whoever steers a fighter: a computer pilot or a human player. It never owns
// the fighter.
class ObjectController {
public:
	virtual ~ObjectController() = default;

	bool enabled = true;
	std::string name;
	FightingObject* object = nullptr;

	// One frame of steering.
	virtual void comp() = 0;
};

#endif
