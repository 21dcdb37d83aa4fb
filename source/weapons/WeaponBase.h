#ifndef BRANTORA_WEAPONS_WEAPONBASE_H
#define BRANTORA_WEAPONS_WEAPONBASE_H

#include <string>

#include "components/Component.h"
#include "components/WeaponDef.h"
#include "media/audio/AXSoundID.h"

class CObject;
class FightingObject;
class Projectile;

// The base of every weapon kind: the statistics and mounting from the
// weapon's definition, the firing state (recycle, stall, charge), the kind's
// flags, the link to a remote bomb in flight and the firing sound. A kind's
// constructor builds this base, runs its own set-up and then calls
// writeStatsText(), so that the text shows the kind's flags.
class WeaponBase : public Component {
public:
	explicit WeaponBase(const WeaponDef& def);
	// Unlinks a bomb still in flight, which may outlive the weapon.
	~WeaponBase() override;

	// The type name as the data spells it ("ShellCannon", ...).
	std::string weaponType;
	// 1 and 2 are the side mounts, anything else the nose.
	int slotPosition;
	// Degrees relative to the owner's heading.
	float direction;
	Upgradable<int> damage, range;
	// Projectile speed (px/s), recycle and stall recovery points per second,
	// energy per shot.
	Upgradable<float> speed, recycleRate, stallCharge, energyUsage;
	bool chargeable = false;
	bool rapidFire = true;
	// The weapon can fire at 100 or more.
	float recycle = 100;
	float stallCounter = 0;
	bool stalled = false;
	// 0 to 100.
	float charge = 0;
	bool charging = false;
	bool seeking = false;
	bool remote = false;
	// A remote weapon's projectile in flight; owned by the projectile list.
	// The link goes both ways (the projectile's `weapon`); whichever of the
	// two goes first clears both sides.
	Projectile* remoteProjectile = nullptr;
	AX::SoundID shotSound;

	// Stall recovery, recycling and the charging of a chargeable weapon.
	void comp(FightingObject* owner) override;
	// The kind's set-up: picture, flags and sound.
	virtual void init() = 0;
	// One fire press; true when projectiles left.
	virtual bool fire(FightingObject* owner, CObject* target) = 0;
	// Recycled, unstalled and, for a chargeable weapon, uncharged.
	virtual void reset();
	// The fire control was let go; true when a charged shot left.
	virtual bool release(FightingObject* owner, CObject* target) = 0;
	// A drawing hook at the ship's screen position; draws nothing.
	virtual void draw(int, int) {}
	// The energy the next shot takes.
	virtual float getDrain();
	// Degrees added to the owner's heading to place the muzzle.
	virtual int getSlotDirection();

protected:
	// Clears the link to the remote projectile on both sides.
	void releaseRemote();
	// Writes the statistics text; each kind calls it last in its constructor.
	void writeStatsText();
	// Unstalled, recycled and the owner holding at least the energy.
	bool ready(FightingObject* owner, float energy) const;
	// Where a shot leaves and how: the muzzle point 20 px from the owner on
	// the weapon's side, the heading turned by auto-aim, and the weapon's
	// speed with the owner's velocity along that heading added (which may
	// leave it at 0 or below when the owner flies away from its shot).
	struct Shot {
		float x, y, heading, speed;
	};
	Shot aimShot(FightingObject* owner, CObject* target);
	// After a shot: the firing sound at the muzzle, recycling from 0 and the
	// energy taken from the owner.
	void finishShot(FightingObject* owner, const Shot& shot, float energy);
	// The "Weapon" element with the mounting and the six statistics, linked
	// as the last child of parent.
	void saveWeapon(TiXmlElement* parent);
	// Stall recovery, or recycling while not stalled.
	void compStallAndRecycle();
};

#endif
