#ifndef BRANTORA_COMPONENTS_SPECIAL_H
#define BRANTORA_COMPONENTS_SPECIAL_H

#include "components/Component.h"

class CObject;
class FightingObject;

// A fighter's special ability: the part that acts when the pilot presses or
// releases the special control. The ability kinds derive from it.
class Special : public Component {
public:
	using Component::Component;

	// The special control was pressed; target is the fighter's current target.
	virtual void buttonDown(FightingObject* owner, CObject* target) = 0;
	// The special control was released.
	virtual void buttonUp(FightingObject*, CObject*) {}
	// The ability's own pictures in one split-screen view.
	virtual void draw(FightingObject*, int) {}
	// Prepares the ability for a battle.
	virtual void reset(FightingObject*) {}
	// Ends whatever the ability has going when its fighter is disabled or the battle is over.
	virtual void end(FightingObject* owner) { reset(owner); }
};

#endif
