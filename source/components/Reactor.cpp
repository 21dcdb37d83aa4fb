#include "components/Reactor.h"

#include <tinyxml.h>

#include "battle/Environment.h"
#include "media/core/Helpers.h"

Reactor::Reactor(const ReactorDef& def)
	: Component(def), charge(def.charge), variance(def.variance), reliability(def.reliability),
	  stallCharge(def.stallCharge), energyMax(def.energyMax)
{
	loadPicture();
	description = "The reactor generates and stores energy for ship functions.";
	setStatsText("Cost: %d  Mass: %.1fMg  \nCharge: %.1f  Variance: %.0f  \nReliability: %d  StallCharge: %.0f  "
				 "EnergyMax: %.0f",
		cost, mass, charge.get(), variance.get(), reliability.get(), stallCharge.get(), energyMax.get());
	setKind(COMP_REACTOR, true);
	addUpgradables({{"charge", &charge}, {"variance", &variance}, {"reliability", &reliability},
		{"stallCharge", &stallCharge}, {"energyMax", &energyMax}});
}

void Reactor::comp(FightingObject*)
{
	if (stalled) {
		stallProgress += stallCharge.get() * env.dt;
		if (stallProgress >= 100)
			stalled = false;
	} else if (on) {
		energy += (charge.get() + randf(0, variance.get())) * env.dt;
		if (energy > energyMax.get())
			energy = energyMax.get();
	}
	if (energy < 0)
		energy = 0;
}

void Reactor::saveComponent(TiXmlElement* parent)
{
	TiXmlElement* element = newComponentElement("Reactor");
	linkWithStats(parent, element,
		{{"charge", &charge}, {"variance", &variance}, {"reliability", &reliability}, {"stallCharge", &stallCharge},
			{"energyMax", &energyMax}});
}

void Reactor::addEnergy(float amount)
{
	energy += amount;
	if (energy < 0)
		energy = 0;
	if (energy > energyMax.get())
		energy = energyMax.get();
}
