/*
 * Holds the table of weapon kinds and the lookups over it. Each row pairs a projectile kind with
 * its entry in the shot sound table, four behaviour flags, whether a profile may load it, and a
 * builder that makes a Weapon<T> for that projectile class. weaponTypeFiring finds a row by
 * projectile id. makeWeapon finds a row by the type name that the projectile kind's row supplies,
 * scanning in table order. A compile-time check rejects a table in which two rows share a
 * projectile. strip is a separate helper that removes every occurrence of one character.
 */
#include "weapons/WeaponTypes.h"

#include <algorithm>
#include <iterator>

#include "media/core/KindTable.h"
#include "weapons/ForceProjectiles.h"
#include "weapons/LaserProjectiles.h"
#include "weapons/MissileProjectiles.h"
#include "weapons/RemoteBombPackProj.h"
#include "weapons/StraightProjectiles.h"
#include "weapons/Weapon.h"

namespace {

// One instantiation per projectile class gives each row a plain function pointer of the shape
// WeaponType::make expects; the new Weapon belongs to the caller.
template <class T>
WeaponBase* build(const WeaponDef& def)
{
	return new Weapon<T>(def);
}

// Entries of the `shot` sound table.
enum { CANNON = 0, GUN_SHOT = 1, LASER_1 = 2, LASER_2 = 3, MISSILE_LAUNCH = 4, GATLING = 5 };
// Y and N fill the five bool columns of each row below.
const bool Y = true, N = false;

// The equality that distinctRows uses; being constexpr lets the static_assert below evaluate it at
// compile time.
constexpr bool sameProjectile(const WeaponType& a, const WeaponType& b)
{
	return a.projectile == b.projectile;
}

} // namespace

// Flag columns are rapid fire, seeking, remote, chargeable, then loadsFromProfile. The drone
// cannon is the one row whose last flag is N, so makeWeapon refuses it when the definition comes
// from a profile.
constexpr WeaponType weaponTypes[] = {
	// projectile, sound, rapid fire / seeking / remote / chargeable, loads from a profile, builder
	{PROJ_SHELL_CANNON, GUN_SHOT, Y, N, N, N, Y, build<ShellCannonProj>},
	{PROJ_SLUG_CANNON, CANNON, Y, N, N, N, Y, build<SlugCannonProj>},
	{PROJ_SPREAD_CANNON, CANNON, Y, N, N, N, Y, build<SpreadCannonProj>},
	{PROJ_GATLING_CANNON, GATLING, Y, N, N, N, Y, build<GatlingCannonProj>},
	{PROJ_CHAINGUN, GUN_SHOT, Y, N, N, N, Y, build<ChaingunProj>},
	{PROJ_PROJECTOR_CANNON, CANNON, Y, N, N, N, Y, build<ProjectorCannonProj>},
	{PROJ_WAVE_CANNON, LASER_2, Y, N, N, N, Y, build<WaveCannonProj>},
	{PROJ_PULSE_CANNON, CANNON, Y, N, N, N, Y, build<PulseCannonProj>},
	{PROJ_PULSE_LAUNCHER, CANNON, Y, N, N, N, Y, build<PulseLauncherProj>},
	{PROJ_RIPPLE_CANNON, LASER_2, Y, N, N, N, Y, build<RippleCannonProj>},
	{PROJ_ARGON_LASER, LASER_1, Y, N, N, N, Y, build<ArgonLaserProj>},
	{PROJ_PULSE_LASER, LASER_1, Y, N, N, N, Y, build<PulseLaserProj>},
	{PROJ_BLUE_ROCKET, MISSILE_LAUNCH, N, N, N, N, Y, build<BlueRocketProj>},
	{PROJ_HOMING_MISSILE, MISSILE_LAUNCH, N, Y, N, N, Y, build<HomingMissileProj>},
	{PROJ_REBEL_MISSILE, MISSILE_LAUNCH, N, Y, N, N, Y, build<RebelMissileProj>},
	{PROJ_RIPPER_CANNON, CANNON, Y, N, N, N, Y, build<RipperCannonProj>},
	{PROJ_REMOTE_BOMB_PACK, CANNON, N, N, Y, N, Y, build<RemoteBombPackProj>},
	{PROJ_ASSAULT_CANNON, CANNON, Y, N, N, N, Y, build<AssaultCannonProj>},
	{PROJ_SNIPER_CANNON, CANNON, Y, N, N, N, Y, build<SniperCannonProj>},
	{PROJ_CHARGE_LAUNCHER, CANNON, N, N, N, Y, Y, build<ChargeLauncherProj>},
	{PROJ_SWARM_MISSILE, MISSILE_LAUNCH, N, Y, N, N, Y, build<SwarmMissileProj>},
	{PROJ_BEE_MISSILE, MISSILE_LAUNCH, N, Y, N, N, Y, build<BeeMissileProj>},
	{PROJ_RICOCHET_CANNON, GUN_SHOT, Y, N, N, N, Y, build<RicochetCannonProj>},
	{PROJ_HOMING_PLASMA, CANNON, N, Y, N, N, Y, build<HomingPlasmaProj>},
	{PROJ_DRONE_CANNON, GATLING, Y, N, N, N, N, build<DroneCannonProj>},
};
// The projectile's row names the kind, so two kinds of one projectile would
// share a type name.
static_assert(distinctRows(weaponTypes, sameProjectile), "two weapon kinds fire the same projectile kind");

// std::size reads the count from the array's bound, so adding a row updates it with no other edit.
const int WEAPON_TYPE_COUNT = int(std::size(weaponTypes));

// A linear scan over the rows. Because projectiles are distinct, at most one row matches; an id
// that no row fires yields null.
const WeaponType* weaponTypeFiring(ProjectileKindId projectile)
{
	for (const WeaponType& type : weaponTypes)
		if (type.projectile == projectile)
			return &type;
	return nullptr;
}

// The first row whose name equals def.type decides, and the search stops there. If a profile may
// not hold that kind, the result is null rather than a later row. For example, the drone cannon's
// name with fromProfile true gives null; with false it gives a new Weapon<DroneCannonProj>.
WeaponBase* makeWeapon(const WeaponDef& def, bool fromProfile)
{
	for (const WeaponType& type : weaponTypes)
		if (def.type == type.name())
			return fromProfile && !type.loadsFromProfile ? nullptr : type.make(def);
	return nullptr;
}

// Taking the text by value lets erase–remove work on the copy. remove shifts the kept characters
// forward in order, and erase drops the leftover tail. Empty text, or text without c, comes back
// unchanged.
std::string strip(std::string text, char c)
{
	text.erase(std::remove(text.begin(), text.end(), c), text.end());
	return text;
}
