/*
 * Runs a Ship's frame and its two-press fire scheme. fire sets a weapon's press timer to 0. comp,
 * through compWeapon, adds env.dt each frame and fires once the timer is past pressWindow, then
 * sets it to -1. Pressing one weapon while the other's timer is inside the window tries the
 * synergy weapon; its non-chargeable shot cancels both pending presses and starts synergyTimer.
 * reset rebuilds the synergy weapon from weapon1 and weapon2.
 */
#include "battle/Ship.h"

#include <limits>

#include "battle/EPod.h"
#include "battle/Environment.h"
#include "components/Boosters.h"
#include "components/Engine.h"
#include "components/Hull.h"
#include "media/core/Helpers.h"
#include "media/draw/ImageTables.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponKinds.h"

Ship::Ship(int imageId, HumanPlayer*, const std::string& shipName) : ArmedFighter(KIND_SHIP, imageId, shipName) {}

Ship::~Ship()
{
	delete synergyWeapon;
	delete escapePod;
}

bool Ship::comp()
{
	// Without an engine nothing caps the speed and a ship slower than 2000 px/s stops dead.
	Engine* drive = getEngine();
	if (drive)
		moveAndSlow(drive->topSpeed.get(), drive->drag.get() * env.dt);
	else
		moveAndSlow(std::numeric_limits<float>::infinity(), 2000);
	turnAndStepPowerup();
	if (shieldFlash > 0)
		shieldFlash -= env.dt;
	if (active) {
		compParts();
		compWeapon(weapon1, fireTimer1);
		compWeapon(weapon2, fireTimer2);
		if (synergyWeapon) {
			synergyWeapon->comp(this);
			if (synergyTimer >= 0) {
				synergyTimer += env.dt;
				// While synergyTimer runs, fireRapid starts no presses; it stops counting on the
				// frame it passes pressWindow.
				if (synergyTimer > pressWindow)
					synergyTimer = -1;
			}
		}
	}
	positionRect.x = toSint16(x);
	positionRect.y = toSint16(y);
	return true;
}

void Ship::compWeapon(WeaponBase* weapon, float& timer)
{
	if (!weapon)
		return;
	weapon->comp(this);
	// The test comes before the increment, so with dt 0.02 a press reaches 0.06 on its third frame
	// and fires on the fourth.
	if (timer > pressWindow) {
		weapon->fire(this, getTarget());
		timer = -1;
	} else if (timer >= 0) {
		timer += env.dt;
	}
}

float* Ship::pressTimer(int n)
{
	return n == 1 ? &fireTimer1 : n == 2 ? &fireTimer2 : nullptr;
}

float* Ship::otherPressTimer(int n)
{
	return pressTimer(3 - n);
}

void Ship::fire(int weapon, CObject* target)
{
	WeaponBase* w = getWeapon(weapon);
	if (w) {
		float& own = *pressTimer(weapon);
		float& other = *otherPressTimer(weapon);
		bool combined = false;
		if (synergyWeapon && 0 <= other && other < pressWindow)
			combined = synergyWeapon->fire(this, target) && !synergyWeapon->chargeable;
		own = 0;
		if (combined) {
			fireTimer1 = fireTimer2 = -1;
			synergyTimer = 0;
		}
	}
	// Called even when the slot holds no weapon.
	offerPressToPowerup();
}

void Ship::fireRapid(int weapon, CObject*)
{
	if (synergyTimer >= 0)
		return;
	WeaponBase* w = getWeapon(weapon);
	// Only a rapid-fire weapon with no press pending starts a new one, so a held trigger cannot
	// restart a press that is still counting.
	if (w && w->rapidFire && *pressTimer(weapon) < 0)
		*pressTimer(weapon) = 0;
}

void Ship::fireRelease(int weapon, CObject* target)
{
	if (synergyWeapon)
		synergyWeapon->release(this, target);
	if (WeaponBase* w = getWeapon(weapon))
		w->release(this, target);
}

void Ship::reset()
{
	ArmedFighter::reset();
	if (synergyWeapon) {
		synergyWeapon->reset();
		// The old synergy weapon is reset before it is deleted, and a new one is built whether or
		// not one existed.
		delete synergyWeapon;
	}
	synergyWeapon = getNewSynergyWeapon(weapon1, weapon2);
	fireTimer1 = fireTimer2 = synergyTimer = -1;
}

void Ship::moveForward()
{
	if (engine)
		engine->move(this);
}

void Ship::boost(float radians)
{
	if (boosters)
		boosters->boost(this, radians);
}

void Ship::saveToXML(TiXmlElement* parent)
{
	saveFighter(parent, "Ship");
}

void Ship::leavePod()
{
	delete escapePod;
	escapePod = new EPod(this, getEPodImage(team), true);
}

bool Ship::showsShield()
{
	return active && shields > 0 && shieldFlash > 0 && !isStealthyToSight();
}

bool Ship::showsBars(bool isFocus)
{
	return !isFocus && !isStealthyToSight();
}
