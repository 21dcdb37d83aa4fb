#include <cmath>
#include <cstdlib>
#include <memory>

#include "battle/Environment.h"
#include "battle/Geometry.h"
#include "battle/Junk.h"
#include "battle/NearSearch.h"
#include "battle/Pixy.h"
#include "battle/ProjectilePass.h"
#include "battle/Quadtree.h"
#include "battle/Wall.h"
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
	int fighterHits = 0;
	// Damage taken.
	int rockDamage = 0, wallDamage = 0, armourDamage = 0;
	// Passes the list took to drain once the shooting stopped.
	int drained = 0;
};

// A seeded battle on the 3000 x 2000 world, stepped by the battle's
// projectile pass on the collision grids: one shooter per kind fires every
// sixth frame for 3000 frames of 20 ms at 27 moving fighters (two of them
// wrecks), 60 drifting pieces of junk and 40 walls, a quarter of them
// indestructible.
class ProjectileBattle : public ProjectileWorld {
protected:
	void SetUp() override
	{
		ProjectileWorld::SetUp();
		env.pixies = new PixyList();
		env.grid = new Quadtree<FightingObject*>();
		env.grid->init(env.width, env.height, 100, 100, true);
	}
	void TearDown() override
	{
		env.projectiles->free();
		freeJunk();
		env.walls->free();
		delete env.grid;
		env.grid = nullptr;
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
		const int sturdy = 1 << 30;
		std::vector<Junk*> rocks;
		for (int i = 0; i < 60; ++i) {
			rocks.push_back(new Junk(randr(0, env.width - 1), randr(0, env.height - 1), -1, randf(-30, 30),
				randf(-30, 30), 10, 20, sturdy, nullptr, 0x808080));
			env.junk->add(rocks.back());
		}
		std::vector<Wall*> walls;
		for (int i = 0; i < 40; ++i) {
			walls.push_back(new Wall((float)randr(0, env.width - 1), (float)randr(0, env.height - 1), 0, 0, 1e10f, 20,
				sturdy, 30, 30, "none.png", SDL_Rect{0, 0, 30, 30}, 0x808080, 0, Wall::circleShape));
			walls.back()->invulnerable = i % 4 == 0;
			env.walls->add(walls.back());
		}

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
			step();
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
			step();
			++tally.drained;
		}
		EXPECT_EQ(env.projectiles->size(), 0);

		for (TestFighter* t : targets)
			tally.fighterHits += t->hits;
		for (Junk* r : rocks)
			tally.rockDamage += sturdy - r->hp;
		for (Wall* w : walls)
			(w->invulnerable ? tally.armourDamage : tally.wallDamage) += sturdy - w->hp;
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
		EXPECT_GT(t.rockDamage, 100 * 25);
		EXPECT_GT(t.wallDamage, 50 * 25);
		EXPECT_EQ(t.armourDamage, 0) << "an indestructible wall takes no damage";
	}

	// One frame of 20 ms: the fighters and junk drift, then the projectile pass.
	void step()
	{
		env.dt = 0.02f;
		env.clock += 20;
		for (auto& f : ownedFighters) {
			f->x += f->vx * env.dt;
			f->y += f->vy * env.dt;
			wrapIntoWorld(f->x, f->y);
		}
		walkList(env.junk, [](Junk* j) { j->comp(); });
		compProjectiles();
		clearEffects();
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
