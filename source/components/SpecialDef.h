#ifndef BRANTORA_COMPONENTS_SPECIALDEF_H
#define BRANTORA_COMPONENTS_SPECIALDEF_H

#include <string>

#include "components/ComponentDef.h"
#include "components/Upgradable.h"

// The definition of a special ability: the ability's type name and its four
// statistics, whose meaning depends on the type.
struct SpecialDef : ComponentDef {
	std::string type;
	Upgradable<float> effectStrength, effectStrength2, energyUsage, restCharge;

	SpecialDef() = default;
	SpecialDef(const ComponentDef& head, const std::string& type, const Upgradable<float>& effectStrength,
		const Upgradable<float>& effectStrength2, const Upgradable<float>& energyUsage,
		const Upgradable<float>& restCharge)
		: ComponentDef(head), type(type), effectStrength(effectStrength), effectStrength2(effectStrength2),
		  energyUsage(energyUsage), restCharge(restCharge)
	{}
};

#endif
