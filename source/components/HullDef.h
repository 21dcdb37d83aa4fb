#ifndef BRANTORA_COMPONENTS_HULLDEF_H
#define BRANTORA_COMPONENTS_HULLDEF_H

#include "components/ComponentDef.h"
#include "components/Upgradable.h"

// The definition of a hull: its hit points and two shown-only rates.
struct HullDef : ComponentDef {
	Upgradable<int> hpMax;
	Upgradable<float> regenRate, energyUsage;

	HullDef() = default;
	HullDef(const ComponentDef& head, const Upgradable<int>& hpMax, const Upgradable<float>& regenRate,
		const Upgradable<float>& energyUsage)
		: ComponentDef(head), hpMax(hpMax), regenRate(regenRate), energyUsage(energyUsage)
	{}
};

#endif
