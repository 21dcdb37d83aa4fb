#ifndef BRANTORA_WEAPONS_WEAPONTYPES_H
#define BRANTORA_WEAPONS_WEAPONTYPES_H

#include <string>

#include "components/WeaponDef.h"
#include "weapons/ProjectileKind.h"

class WeaponBase;

// One weapon kind: the projectile class it fires (whose kind row holds the
// type name the data spells), its entry of the `shot` sound table, the flags
// its set-up gives it, whether a profile may load it, and its builder.
struct WeaponType {
	ProjectileKindId projectile;
	int sound;
	bool rapidFire, seeking, remote, chargeable;
	bool loadsFromProfile;
	WeaponBase* (*make)(const WeaponDef& def);

	const char* name() const { return projectileKinds[projectile].weaponType; }
};

// Every weapon kind, in the order their type names are looked up, and how
// many there are: the rows of the table. A new kind is a row of the table
// with its projectile kind (ProjectileKind.h).
extern const WeaponType weaponTypes[];
extern const int WEAPON_TYPE_COUNT;

// The kind that fires the projectile class; null for the remote bomb's
// fragments, which no weapon fires.
const WeaponType* weaponTypeFiring(ProjectileKindId projectile);

// A new weapon of the kind the definition's type names (compared exactly),
// owned by the caller; null for a type no kind answers to, and for a kind a
// profile may not hold when the definition comes from one.
WeaponBase* makeWeapon(const WeaponDef& def, bool fromProfile);

// The text without any c.
std::string strip(std::string text, char c);

#endif
