/*
 * Holds the definition data for boosters: the shared component head and the eight upgradable
 * statistics, which Boosters copies into its own fields.
 */
#ifndef BRANTORA_COMPONENTS_BOOSTERSDEF_H
#define BRANTORA_COMPONENTS_BOOSTERSDEF_H

#include "components/ComponentDef.h"
#include "components/Upgradable.h"

// The definition of a set of boosters: impulse strengths, charge refill
// rates and energy prices.
struct BoostersDef : ComponentDef {
	// The same order as the constructor's parameters.
	Upgradable<float> fwdPow, bckPow, sidePow, fwdRegen, sideRegen, fwdEnergy, bckEnergy, sideEnergy;

	BoostersDef() = default;
	BoostersDef(const ComponentDef& head, const Upgradable<float>& fwdPow, const Upgradable<float>& bckPow,
		const Upgradable<float>& sidePow, const Upgradable<float>& fwdRegen, const Upgradable<float>& sideRegen,
		const Upgradable<float>& fwdEnergy, const Upgradable<float>& bckEnergy, const Upgradable<float>& sideEnergy)
		: ComponentDef(head), fwdPow(fwdPow), bckPow(bckPow), sidePow(sidePow), fwdRegen(fwdRegen),
		  sideRegen(sideRegen), fwdEnergy(fwdEnergy), bckEnergy(bckEnergy), sideEnergy(sideEnergy)
	{}
};

#endif
