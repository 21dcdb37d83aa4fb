#ifndef BRANTORA_COMPONENTS_WEAPONDEF_H
#define BRANTORA_COMPONENTS_WEAPONDEF_H

#include <string>

#include "components/ComponentDef.h"
#include "components/Upgradable.h"

// The definition of a weapon: the weapon kind's type name, its mounting
// (slot and direction in degrees) and its six statistics.
struct WeaponDef : ComponentDef {
	std::string type;
	int slotPosition = 0;
	float direction = 0;
	Upgradable<int> damage, range;
	Upgradable<float> speed, recycleRate, stallCharge, energyUsage;

	WeaponDef() = default;
	WeaponDef(const ComponentDef& head, const std::string& type, int slotPosition, float direction,
		const Upgradable<int>& damage, const Upgradable<int>& range, const Upgradable<float>& speed,
		const Upgradable<float>& recycleRate, const Upgradable<float>& stallCharge,
		const Upgradable<float>& energyUsage)
		: ComponentDef(head), type(type), slotPosition(slotPosition), direction(direction), damage(damage),
		  range(range), speed(speed), recycleRate(recycleRate), stallCharge(stallCharge), energyUsage(energyUsage)
	{}
};

#endif
