/*
 * Runs a turret's frame and its three firing calls. comp moves and turns it, runs its parts and
 * weapons while it is active, then copies its position into the draw rectangle. Each fire call
 * goes to the numbered weapon and does nothing for a missing one.
 */
#include "battle/Turret.h"

#include "battle/Environment.h"
#include "components/Engine.h"
#include "components/Radar.h"
#include "media/core/Helpers.h"
#include "weapons/WeaponBase.h"

Turret::Turret(int imageId, HumanPlayer*, const std::string& turretName)
	: ArmedFighter(KIND_TURRET, imageId, turretName)
{
	immovable = true;
}

bool Turret::comp()
{
	// Without an engine a turret pushed by a hit is first cut to 1 px/s.
	moveAndSlow(engine ? engine->topSpeed.get() : 1.0f, env.dt * 0.9f);
	turnAndStepPowerup();
	if (active) {
		compParts();
		if (weapon1)
			weapon1->comp(this);
		if (weapon2)
			weapon2->comp(this);
	}
	positionRect.x = toSint16(x);
	positionRect.y = toSint16(y);
	return true;
}

void Turret::fire(int weapon, CObject* target)
{
	if (WeaponBase* w = getWeapon(weapon))
		w->fire(this, target);
	offerPressToPowerup();
}

void Turret::fireRapid(int weapon, CObject* target)
{
	WeaponBase* w = getWeapon(weapon);
	if (!w || !w->rapidFire)
		return;
	// The radar is switched back on only when fire() reports a shot and the weapon is not
	// chargeable; radarSwitchedOff checks that a radar exists before switchRadarOn uses it.
	if (w->fire(this, target) && !w->chargeable && radarSwitchedOff())
		switchRadarOn();
}

void Turret::fireRelease(int weapon, CObject* target)
{
	if (WeaponBase* w = getWeapon(weapon))
		w->release(this, target);
}

void Turret::saveToXML(TiXmlElement* parent)
{
	saveFighter(parent, "Turret");
}

bool Turret::radarSwitchedOff()
{
	return radar && !radar->enabled;
}

void Turret::switchRadarOn()
{
	radar->keyDown(this);
}
