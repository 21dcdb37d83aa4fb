/*
 * Holds the boosters part of a fighter. Its eight upgradable statistics are registered and saved
 * under fixed keys. comp refills two charges. boost gives the owner one push along an angle, costs
 * energy and starts the flame, and draw shows the flame until it has played through. Of the
 * statistics, a boost reads only fwdPow and fwdEnergy.
 */
#include "components/Boosters.h"

#include <cmath>

#include <tinyxml.h>

#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "media/core/Video.h"
#include "media/draw/ImageTables.h"

Boosters::Boosters(const BoostersDef& def)
	: Component(def), fwdPow(def.fwdPow), bckPow(def.bckPow), sidePow(def.sidePow), fwdRegen(def.fwdRegen),
	  sideRegen(def.sideRegen), fwdEnergy(def.fwdEnergy), bckEnergy(def.bckEnergy), sideEnergy(def.sideEnergy)
{
	loadPicture();
	flame.setDest(screen);
	if (animation)
		flame.loadAnim(animation[3], animationNumFrames[3]);
	description = "Boosters allow your ship to dodge projectiles or accelerate quickly by double-tapping a directional "
				  "button.";
	setStatsText("Cost: %d  Mass: %.1fMg  \nFrontPower: %.1f  BackPower: %.1f  \nSidePower: %.1f  Front/BackRegen: "
				 "%.1f  \nSideRegen: %.1f  FrontDrain: %.0f  \nBackDrain: %.0f  SideDrain: %.0f",
		cost, mass, fwdPow.get(), bckPow.get(), sidePow.get(), fwdRegen.get(), sideRegen.get(), fwdEnergy.get(),
		bckEnergy.get(), sideEnergy.get());
	setKind(COMP_BOOSTERS, false);
	addUpgradables(stats());
}

std::vector<Component::NamedStat> Boosters::stats()
{
	return {{"fwdPow", &fwdPow}, {"bckPow", &bckPow}, {"sidePow", &sidePow}, {"fwdRegen", &fwdRegen},
		{"sideRegen", &sideRegen}, {"fwdEnergy", &fwdEnergy}, {"bckEnergy", &bckEnergy}, {"sideEnergy", &sideEnergy}};
}

void Boosters::comp(FightingObject*)
{
	// A charge below 100 rises by its regen times dt and can pass 100 by part of one frame's gain.
	if (fwdCharge < 100)
		fwdCharge += fwdRegen.get() * env.dt;
	if (sideCharge < 100)
		sideCharge += sideRegen.get() * env.dt;
}

void Boosters::draw(int x, int y, float direction)
{
	// When drawRotatedCenter returns 0, the flame has finished and stops showing.
	if (flameShowing && flame.drawRotatedCenter(float(x), float(y), direction - 90) == 0)
		flameShowing = false;
}

void Boosters::saveComponent(TiXmlElement* parent)
{
	TiXmlElement* element = newComponentElement("Boosters");
	// The element is attached to parent only after the statistics are written into it.
	linkWithStats(parent, element, stats());
}

void Boosters::boost(FightingObject* owner, float angle)
{
	// A boost needs and costs a twentieth of fwdEnergy: 20 energy when fwdEnergy is 400.
	float price = fwdEnergy.get() / 20;
	// A massless owner would take an infinite push.
	if (owner->getEnergy() < price || !(owner->mass > 0))
		return;
	// The push falls with mass: fwdPow 500 on a mass of 5 adds 500 / 10 / 5 = 10 to the speed.
	float push = fwdPow.get() / 10 / owner->mass;
	owner->vx += push * std::cos(angle);
	owner->vy += push * std::sin(angle);
	owner->addEnergy(-price);
	flame.play(1);
	flameShowing = true;
}
