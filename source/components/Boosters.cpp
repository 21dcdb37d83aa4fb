#include "components/Boosters.h"

#include <cmath>

#include <tinyxml.h>

#include "battle/FightingObject.h"
#include "media/core/Video.h"
#include "media/draw/ImageTables.h"

Boosters::Boosters(const BoostersDef& def)
	: Component(def), fwdPow(def.fwdPow), bckPow(def.bckPow), sidePow(def.sidePow), fwdRegen(def.fwdRegen),
	  sideRegen(def.sideRegen), fwdEnergy(def.fwdEnergy), bckEnergy(def.bckEnergy), sideEnergy(def.sideEnergy)
{
	flame.setDest(screen);
	if (animation)
		flame.loadAnim(animation[3], animationNumFrames[3]);
}

void Boosters::saveComponent(TiXmlElement* parent)
{
	parent->LinkEndChild(newComponentElement("Boosters"));
}

void Boosters::boost(FightingObject* owner, float angle)
{
	float price = fwdEnergy.get() / 20;
	// A massless owner would take an infinite push.
	if (owner->getEnergy() < price || !(owner->mass > 0))
		return;
	float push = fwdPow.get() / 10 / owner->mass;
	owner->vx += push * std::cos(angle);
	owner->vy += push * std::sin(angle);
	owner->addEnergy(-price);
	flame.play(1);
	flameShowing = true;
}
