#ifndef BRANTORA_COMPONENTS_STEALTHDEF_H
#define BRANTORA_COMPONENTS_STEALTHDEF_H

#include "components/ComponentDef.h"
#include "components/Upgradable.h"

// The definition of a stealth device: charge rates, strength against sight
// and radar, and the delay before it can be switched on again.
struct StealthDef : ComponentDef {
	Upgradable<float> recharge, drain, sight, radar, delay;

	StealthDef() = default;
	StealthDef(const ComponentDef& head, const Upgradable<float>& recharge, const Upgradable<float>& drain,
		const Upgradable<float>& sight, const Upgradable<float>& radar, const Upgradable<float>& delay)
		: ComponentDef(head), recharge(recharge), drain(drain), sight(sight), radar(radar), delay(delay)
	{}
};

#endif
