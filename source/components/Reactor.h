#ifndef BRANTORA_COMPONENTS_REACTOR_H
#define BRANTORA_COMPONENTS_REACTOR_H

#include "components/Component.h"
#include "components/ReactorDef.h"

class HumanPlayer;

// The part that stores the energy boosters, weapons, specials and the radar
// spend, and makes more of it every frame.
class Reactor : public Component {
public:
	explicit Reactor(const ReactorDef& def);

	// Energy made per second and the bound of its random extra.
	Upgradable<float> charge, variance;
	// Shown and saved only.
	Upgradable<int> reliability;
	// Stall recovery per second.
	Upgradable<float> stallCharge;
	Upgradable<float> energyMax;
	// Recovery of a stall, ends at 100.
	float stallProgress = 0;
	// Within 0 and energyMax; 0 until the owner's reset fills it.
	float energy = 0;
	// Battle clock (ms) of the last accepted toggle.
	int lastToggleTime = 0;
	int toggleCount = 0;
	bool toggleLocked = false;
	bool on = true;
	bool stalled = false;

	// One frame of production, or of stall recovery.
	void comp(FightingObject* owner) override;
	void saveComponent(TiXmlElement* parent) override;

	// Adds the amount (negative to spend), kept within 0 and energyMax.
	void addEnergy(float amount);
	// The player's switch of the reactor: it flips on and off, and the fourth
	// of four quick presses locks it on and sends the player's distress
	// signal to every human player of the battle.
	void keyDown(HumanPlayer* player);
};

#endif
