#ifndef BRANTORA_COMPONENTS_STEALTH_H
#define BRANTORA_COMPONENTS_STEALTH_H

#include "components/Component.h"
#include "components/StealthDef.h"

// A cloak limited by a charge: switched on it drains, at zero it switches
// itself off and waits out a delay before it can be switched on again;
// switched off it recharges. While on it may hide its fighter from sight and
// from radar.
class Stealth : public Component {
public:
	explicit Stealth(const StealthDef& def);

	bool active = false;
	// 100 when full.
	float stealthCharge = 100;
	// Charge per second regained while off and spent while on.
	Upgradable<float> recharge, drain;
	// Strength against sight and against radar.
	Upgradable<float> sight, radar;
	// Seconds after switching off before the device can be switched on again.
	Upgradable<float> delay;
	// Seconds still to wait; the device may be switched on at 0 or below.
	float delayTimer = 0;

	// One frame of drain while on, of recharge while off.
	void comp(FightingObject* owner) override;
	void saveComponent(TiXmlElement* parent) override;

	// Asks for the cloak on or off.
	void set(bool on);
	// Off, full charge, no delay.
	void reset();
};

#endif
