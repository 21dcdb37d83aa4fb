/*
 * Builds a shield generator from its definition and runs it once a frame. While switched on it
 * refills the owner's shields at charge per second. While stalled it advances stall recovery
 * instead and does no recharge. stallCheck and makeStall start a stall, which lasts until recovery
 * reaches 100.
 */
#include "components/ShieldGen.h"

#include <cstdlib>

#include <tinyxml.h>

#include "battle/Environment.h"
#include "battle/FightingObject.h"

ShieldGen::ShieldGen(const ShieldGenDef& def)
	: Component(def), charge(def.charge), energyUsage(def.energyUsage), shieldMax(def.shieldMax),
	  stallCharge(def.stallCharge), reliability(def.reliability)
{
	loadPicture();
	description = "A shield generator sets up a protective barrier around your ship.  Adequate shielding will prevent "
				  "most projectiles from damaging your hull.";
	setStatsText("Cost: %d  Mass: %.1fMg  \nCharge: %.1f  \nShieldMax: %d  EnergyDrain: %.1f  \nStallCharge: %.1f  "
				 "Reliability: %d%%",
		cost, mass, charge.get(), shieldMax.get(), energyUsage.get(), stallCharge.get(), reliability.get());
	setKind(COMP_SHIELDGEN, false);
	addUpgradables({{"charge", &charge}, {"shieldMax", &shieldMax}, {"energyUsage", &energyUsage},
		{"stallCharge", &stallCharge}, {"reliability", &reliability}});
}

void ShieldGen::comp(FightingObject* owner)
{
	// While stalled no recharge happens; with stallCharge 20, recovery from 0 reaches 100 after 5
	// seconds.
	if (stalled) {
		stallProgress += stallCharge.get() * env.dt;
		if (stallProgress >= 100)
			stalled = false;
		return;
	}
	// Recharge is skipped once the shields sit exactly at the cap.
	float most = float(shieldMax.get());
	if (on && owner->getShields() != most) {
		owner->addShields(charge.get() * env.dt);
		if (owner->getShields() > most)
			owner->addShields(most);
	}
}

void ShieldGen::stallCheck()
{
	// r runs from 1 to 100, so reliability 90 stalls on 10 rolls in 100, and reliability 100 or
	// more never stalls.
	int r = std::rand() % 100 + 1;
	if (r > reliability.get())
		makeStall();
}

void ShieldGen::saveComponent(TiXmlElement* parent)
{
	TiXmlElement* element = newComponentElement("ShieldGen");
	linkWithStats(parent, element,
		{{"charge", &charge}, {"shieldMax", &shieldMax}, {"energyUsage", &energyUsage}, {"stallCharge", &stallCharge},
			{"reliability", &reliability}});
}

void ShieldGen::makeStall()
{
	stalled = true;
	stallProgress = 0;
}
