/*
 * Holds one constant row per projectile kind, indexed by ProjectileKindId, and checks at compile
 * time that the rows follow the enum's order and that no two rows share a class name or a weapon
 * type name. Projectile classes and weapons read their fixed properties from the row of their id.
 * projectilePicturePath builds each kind's picture path from the row's class name on first use and
 * keeps it for later calls.
 */
#include "weapons/ProjectileKind.h"

#include "media/core/KindTable.h"

namespace {

const int BLAST = 0; // hit sound: blast on an object
const int PLASMA = 2; // hit sound: plasma
// Shorthand for the three hit flags and the fixed-radius column, so each row fits on one line
// under the legend.
const bool Y = true, N = false;

constexpr bool sameClassName(const ProjectileKind& a, const ProjectileKind& b)
{
	return sameText(a.className, b.className);
}

// A row with a null weapon type, such as the shrapnel row, is never reported as a duplicate when
// it comes first in a pair, so that null does not reach the text comparison.
constexpr bool sameWeaponType(const ProjectileKind& a, const ProjectileKind& b)
{
	return a.weaponType && sameText(a.weaponType, b.weaponType);
}

} // namespace

// Row n must describe id n, because lookups index the array by id. For example, PROJ_SPREAD_CANNON
// is 5, so its row is the sixth, and a new kind's row goes at the same position as its enum entry.
constexpr ProjectileKind projectileKinds[] = {
	// id, class, weapon type, sound, radar, mass, hits walls / bounces / dies on hit, effect, fixed radius, life
	{PROJ_SHELL_CANNON, "ShellCannonProj", "ShellCannon", BLAST, RADAR_PLAIN, 1, Y, Y, Y, 1, N, LIFE_RANGE},
	{PROJ_DRONE_CANNON, "DroneCannonProj", "DroneShellCannon", BLAST, RADAR_PLAIN, 1, Y, Y, Y, 1, N, LIFE_RANGE},
	{PROJ_GATLING_CANNON, "GatlingCannonProj", "GatlingCannon", BLAST, RADAR_PLAIN, 1, Y, Y, Y, 1, N, LIFE_RANGE},
	{PROJ_CHAINGUN, "ChaingunProj", "Chaingun", BLAST, RADAR_PLAIN, 1, Y, Y, Y, 1, N, LIFE_RANGE},
	{PROJ_SNIPER_CANNON, "SniperCannonProj", "SniperCannon", BLAST, RADAR_PLAIN, 1, Y, Y, Y, 1, N, LIFE_RANGE},
	{PROJ_SPREAD_CANNON, "SpreadCannonProj", "SpreadCannon", BLAST, RADAR_PLAIN, 0.3f, Y, Y, Y, 1, N, LIFE_RANGE},
	{PROJ_ASSAULT_CANNON, "AssaultCannonProj", "AssaultCannon", BLAST, RADAR_PLAIN, 0.3f, Y, Y, Y, 1, N, LIFE_RANGE},
	{PROJ_SLUG_CANNON, "SlugCannonProj", "SlugCannon", BLAST, RADAR_PLAIN, 2, Y, Y, Y, 1, N, LIFE_RANGE},
	{PROJ_RIPPER_CANNON, "RipperCannonProj", "RipperCannon", BLAST, RADAR_PLAIN, 1, Y, N, N, 1, N, LIFE_RANGE},
	{PROJ_RICOCHET_CANNON, "RicochetCannonProj", "RicochetCannon", BLAST, RADAR_PLAIN, 1, Y, Y, N, 1, N, LIFE_RANGE},
	{PROJ_PROJECTOR_CANNON, "ProjectorCannonProj", "ProjectorCannon", PLASMA, RADAR_PLAIN, 1, N, Y, Y, 5, N,
		LIFE_RANGE},
	{PROJ_CHARGE_LAUNCHER, "ChargeLauncherProj", "ChargeLauncher", PLASMA, RADAR_PLAIN, 4, Y, Y, Y, 2, N, LIFE_RANGE},
	{PROJ_SHRAPNEL, "ShrapnelProj", nullptr, BLAST, RADAR_PLAIN, 1, Y, Y, Y, 1, N, LIFE_RANGE},
	{PROJ_PULSE_CANNON, "PulseCannonProj", "PulseCannon", PLASMA, RADAR_PLAIN, 0.5f, Y, Y, Y, 1, N, LIFE_RANGE},
	{PROJ_PULSE_LAUNCHER, "PulseLauncherProj", "PulseLauncher", PLASMA, RADAR_PLAIN, 4, Y, Y, Y, 2, N, LIFE_RANGE},
	{PROJ_RIPPLE_CANNON, "RippleCannonProj", "RippleCannon", PLASMA, RADAR_HIDDEN, 1, N, Y, Y, 5, N, LIFE_RANGE},
	{PROJ_WAVE_CANNON, "WaveCannonProj", "WaveCannon", PLASMA, RADAR_HIDDEN, 1, N, Y, Y, 5, N, LIFE_TRIPLE},
	// The beams never run the common hit handling: dies on hit and the effect are not used.
	{PROJ_ARGON_LASER, "ArgonLaserProj", "ArgonLaser", PLASMA, RADAR_LASER, 1, N, N, Y, 1, N, LIFE_RANGE},
	{PROJ_PULSE_LASER, "PulseLaserProj", "PulseLaser", PLASMA, RADAR_LASER, 0.5f, N, N, Y, 1, N, LIFE_RANGE},
	{PROJ_BLUE_ROCKET, "BlueRocketProj", "BlueRocket", BLAST, RADAR_MISSILE, 1, Y, Y, Y, 3, N, LIFE_QUARTER},
	{PROJ_HOMING_MISSILE, "HomingMissileProj", "HomingMissile", BLAST, RADAR_MISSILE, 1, Y, Y, Y, 3, N, LIFE_RANGE},
	{PROJ_REBEL_MISSILE, "RebelMissileProj", "RebelMissile", BLAST, RADAR_MISSILE, 1, Y, Y, Y, 3, Y, LIFE_RANGE},
	{PROJ_SWARM_MISSILE, "SwarmMissileProj", "SwarmMissile", BLAST, RADAR_MISSILE, 1, Y, Y, Y, 3, Y, LIFE_RANGE},
	{PROJ_BEE_MISSILE, "BeeMissileProj", "BeeMissile", BLAST, RADAR_MISSILE, 1, Y, Y, Y, 3, Y, LIFE_RANGE},
	{PROJ_HOMING_PLASMA, "HomingPlasmaProj", "HomingPlasma", PLASMA, RADAR_MISSILE, 1, Y, N, N, 2, N, LIFE_RANGE},
	{PROJ_REMOTE_BOMB_PACK, "RemoteBombPackProj", "RemoteBombPack", BLAST, RADAR_PLAIN, 1, Y, Y, Y, 1, N, LIFE_RANGE},
};
// Each check fails the build with its message when a row is out of place or a name repeats.
static_assert(rowsInIdOrder(projectileKinds), "a projectile row out of the order of ProjectileKindId, or one missing");
static_assert(distinctRows(projectileKinds, sameClassName), "two projectile kinds share a class name");
static_assert(distinctRows(projectileKinds, sameWeaponType), "two projectile kinds share a weapon type name");

const std::string& projectilePicturePath(ProjectileKindId id)
{
	// One cached path per kind; the array is static, so the returned reference stays valid for the
	// rest of the program. An empty string marks a path not yet built, and id must be below
	// PROJ_KIND_COUNT.
	static std::string paths[PROJ_KIND_COUNT];
	std::string& path = paths[id];
	if (path.empty())
		path = std::string("pics/projectiles/") + projectileKinds[id].className + ".png";
	return path;
}
