#include <cmath>
#include <cstdlib>
#include <memory>

#include "battle/Environment.h"
#include "media/core/Helpers.h"
#include "media/draw/DrawHelpers.h"
#include "media/draw/Quillo.h"
#include "weapons/ForceProjectiles.h"
#include "weapons/LaserProjectiles.h"
#include "weapons/MissileProjectiles.h"
#include "weapons/ProjectileWorld.h"
#include "weapons/RemoteBombPackProj.h"
#include "weapons/StraightProjectiles.h"

#include "support/TestParts.h"

namespace {

typedef Projectile* (*Make)(float x, float y, float vx, float vy, float heading, FightingObject* owner, CObject* target,
	int damage, int range, float speed);

template <class P>
Projectile* make(float x, float y, float vx, float vy, float heading, FightingObject* owner, CObject* target,
	int damage, int range, float speed)
{
	return new P(x, y, vx, vy, heading, owner, target, damage, range, speed);
}

const Make straightKinds[] = {make<ShellCannonProj>, make<DroneCannonProj>, make<GatlingCannonProj>, make<ChaingunProj>,
	make<SniperCannonProj>, make<SpreadCannonProj>, make<AssaultCannonProj>, make<SlugCannonProj>,
	make<RipperCannonProj>, make<RicochetCannonProj>, make<ProjectorCannonProj>, make<ChargeLauncherProj>,
	make<ShrapnelProj>};
const Make flyingKinds[] = {make<PulseCannonProj>, make<PulseLauncherProj>, make<RippleCannonProj>,
	make<WaveCannonProj>, make<ArgonLaserProj>, make<PulseLaserProj>, make<BlueRocketProj>, make<HomingMissileProj>,
	make<RebelMissileProj>, make<SwarmMissileProj>, make<BeeMissileProj>, make<HomingPlasmaProj>,
	make<RemoteBombPackProj>};

// What a battle did to its targets.
struct Tally {
	int shots = 0;
	int fighterHits = 0, rockHits = 0, wallHits = 0, armourHits = 0;
	// Passes the list took to drain once the shooting stopped.
	int drained = 0;
};

// A seeded battle on the 3000 x 2000 world: one shooter per kind fires every
// sixth frame for 3000 frames of 20 ms at 27 moving fighters (two of them
// wrecks), 60 pieces of junk and 40 walls, a quarter of them indestructible.
class ProjectileBattle : public ProjectileWorld {
protected:
	void TearDown() override
	{
		ProjectileWorld::TearDown();
		weapons.clear();
	}

	Tally run(const Make* kinds, int kindCount)
	{
		std::srand(17);
		std::vector<TestFighter*> shooters;
		for (int i = 0; i < kindCount; ++i) {
			TestFighter* s =
				fighter(1 + i % 3, (float)randr(0, env.width - 1), (float)randr(0, env.height - 1), 1 << 30);
			s->vx = randf(-40, 40);
			s->vy = randf(-40, 40);
			shooters.push_back(s);
			weapons.emplace_back(new TestWeapon());
			weapons.back()->remote = true;
		}
		std::vector<TestFighter*> targets;
		for (int i = 0; i < 27; ++i) {
			TestFighter* t = fighter(i % 4, (float)randr(0, env.width - 1), (float)randr(0, env.height - 1), 1 << 30,
				1000, i % 5 ? KIND_SHIP : KIND_TURRET);
			t->vx = randf(-60, 60);
			t->vy = randf(-60, 60);
			t->dead = i % 13 == 12;
			targets.push_back(t);
		}
		std::vector<TestObject*> rocks, walls;
		for (int i = 0; i < 60; ++i)
			rocks.push_back(junk((float)randr(0, env.width - 1), (float)randr(0, env.height - 1), 1 << 30));
		for (int i = 0; i < 40; ++i)
			walls.push_back(wall((float)randr(0, env.width - 1), (float)randr(0, env.height - 1), 1 << 30, i % 4 == 0));

		std::vector<float> headings(kindCount);
		for (float& h : headings)
			h = randf(0, 360);
		Tally tally;
		for (int frame = 0; frame < 3000; ++frame) {
			for (int i = 0; i < kindCount; ++i) {
				headings[i] += randf(-9, 9);
				if ((frame + i) % 6)
					continue;
				fire(kinds[i], shooters[i], targets[(frame / 6 + i) % targets.size()], headings[i], *weapons[i]);
				++tally.shots;
			}
			stepTargets();
			stepProjectiles(20);
			clearEffects();
			env.projectiles->reset();
			while (env.projectiles->ready()) {
				Projectile* p = env.projectiles->iterate();
				EXPECT_TRUE(std::isfinite(p->x) && std::isfinite(p->y) && std::isfinite(p->vx) && std::isfinite(p->vy));
				EXPECT_GT(p->x, -100);
				EXPECT_LT(p->x, env.width + 100);
				if (HasFailure())
					return tally;
			}
		}
		EXPECT_GT(env.projectiles->size(), 0);

		while (env.projectiles->size() > 0 && tally.drained < 1000) {
			stepProjectiles(20);
			clearEffects();
			++tally.drained;
		}
		EXPECT_EQ(env.projectiles->size(), 0);

		for (TestFighter* t : targets)
			tally.fighterHits += t->hits;
		for (TestObject* r : rocks)
			tally.rockHits += r->hits;
		for (TestObject* w : walls)
			(w->invulnerable ? tally.armourHits : tally.wallHits) += w->hits;
		for (TestFighter* s : shooters)
			EXPECT_NE(s->killer, s) << "never credited with hitting itself";
		return tally;
	}

	// As a weapon shoots: 20 px ahead of the fighter, the owner's motion
	// added to the speed; a remote weapon sets off its bomb in flight instead.
	void fire(Make make, TestFighter* s, CObject* target, float h, WeaponBase& weapon)
	{
		if (weapon.remoteProjectile) {
			weapon.remoteProjectile->life = 0;
			return;
		}
		const int range = 700;
		const float speed = 400;
		const float mx = (float)(s->x + 20 * std::cos(h / 57.295779));
		const float my = (float)(s->y + 20 * std::sin(h / 57.295779));
		const float boost =
			std::sqrt(s->vx * s->vx + s->vy * s->vy) * std::cos(h * 0.017453292f - std::atan2(s->vy, s->vx));
		const float v = speed + boost;
		Projectile* p = make(mx, my, (float)(v * std::cos(h / 57.295779)), (float)(v * std::sin(h / 57.295779)), h, s,
			target, 25, range, speed);
		if (ChargeLauncherProj* ball = dynamic_cast<ChargeLauncherProj*>(p))
			if (std::rand() % 2)
				ball->setChargedPicture(QLO_Scale(ball->picture, randr(0, 100) / 35.0f + 0.2f, 1.5f));
		if (BlueRocketProj* rocket = dynamic_cast<BlueRocketProj*>(p))
			rocket->blastPower = 4;
		if (dynamic_cast<RemoteBombPackProj*>(p)) {
			p->weapon = &weapon;
			weapon.remoteProjectile = p;
		}
		env.projectiles->add(p);
	}

	// Each shooter's weapon, for the bomb's link; they outlive the projectiles.
	std::vector<std::unique_ptr<TestWeapon>> weapons;

	// The battle's shots and hits, and the list drained within `drainFrames`.
	void expectBattle(const Make* kinds, int count, int drainFrames)
	{
		const Tally t = run(kinds, count);
		EXPECT_EQ(t.shots, 3000 / 6 * count);
		EXPECT_LE(t.drained, drainFrames);
		EXPECT_GT(t.fighterHits, 100);
		EXPECT_GT(t.rockHits, 100);
		EXPECT_GT(t.wallHits, 50);
		EXPECT_EQ(t.armourHits, 0) << "an indestructible wall takes no damage";
	}

	// Moves the fighters and junk by their velocities, wrapped into the world.
	void stepTargets()
	{
		auto move = [](CObject* o) {
			o->x = std::fmod(o->x + o->vx * env.dt + env.width, (float)env.width);
			o->y = std::fmod(o->y + o->vy * env.dt + env.height, (float)env.height);
		};
		for (auto& f : ownedFighters)
			move(f.get());
		for (auto& o : ownedObjects)
			if (o->kind == KIND_JUNK)
				move(o.get());
	}
};

} // namespace

TEST_F(ProjectileBattle, ShootersOfEveryStraightKindFireFor3000Frames)
{
	// A shot lives 700 / 400 s, 88 frames at most.
	expectBattle(straightKinds, sizeof straightKinds / sizeof straightKinds[0], 89);
}

TEST_F(ProjectileBattle, ShootersOfEveryFlyingKindFireFor3000Frames)
{
	// The wave shot lives longest, 3 x 700 / 400 s: 263 frames.
	expectBattle(flyingKinds, sizeof flyingKinds / sizeof flyingKinds[0], 264);
}
