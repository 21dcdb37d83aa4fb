#include "components/Stealth.h"

#include <tinyxml.h>

Stealth::Stealth(const StealthDef& def)
	: Component(def), recharge(def.recharge), drain(def.drain), sight(def.sight), radar(def.radar), delay(def.delay)
{}

void Stealth::saveComponent(TiXmlElement* parent)
{
	parent->LinkEndChild(newComponentElement("Stealth"));
}

void Stealth::set(bool on)
{
	if (on && !active) {
		if (delayTimer <= 0)
			active = true;
	} else if (!on && active) {
		active = false;
		delayTimer = delay.get();
	}
}

void Stealth::reset()
{
	stealthCharge = 100;
	delayTimer = 0;
	active = false;
}
