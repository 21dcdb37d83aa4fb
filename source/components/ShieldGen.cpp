#include "components/ShieldGen.h"

#include <tinyxml.h>

ShieldGen::ShieldGen(const ShieldGenDef& def)
	: Component(def), charge(def.charge), energyUsage(def.energyUsage), shieldMax(def.shieldMax),
	  stallCharge(def.stallCharge), reliability(def.reliability)
{}

void ShieldGen::saveComponent(TiXmlElement* parent)
{
	parent->LinkEndChild(newComponentElement("ShieldGen"));
}

void ShieldGen::makeStall()
{
	stalled = true;
	stallProgress = 0;
}
