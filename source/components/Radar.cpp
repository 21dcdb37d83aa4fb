#include "components/Radar.h"

#include <tinyxml.h>

Radar::Radar(const RadarDef& def) : Component(def) {}

void Radar::saveComponent(TiXmlElement* parent)
{
	parent->LinkEndChild(newComponentElement("Radar"));
}
