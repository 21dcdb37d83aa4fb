#include "components/Reactor.h"

#include <tinyxml.h>

Reactor::Reactor(const ReactorDef& def)
	: Component(def), charge(def.charge), variance(def.variance), reliability(def.reliability),
	  stallCharge(def.stallCharge), energyMax(def.energyMax)
{}

void Reactor::saveComponent(TiXmlElement* parent)
{
	parent->LinkEndChild(newComponentElement("Reactor"));
}

void Reactor::addEnergy(float amount)
{
	energy += amount;
	if (energy < 0)
		energy = 0;
	if (energy > energyMax.get())
		energy = energyMax.get();
}
