/*
 * Checks the table of projectile kinds against the shot classes. A local table of expected
 * properties is compared with `projectileKinds`, and with a generic `RowProj` built from each
 * entry. Each concrete class is then built and compared with its own kind's entry. The picture's
 * life in the image cache is checked throughout: it is cached while a shot holds it and leaves the
 * cache once the last holder is deleted. Two more tests cover a deleted picture file and the
 * charged ball, which swaps in a scaled copy of its picture.
 */
#include <algorithm>
#include <cstdio>
#include <list>
#include <functional>
#include <string>

#include "battle/Environment.h"
#include "media/core/Video.h"
#include "media/draw/AnimationXYT.h"
#include "media/draw/ImageHandler.h"
#include "media/draw/DrawHelpers.h"
#include "media/draw/Quillo.h"
#include "weapons/ForceProjectiles.h"
#include "weapons/LaserProjectiles.h"
#include "weapons/MissileProjectiles.h"
#include "weapons/RemoteBombPackProj.h"
#include "weapons/StraightProjectiles.h"
#include "weapons/ProjectileWorld.h"

namespace {

class ProjectileKinds : public ProjectileWorld {};

// HIDDEN expects `showOnRadar` to be false. MISSILE and LASER expect `isMissile` and `isLaser`
// respectively. PLAIN expects none of them.
enum Radar { PLAIN, HIDDEN, MISSILE, LASER };
// The life rules relative to the base life, range / speed: RANGE keeps it, TRIPLE multiplies it by
// three and QUARTER takes a quarter of it.
enum Life { RANGE, TRIPLE, QUARTER };
const bool Y = true, N = false;
// Any other radius value means the fallback of 10, since the expected radius is either half the
// picture width or 10.
const int PICTURE = -1; // radius: half the picture's width

// What one shot of each kind is, row by row.
struct Row {
	const char* className;
	const char* weaponType;
	// Offset into the fixture's hit-sound table, whose ids start at 100.
	int sound;
	Radar radar;
	float mass;
	// Expected `hitsWalls`, `bounces` and `diesOnHit`; `dies` goes unchecked for lasers.
	bool walls, bounces, dies;
	// Expected `hitEffect`, also unchecked for lasers.
	int effect;
	int radius;
	Life life;
} const rows[PROJ_KIND_COUNT] = {
	{"ShellCannonProj", "ShellCannon", 0, PLAIN, 1, Y, Y, Y, 1, PICTURE, RANGE},
	{"DroneCannonProj", "DroneShellCannon", 0, PLAIN, 1, Y, Y, Y, 1, PICTURE, RANGE},
	{"GatlingCannonProj", "GatlingCannon", 0, PLAIN, 1, Y, Y, Y, 1, PICTURE, RANGE},
	{"ChaingunProj", "Chaingun", 0, PLAIN, 1, Y, Y, Y, 1, PICTURE, RANGE},
	{"SniperCannonProj", "SniperCannon", 0, PLAIN, 1, Y, Y, Y, 1, PICTURE, RANGE},
	{"SpreadCannonProj", "SpreadCannon", 0, PLAIN, 0.3f, Y, Y, Y, 1, PICTURE, RANGE},
	{"AssaultCannonProj", "AssaultCannon", 0, PLAIN, 0.3f, Y, Y, Y, 1, PICTURE, RANGE},
	{"SlugCannonProj", "SlugCannon", 0, PLAIN, 2, Y, Y, Y, 1, PICTURE, RANGE},
	{"RipperCannonProj", "RipperCannon", 0, PLAIN, 1, Y, N, N, 1, PICTURE, RANGE},
	{"RicochetCannonProj", "RicochetCannon", 0, PLAIN, 1, Y, Y, N, 1, PICTURE, RANGE},
	{"ProjectorCannonProj", "ProjectorCannon", 2, PLAIN, 1, N, Y, Y, 5, PICTURE, RANGE},
	{"ChargeLauncherProj", "ChargeLauncher", 2, PLAIN, 4, Y, Y, Y, 2, PICTURE, RANGE},
	{"ShrapnelProj", nullptr, 0, PLAIN, 1, Y, Y, Y, 1, PICTURE, RANGE},
	{"PulseCannonProj", "PulseCannon", 2, PLAIN, 0.5f, Y, Y, Y, 1, PICTURE, RANGE},
	{"PulseLauncherProj", "PulseLauncher", 2, PLAIN, 4, Y, Y, Y, 2, PICTURE, RANGE},
	{"RippleCannonProj", "RippleCannon", 2, HIDDEN, 1, N, Y, Y, 5, PICTURE, RANGE},
	{"WaveCannonProj", "WaveCannon", 2, HIDDEN, 1, N, Y, Y, 5, PICTURE, TRIPLE},
	{"ArgonLaserProj", "ArgonLaser", 2, LASER, 1, N, N, Y, 1, PICTURE, RANGE},
	{"PulseLaserProj", "PulseLaser", 2, LASER, 0.5f, N, N, Y, 1, PICTURE, RANGE},
	{"BlueRocketProj", "BlueRocket", 0, MISSILE, 1, Y, Y, Y, 3, PICTURE, QUARTER},
	{"HomingMissileProj", "HomingMissile", 0, MISSILE, 1, Y, Y, Y, 3, PICTURE, RANGE},
	{"RebelMissileProj", "RebelMissile", 0, MISSILE, 1, Y, Y, Y, 3, 10, RANGE},
	{"SwarmMissileProj", "SwarmMissile", 0, MISSILE, 1, Y, Y, Y, 3, 10, RANGE},
	{"BeeMissileProj", "BeeMissile", 0, MISSILE, 1, Y, Y, Y, 3, 10, RANGE},
	{"HomingPlasmaProj", "HomingPlasma", 2, MISSILE, 1, Y, N, N, 2, PICTURE, RANGE},
	{"RemoteBombPackProj", "RemoteBombPack", 0, PLAIN, 1, Y, Y, Y, 1, PICTURE, RANGE},
};

// The arguments a weapon passes: range 900 and speed 300 give a base life of 3 s.
const int RANGE_ARG = 900;
// 900 / 300 gives 3 s, so the expected lives are 3, 9 (TRIPLE) and 0.75 (QUARTER).
const float SPEED_ARG = 300;

// Builds a shot through the generic row class with fixed values, so every field of the base part
// can be compared exactly.
RowProj* makeRow(int id, FightingObject* owner, CObject* target)
{
	return new RowProj(projectileKinds[id], 100, 200, 30, -40, 12.5f, owner, target, 40, RANGE_ARG, SPEED_ARG);
}

// The image handler returns a fresh list of cached paths that the caller must delete; a null list
// counts as not cached.
bool cached(const std::string& path)
{
	std::list<std::string>* paths = images.getAllString();
	const bool found = paths && std::find(paths->begin(), paths->end(), path) != paths->end();
	delete paths;
	return found;
}

} // namespace

TEST_F(ProjectileKinds, EveryRowMakesTheShotItDescribes)
{
	TestFighter* owner = fighter(1, 0, 0);
	TestFighter* target = fighter(2, 500, 0);
	// The fractional clock is set so that the expected birth time of 10000 shows the fraction
	// dropped.
	env.clock = 10000.7;
	for (int id = 0; id < PROJ_KIND_COUNT; ++id) {
		const Row& row = rows[id];
		SCOPED_TRACE(row.className);
		const ProjectileKind& kind = projectileKinds[id];
		EXPECT_EQ(kind.id, id);
		EXPECT_STREQ(kind.className, row.className);
		// Only the shrapnel row has no weapon type, so a null entry is expected there.
		if (row.weaponType)
			EXPECT_STREQ(kind.weaponType, row.weaponType);
		else
			EXPECT_EQ(kind.weaponType, nullptr);
		// Picture paths follow the class name, which is also the name SetUp writes the solid test
		// pictures under.
		EXPECT_EQ(
			projectilePicturePath(ProjectileKindId(id)), std::string("pics/projectiles/") + row.className + ".png");

		RowProj* p = makeRow(id, owner, target);
		// The sound id is 100 plus the row's index, because SetUp fills the hit table with ids 100
		// to 103.
		EXPECT_EQ(p->hitSound.getID(), 100 + row.sound);
		EXPECT_EQ(p->showOnRadar, row.radar != HIDDEN);
		EXPECT_EQ(p->isMissile, row.radar == MISSILE);
		EXPECT_EQ(p->isLaser, row.radar == LASER);
		EXPECT_FALSE(p->isMine);
		EXPECT_FLOAT_EQ(p->mass, row.mass);
		EXPECT_EQ(p->hitsWalls, row.walls);
		EXPECT_EQ(p->bounces, row.bounces);
		// Laser rows skip these two checks.
		if (row.radar != LASER) {
			EXPECT_EQ(p->diesOnHit, row.dies);
			EXPECT_EQ(p->hitEffect, row.effect);
		}
		ASSERT_NE(p->picture, nullptr);
		EXPECT_EQ(p->picture->w, pictureWidth(ProjectileKindId(id)));
		// The width is halved as an integer before the conversion, so a width of 15 would give a
		// radius of 7.
		const float radius = row.radius == PICTURE ? float(pictureWidth(ProjectileKindId(id)) / 2) : 10.0f;
		EXPECT_EQ(p->radius, radius);
		const float life = row.life == TRIPLE ? 9.0f : (row.life == QUARTER ? 0.75f : 3.0f);
		EXPECT_FLOAT_EQ(p->life, life);
		// The base part, from the ten arguments.
		EXPECT_EQ(p->x, 100);
		EXPECT_EQ(p->y, 200);
		EXPECT_EQ(p->vx, 30);
		EXPECT_EQ(p->vy, -40);
		EXPECT_EQ(p->heading, 12.5f);
		EXPECT_EQ(p->owner, owner);
		EXPECT_EQ(p->target, target);
		EXPECT_EQ(p->hitDamage, 40);
		EXPECT_EQ(p->birthTime, 10000);
		EXPECT_EQ(p->weapon, nullptr);
		EXPECT_TRUE(p->controllers.empty());

		// The shot holds a use of the cached picture; deleting it must drop the path from the
		// cache.
		EXPECT_TRUE(cached(projectilePicturePath(ProjectileKindId(id))));
		delete p;
		EXPECT_FALSE(cached(projectilePicturePath(ProjectileKindId(id)))) << "the picture is given back";
	}
}

TEST_F(ProjectileKinds, EveryClassIsItsRow)
{
	typedef std::function<Projectile*()> Make;
	// A typed null pointer serves only as a tag, so the generic lambda can deduce which class to
	// construct.
	auto make = [](auto* tag) -> Make {
		typedef std::remove_pointer_t<decltype(tag)> P;
		// Range 700 and speed 70 give a base life of 10 s, so the expected lives are 10, 30 and
		// 2.5.
		return [] { return new P(1, 2, 3, 4, 5, nullptr, nullptr, 6, 700, 70); };
	};
	const struct {
		ProjectileKindId id;
		Make make;
	} classes[] = {
		{PROJ_SHELL_CANNON, make((ShellCannonProj*)nullptr)},
		{PROJ_DRONE_CANNON, make((DroneCannonProj*)nullptr)},
		{PROJ_GATLING_CANNON, make((GatlingCannonProj*)nullptr)},
		{PROJ_CHAINGUN, make((ChaingunProj*)nullptr)},
		{PROJ_SNIPER_CANNON, make((SniperCannonProj*)nullptr)},
		{PROJ_SPREAD_CANNON, make((SpreadCannonProj*)nullptr)},
		{PROJ_ASSAULT_CANNON, make((AssaultCannonProj*)nullptr)},
		{PROJ_SLUG_CANNON, make((SlugCannonProj*)nullptr)},
		{PROJ_RIPPER_CANNON, make((RipperCannonProj*)nullptr)},
		{PROJ_RICOCHET_CANNON, make((RicochetCannonProj*)nullptr)},
		{PROJ_PROJECTOR_CANNON, make((ProjectorCannonProj*)nullptr)},
		{PROJ_CHARGE_LAUNCHER, make((ChargeLauncherProj*)nullptr)},
		{PROJ_SHRAPNEL, make((ShrapnelProj*)nullptr)},
		{PROJ_PULSE_CANNON, make((PulseCannonProj*)nullptr)},
		{PROJ_PULSE_LAUNCHER, make((PulseLauncherProj*)nullptr)},
		{PROJ_RIPPLE_CANNON, make((RippleCannonProj*)nullptr)},
		{PROJ_WAVE_CANNON, make((WaveCannonProj*)nullptr)},
		{PROJ_ARGON_LASER, make((ArgonLaserProj*)nullptr)},
		{PROJ_PULSE_LASER, make((PulseLaserProj*)nullptr)},
		{PROJ_BLUE_ROCKET, make((BlueRocketProj*)nullptr)},
		{PROJ_HOMING_MISSILE, make((HomingMissileProj*)nullptr)},
		{PROJ_REBEL_MISSILE, make((RebelMissileProj*)nullptr)},
		{PROJ_SWARM_MISSILE, make((SwarmMissileProj*)nullptr)},
		{PROJ_BEE_MISSILE, make((BeeMissileProj*)nullptr)},
		{PROJ_HOMING_PLASMA, make((HomingPlasmaProj*)nullptr)},
		{PROJ_REMOTE_BOMB_PACK, make((RemoteBombPackProj*)nullptr)},
	};
	for (const auto& c : classes) {
		SCOPED_TRACE(projectileKinds[c.id].className);
		const std::string& path = projectilePicturePath(c.id);
		Projectile* p = c.make();
		// Loading takes one more use of the shared surface and `done` returns it. Only the shot's
		// own use is then left to be released by the delete below.
		SDL_Surface* shared = images.load(path);
		EXPECT_EQ(p->picture, shared);
		images.done(path, 0);
		EXPECT_EQ(p->mass, projectileKinds[c.id].mass);
		EXPECT_EQ(p->hitsWalls, projectileKinds[c.id].hitsWalls);
		EXPECT_EQ(p->bounces, projectileKinds[c.id].bounces);
		EXPECT_EQ(p->diesOnHit, projectileKinds[c.id].diesOnHit);
		EXPECT_EQ(p->hitEffect, projectileKinds[c.id].hitEffect);
		EXPECT_EQ(p->isLaser, projectileKinds[c.id].radar == RADAR_LASER);
		EXPECT_EQ(p->isMissile, projectileKinds[c.id].radar == RADAR_MISSILE);
		const LifeRule rule = projectileKinds[c.id].life;
		EXPECT_FLOAT_EQ(p->life, rule == LIFE_TRIPLE ? 30.0f : rule == LIFE_QUARTER ? 2.5f : 10.0f);
		delete p;
		EXPECT_FALSE(cached(path));
	}
}

TEST_F(ProjectileKinds, AMissingPictureLeavesRadiusTenAndNothingToDraw)
{
	// Deletes the PNG that SetUp wrote, so the slug shot finds no picture.
	ASSERT_EQ(std::remove(projectilePicturePath(PROJ_SLUG_CANNON).c_str()), 0);
	SlugCannonProj* p = shoot<SlugCannonProj>(400, 300, 100, 0);
	EXPECT_EQ(p->picture, nullptr);
	EXPECT_EQ(p->radius, 10);

	// Contact distance and effect position with half-sizes of 0.
	TestObject* j = junk(425, 300);
	// The junk radius of 20 plus a half-width of 0 gives a contact distance of 20. The shot is
	// therefore set back to 405, not to the 395 its radius of 10 would suggest.
	p->x = 410;
	p->hitObj(j);
	EXPECT_FLOAT_EQ(p->x, 425 - 20);
	EXPECT_EQ(j->damageTaken, 30);
	ASSERT_EQ(env.animations->size(), 1);
	// The effect sits at the set-back position plus half-sizes of 0.
	EXPECT_EQ((*env.animations)[0]->x, 405);
	EXPECT_EQ((*env.animations)[0]->y, 300);

	// With the screen cleared to 0, a shot without a picture must leave the pixel where it would
	// have drawn at 0.
	SDL_FillRect(screen, nullptr, 0);
	p->draw(0, 0, env.width, env.height, env.views[0], 0);
	EXPECT_EQ(QLO_GetPixel(screen, 405, 300), 0u);
}

TEST_F(ProjectileKinds, AChargedBallOwnsOnlyItsScaledCopy)
{
	const std::string& path = projectilePicturePath(PROJ_CHARGE_LAUNCHER);
	ChargeLauncherProj* plain = shoot<ChargeLauncherProj>(0, 0, 0, 0);
	ChargeLauncherProj* charged = shoot<ChargeLauncherProj>(0, 0, 0, 0);
	SDL_Surface* shared = plain->picture;
	ASSERT_NE(shared, nullptr);

	// At three times the scale, the radius follows the copy's width and no longer the cached
	// picture's width.
	charged->setChargedPicture(QLO_Scale(charged->picture, 3, 3));
	EXPECT_NE(charged->picture, shared);
	EXPECT_EQ(charged->radius, float(charged->picture->w / 2));
	EXPECT_EQ(charged->picture->w, 3 * shared->w);
	// A second charge replaces (and frees) the first copy.
	charged->setChargedPicture(QLO_Scale(shared, 2, 2));
	EXPECT_EQ(charged->picture->w, 2 * shared->w);

	// Each shot is taken off the projectile list before it is deleted, so that TearDown's `free`
	// of the list does not reach it again.
	env.projectiles->remove(charged);
	delete charged;
	// The shared surface must still be intact after the charged ball is deleted.
	EXPECT_EQ(shared->w, pictureWidth(PROJ_CHARGE_LAUNCHER)) << "the cached picture survives";
	env.projectiles->remove(plain);
	delete plain;
	// Once the plain ball, the last holder, is gone, the path leaves the cache.
	EXPECT_FALSE(cached(path));
}
