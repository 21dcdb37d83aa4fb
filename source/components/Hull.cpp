/*
 * Builds a hull from its definition at full hit points, registers its statistics and saves them
 * under a Hull element.
 */
#include "components/Hull.h"

#include <tinyxml.h>

Hull::Hull(const HullDef& def)
	: Component(def), hpMax(def.hpMax), regenRate(def.regenRate), energyUsage(def.energyUsage)
{
	loadPicture();
	// A new hull starts at full hit points.
	hp = float(hpMax.get());
	description =
		"The hull of your ship gives it structure and durability.  Your hitpoints are determined by your hull.";
	setStatsText("Cost: %d  Mass: %.1fMg  \nHPMax: %d  RegenRate: %.1f  EnergyDrain: %.0f", cost, mass, hpMax.get(),
		regenRate.get(), energyUsage.get());
	setKind(COMP_HULL, true);
	// These are registered as "HPMax" and "regenR" but saved as "hpMax" and "regenRate", so
	// lookups in upgradables must use the keys given here.
	addUpgradables({{"HPMax", &hpMax}, {"regenR", &regenRate}, {"energyUsage", &energyUsage}});
}

void Hull::saveComponent(TiXmlElement* parent)
{
	TiXmlElement* element = newComponentElement("Hull");
	linkWithStats(parent, element, {{"hpMax", &hpMax}, {"regenRate", &regenRate}, {"energyUsage", &energyUsage}});
}
