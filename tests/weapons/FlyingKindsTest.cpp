#include <algorithm>
#include <cstdlib>

#include "battle/Environment.h"
#include "weapons/ForceProjectiles.h"
#include "weapons/LaserProjectiles.h"
#include "weapons/MissileProjectiles.h"
#include "weapons/ProjectileWorld.h"
#include "weapons/RemoteBombPackProj.h"

namespace {

class FlyingKinds : public ProjectileWorld {};

typedef Projectile* (*Make)(FightingObject* owner, CObject* target);

// As a weapon fires it: from (1000, 1000) along +x at 300 px/s, range 900.
template <class P>
Projectile* make(FightingObject* owner, CObject* target)
{
	return new P(1000, 1000, 300, 0, 0, owner, target, 40, 900, 300);
}

const int SWARM = -1; // smoke once the launch delay is over
// Frames of flight: the pulse laser's 800 px beam is spent in its 17th.
const int FRAMES = 16;

// What one shot makes while it flies towards a target off its line, and when it ends.
struct Row {
	const char* name;
	Make make;
	int smoke; // puffs in FRAMES frames
	size_t controllers;
	int fragments; // projectiles its destroy() appends
} const rows[] = {
	{"PulseCannonProj", make<PulseCannonProj>, 0, 0, 0},
	{"PulseLauncherProj", make<PulseLauncherProj>, 0, 0, 0},
	{"RippleCannonProj", make<RippleCannonProj>, 0, 0, 0},
	{"WaveCannonProj", make<WaveCannonProj>, 0, 1, 0},
	{"ArgonLaserProj", make<ArgonLaserProj>, 0, 0, 0},
	{"PulseLaserProj", make<PulseLaserProj>, 0, 0, 0},
	{"BlueRocketProj", make<BlueRocketProj>, FRAMES, 0, 0},
	{"HomingMissileProj", make<HomingMissileProj>, FRAMES, 0, 0},
	{"RebelMissileProj", make<RebelMissileProj>, FRAMES, 0, 0},
	{"SwarmMissileProj", make<SwarmMissileProj>, SWARM, 0, 0},
	{"BeeMissileProj", make<BeeMissileProj>, 0, 0, 0},
	{"HomingPlasmaProj", make<HomingPlasmaProj>, 0, 0, 0},
	{"RemoteBombPackProj", make<RemoteBombPackProj>, 0, 0, 40},
};

} // namespace

TEST_F(FlyingKinds, WhatEachShotMakesWhileItFliesAndWhenItEnds)
{
	TestFighter* owner = fighter(1, 980, 1000);
	TestFighter* target = fighter(2, 1600, 1400);
	for (const Row& row : rows) {
		SCOPED_TRACE(row.name);
		std::srand(21);
		env.projectiles->free();
		clearEffects();
		Projectile* p = row.make(owner, target);
		env.projectiles->add(p);
		int smoke = row.smoke;
		if (smoke == SWARM) {
			int waiting = 0;
			for (float left = static_cast<SwarmMissileProj*>(p)->launchDelay; left >= 0; left -= 0.02f)
				++waiting;
			smoke = std::max(0, FRAMES - waiting);
		}
		for (int frame = 0; frame < FRAMES; ++frame)
			stepProjectiles();
		ASSERT_EQ(env.projectiles->size(), 1) << "nothing hit, nothing spent";
		EXPECT_EQ(env.animations->size(), smoke);
		EXPECT_EQ(env.effects->size(), 0);
		EXPECT_EQ(p->controllers.size(), row.controllers);
		p->destroy();
		EXPECT_EQ(env.projectiles->size(), 1 + row.fragments);
		EXPECT_EQ(target->hits, 0);
	}
}
