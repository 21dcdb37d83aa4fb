/*
 * Implements the firing state shared by the weapon kinds. Each frame, comp() recovers a stall or
 * refills recycle, and builds charge. ready() allows a shot only when it is unstalled, recycled
 * and the owner has the energy. aimShot() places and aims the shot, and finishShot() plays the
 * sound, restarts recycling and takes the energy. reset() and the destructor also break the
 * two-way link with a remote bomb in flight.
 */
#include "weapons/WeaponBase.h"

#include <cmath>

#include <tinyxml.h>

#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "media/audio/GameSound.h"
#include "weapons/AutoAim.h"
#include "weapons/Projectile.h"

WeaponBase::WeaponBase(const WeaponDef& def)
	: Component(def), weaponType(def.type), slotPosition(def.slotPosition), direction(def.direction),
	  damage(def.damage), range(def.range), speed(def.speed), recycleRate(def.recycleRate),
	  stallCharge(def.stallCharge), energyUsage(def.energyUsage)
{
	setKind(COMP_WEAPON, false);
	addUpgradables({{"damage", &damage}, {"range", &range}, {"speed", &speed}, {"recycleRate", &recycleRate},
		{"stallCharge", &stallCharge}, {"energyUsage", &energyUsage}});
}

void WeaponBase::writeStatsText()
{
	setStatsText("Cost: %d  Mass: %.1fMg  \nDamage: X  Speed: X  \nRapidFire: %s  RecycleRate: %.0f  \nSeeking: %s  "
				 "Energy Usage: %.0f  \nStallCharge: %.0f",
		cost, mass, rapidFire ? "Yes" : "No", recycleRate.get(), seeking ? "Homing" : "None", energyUsage.get(),
		stallCharge.get());
}

void WeaponBase::compStallAndRecycle()
{
	if (stalled) {
		// Stall recovery and recycling never run in the same frame. For example, stallCharge 50 at
		// dt 0.02 adds 1 a frame, so the stall lasts 100 frames.
		stallCounter += stallCharge.get() * env.dt;
		if (stallCounter >= 100)
			stalled = false;
	} else if (recycle < 100) {
		recycle += recycleRate.get() * env.dt;
	}
}

void WeaponBase::comp(FightingObject*)
{
	compStallAndRecycle();
	if (chargeable && charging && charge < 100) {
		// At 50 points a second, the charge fills from 0 in 2 seconds; it is clamped at 100.
		charge += 50 * env.dt;
		if (charge > 100)
			charge = 100;
	}
}

void WeaponBase::reset()
{
	recycle = 100;
	stallCounter = 0;
	stalled = false;
	releaseRemote();
	if (chargeable) {
		charge = 0;
		charging = false;
	}
}

WeaponBase::~WeaponBase()
{
	releaseRemote();
}

void WeaponBase::releaseRemote()
{
	// The bomb's back link is cleared only if it still points at this weapon.
	if (remoteProjectile && remoteProjectile->weapon == this)
		remoteProjectile->weapon = nullptr;
	remoteProjectile = nullptr;
}

float WeaponBase::getDrain()
{
	// At charge 0, a chargeable weapon's drain is 0.
	if (chargeable)
		return energyUsage.get() * charge / 100;
	return energyUsage.get();
}

int WeaponBase::getSlotDirection()
{
	if (slotPosition == 1)
		return -90;
	if (slotPosition == 2)
		return 90;
	return 0;
}

bool WeaponBase::ready(FightingObject* owner, float energy) const
{
	return !stalled && recycle >= 100 && owner->getEnergy() >= energy;
}

WeaponBase::Shot WeaponBase::aimShot(FightingObject* owner, CObject* target)
{
	const float h = owner->getDirection();
	const double side = (h + getSlotDirection()) / 57.295779;
	Shot shot;
	shot.x = float(owner->x + 20 * std::cos(side));
	shot.y = float(owner->y + 20 * std::sin(side));
	shot.heading = getAutoAimDirection(owner, target, h + direction, shot.x, shot.y);
	// The owner's speed projected on the shot heading: flying 100 px/s along it adds 100, and
	// flying the opposite way takes away 100.
	const float along = std::sqrt(owner->vx * owner->vx + owner->vy * owner->vy) *
		std::cos(shot.heading * 0.017453292f - std::atan2(owner->vy, owner->vx));
	shot.speed = speed.get() + along;
	return shot;
}

void WeaponBase::finishShot(FightingObject* owner, const Shot& shot, float energy)
{
	playBattleSound(shotSound, shot.x, shot.y);
	recycle = 0;
	owner->addEnergy(-energy);
}

void WeaponBase::saveWeapon(TiXmlElement* parent)
{
	TiXmlElement* element = newComponentElement("Weapon", &weaponType);
	element->SetAttribute("slotPosition", slotPosition);
	// The direction is stored truncated to whole degrees.
	element->SetAttribute("direction", int(direction));
	linkWithStats(parent, element,
		{{"damage", &damage}, {"range", &range}, {"speed", &speed}, {"recycleRate", &recycleRate},
			{"stallCharge", &stallCharge}, {"energyUsage", &energyUsage}});
}
