#ifndef BRANTORA_WEAPONS_PROJECTILEKIND_H
#define BRANTORA_WEAPONS_PROJECTILEKIND_H

#include <string>

// The projectile classes, in the order of the kind table. A new kind is an
// entry here, a row of the table and its class (KindProj).
enum ProjectileKindId {
	PROJ_SHELL_CANNON,
	PROJ_DRONE_CANNON,
	PROJ_GATLING_CANNON,
	PROJ_CHAINGUN,
	PROJ_SNIPER_CANNON,
	PROJ_SPREAD_CANNON,
	PROJ_ASSAULT_CANNON,
	PROJ_SLUG_CANNON,
	PROJ_RIPPER_CANNON,
	PROJ_RICOCHET_CANNON,
	PROJ_PROJECTOR_CANNON,
	PROJ_CHARGE_LAUNCHER,
	PROJ_SHRAPNEL,
	PROJ_PULSE_CANNON,
	PROJ_PULSE_LAUNCHER,
	PROJ_RIPPLE_CANNON,
	PROJ_WAVE_CANNON,
	PROJ_ARGON_LASER,
	PROJ_PULSE_LASER,
	PROJ_BLUE_ROCKET,
	PROJ_HOMING_MISSILE,
	PROJ_REBEL_MISSILE,
	PROJ_SWARM_MISSILE,
	PROJ_BEE_MISSILE,
	PROJ_HOMING_PLASMA,
	PROJ_REMOTE_BOMB_PACK,
	PROJ_KIND_COUNT
};

// How the radar display shows a kind.
enum RadarMark {
	RADAR_PLAIN, // shown, not a missile
	RADAR_HIDDEN, // not shown
	RADAR_MISSILE, // shown as a missile
	RADAR_LASER, // shown, with the laser flag
};

// A kind's lifetime from the range and speed it is fired with.
enum LifeRule {
	LIFE_RANGE, // range / speed
	LIFE_TRIPLE, // 3 x range / speed
	LIFE_QUARTER, // 0.25 x range / speed
};

// What tells one projectile class from another: its name (which names its
// picture), the weapon type that fires it, its hit sound, radar marks, mass,
// hit flags, hit effect, whether its radius is fixed at 10 and its life.
struct ProjectileKind {
	ProjectileKindId id;
	const char* className;
	// The weapon type name; null for the remote bomb's fragments.
	const char* weaponType;
	// Entry of the hit sound table.
	int hitSound;
	RadarMark radar;
	float mass;
	bool hitsWalls;
	bool bounces;
	bool diesOnHit;
	// 1 bullet, 2 plasma, 3 missile, 5 energy explosion.
	int hitEffect;
	// The radius stays 10 whatever the picture.
	bool fixedRadius;
	LifeRule life;
};

// One row per class, indexed by ProjectileKindId.
extern const ProjectileKind projectileKinds[PROJ_KIND_COUNT];

// "pics/projectiles/" + class name + ".png", the image cache key of the kind's picture.
const std::string& projectilePicturePath(ProjectileKindId id);

#endif
