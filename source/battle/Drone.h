#ifndef BRANTORA_BATTLE_DRONE_H
#define BRANTORA_BATTLE_DRONE_H

#include "battle/Ship.h"

// A computer-piloted ship of a battle map that dies at the first hit which
// takes its hull below 0, leaving its pod; its shields show whenever they
// are up, and it is drawn without bars or name.
class Drone : public Ship {
public:
	using Ship::Ship;

protected:
	void shieldsHeld() override {}
	bool diesWhenDisabled() override { return true; }
	bool darkensWhenHidden() override { return false; }
	bool showsShield() override { return ArmedFighter::showsShield(); }
	bool showsBars(bool) override { return false; }
};

#endif
