#ifndef BRANTORA_WEAPONS_WEAPON_H
#define BRANTORA_WEAPONS_WEAPON_H

#include "media/audio/GameSound.h"
#include "media/draw/DrawHelpers.h"
#include "media/draw/ImageHandler.h"
#include "weapons/Projectile.h"
#include "weapons/ProjectileFactory.h"
#include "weapons/StraightProjectiles.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponTypes.h"

// A weapon kind: the weapon that fires projectiles of class T through their
// factory. Its set-up takes the class's picture and the kind's flags and
// firing sound from the kind's row of the weapon type table. A press fires
// once the weapon is unstalled, recycled and its owner has the energy; a
// remote weapon's press sets off its bomb in flight instead, and a
// chargeable weapon's press starts charging, its release firing a shot as
// strong and as large as the charge.
template <class T>
class Weapon : public WeaponBase {
public:
	explicit Weapon(const WeaponDef& def) : WeaponBase(def)
	{
		Weapon::init();
		writeStatsText();
	}

	ProjectileFactory<T> factory;

	void saveComponent(TiXmlElement* parent) override { saveWeapon(parent); }

	// The picture "pics/projectiles/<class>.png", the flags and the sound.
	void init() override
	{
		pic = images.load(projectilePicturePath(T::kindId));
		const WeaponType* type = weaponTypeFiring(T::kindId);
		if (!type)
			return;
		rapidFire = type->rapidFire;
		seeking = type->seeking;
		remote = type->remote;
		chargeable = type->chargeable;
		// Sounds not loaded (as in tests without audio) leave the weapon silent.
		if (type->sound < int(shot.size()))
			shotSound = shot[type->sound];
	}

	bool fire(FightingObject* owner, CObject* target) override
	{
		if (remote && remoteProjectile) {
			remoteProjectile->life = 0;
			return false;
		}
		if (!ready(owner, getDrain()))
			return false;
		if (chargeable) {
			charging = true;
			return false;
		}
		const Shot s = aimShot(owner, target);
		Projectile* last = launch(s, owner, target, damage.get());
		if (remote) {
			remoteProjectile = last;
			last->weapon = this;
		}
		finishShot(owner, s, getDrain());
		return true;
	}

	bool release(FightingObject* owner, CObject* target) override
	{
		if (!chargeable)
			return false;
		charging = false;
		const float energy = charge / 100 * energyUsage.get();
		if (!ready(owner, energy))
			return false;
		if (!(charge > 0)) {
			charge = 0;
			return false;
		}
		const Shot s = aimShot(owner, target);
		Projectile* last = launch(s, owner, target, int(charge / 100 * damage.get()));
		takeCharge(static_cast<T*>(last), charge / 35 + 0.2f);
		finishShot(owner, s, energy);
		charge = 0;
		return true;
	}

private:
	Projectile* launch(const Shot& s, FightingObject* owner, CObject* target, int shotDamage)
	{
		return factory.create(s.x, s.y, s.heading, s.speed, owner, target, shotDamage, float(range.get()), speed.get());
	}

	// The charge launcher's ball takes its picture scaled by the charge
	// (nothing to scale when the picture did not load); other shots have no
	// charged form.
	static void takeCharge(Projectile*, float) {}
	static void takeCharge(ChargeLauncherProj* ball, float scale)
	{
		if (ball->picture)
			ball->setChargedPicture(QLO_Scale(ball->picture, scale, scale));
	}
};

#endif
