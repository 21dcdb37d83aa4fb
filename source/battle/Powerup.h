#ifndef BRANTORA_BATTLE_POWERUP_H
#define BRANTORA_BATTLE_POWERUP_H

#include "battle/CObject.h"

class FightingObject;

// A pick-up floating in the battle, the base of the power-up kinds. Once a
// ship holds it, the ship steps it every frame, offers it each fire press and
// deletes it when it is spent.
class Powerup : public CObject {
public:
	virtual ~Powerup() = default;

	// True from the pick-up until the effect ends.
	bool held = false;

	using CObject::comp;
	// The step while held by holder.
	virtual void comp(FightingObject* holder) = 0;
	// The holder fired; true when the power-up is used up.
	virtual bool use(FightingObject*, CObject*) { return false; }
};

#endif
