#include "components/Hull.h"

#include <tinyxml.h>

Hull::Hull(const HullDef& def)
	: Component(def), hpMax(def.hpMax), regenRate(def.regenRate), energyUsage(def.energyUsage)
{
	hp = float(hpMax.get());
}

void Hull::saveComponent(TiXmlElement* parent)
{
	parent->LinkEndChild(newComponentElement("Hull"));
}
