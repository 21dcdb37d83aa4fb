#ifndef BRANTORA_COMPONENTS_REACTORDEF_H
#define BRANTORA_COMPONENTS_REACTORDEF_H

#include "components/ComponentDef.h"
#include "components/Upgradable.h"

// The definition of a reactor: energy production, its random extra, the
// stall statistics and the energy capacity.
struct ReactorDef : ComponentDef {
	Upgradable<float> charge, variance;
	Upgradable<int> reliability;
	Upgradable<float> stallCharge, energyMax;

	ReactorDef() = default;
	ReactorDef(const ComponentDef& head, const Upgradable<float>& charge, const Upgradable<float>& variance,
		const Upgradable<int>& reliability, const Upgradable<float>& stallCharge, const Upgradable<float>& energyMax)
		: ComponentDef(head), charge(charge), variance(variance), reliability(reliability), stallCharge(stallCharge),
		  energyMax(energyMax)
	{}
};

#endif
