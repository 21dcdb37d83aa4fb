#ifndef BRANTORA_COMPONENTS_SHIELDGENDEF_H
#define BRANTORA_COMPONENTS_SHIELDGENDEF_H

#include "components/ComponentDef.h"
#include "components/Upgradable.h"

// The definition of a shield generator: recharge rate, energy use, shield
// capacity and the stall statistics.
struct ShieldGenDef : ComponentDef {
	Upgradable<float> charge, energyUsage;
	Upgradable<int> shieldMax;
	Upgradable<float> stallCharge;
	Upgradable<int> reliability;

	ShieldGenDef() = default;
	ShieldGenDef(const ComponentDef& head, const Upgradable<float>& charge, const Upgradable<float>& energyUsage,
		const Upgradable<int>& shieldMax, const Upgradable<float>& stallCharge, const Upgradable<int>& reliability)
		: ComponentDef(head), charge(charge), energyUsage(energyUsage), shieldMax(shieldMax), stallCharge(stallCharge),
		  reliability(reliability)
	{}
};

#endif
