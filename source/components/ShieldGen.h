#ifndef BRANTORA_COMPONENTS_SHIELDGEN_H
#define BRANTORA_COMPONENTS_SHIELDGEN_H

#include "components/Component.h"
#include "components/ShieldGenDef.h"

// The part that recharges a fighter's shields; a stall stops the recharge
// until its recovery reaches 100.
class ShieldGen : public Component {
public:
	explicit ShieldGen(const ShieldGenDef& def);

	// Shield points restored per second.
	Upgradable<float> charge;
	// Shown and saved only.
	Upgradable<float> energyUsage;
	// The owner's shield capacity.
	Upgradable<int> shieldMax;
	// Recovery of a stall, ends at 100.
	float stallProgress = 0;
	// Stall recovery per second.
	Upgradable<float> stallCharge;
	// Percent chance of passing a stall check.
	Upgradable<int> reliability;
	bool on = true;
	bool stalled = false;

	// One frame of shield recharge for the owner, or of stall recovery.
	void comp(FightingObject* owner) override;
	void saveComponent(TiXmlElement* parent) override;

	// One reliability check: stalls (recovery from 0) when rand() % 100 + 1 exceeds reliability.
	void stallCheck();
	// Stalls at once, recovery from 0.
	void makeStall();
};

#endif
