#include <cmath>
#include <cstdlib>

#include "battle/Environment.h"
#include "media/core/Helpers.h"
#include "media/draw/DrawHelpers.h"
#include "media/draw/Quillo.h"
#include "weapons/ProjectileWorld.h"
#include "weapons/StraightProjectiles.h"

namespace {

class ProjectileBattle : public ProjectileWorld {
protected:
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

typedef Projectile* (*Make)(
	float x, float y, float vx, float vy, float heading, FightingObject* owner, int damage, int range, float speed);

template <class P>
Projectile* make(
	float x, float y, float vx, float vy, float heading, FightingObject* owner, int damage, int range, float speed)
{
	return new P(x, y, vx, vy, heading, owner, nullptr, damage, range, speed);
}

const Make kinds[] = {make<ShellCannonProj>, make<DroneCannonProj>, make<GatlingCannonProj>, make<ChaingunProj>,
	make<SniperCannonProj>, make<SpreadCannonProj>, make<AssaultCannonProj>, make<SlugCannonProj>,
	make<RipperCannonProj>, make<RicochetCannonProj>, make<ProjectorCannonProj>, make<ChargeLauncherProj>,
	make<ShrapnelProj>};
const int kindCount = sizeof kinds / sizeof kinds[0];

} // namespace

TEST_F(ProjectileBattle, ShootersOfEveryStraightKindFireFor3000Frames)
{
	std::srand(17);
	std::vector<TestFighter*> shooters;
	for (int i = 0; i < kindCount; ++i) {
		TestFighter* s = fighter(1 + i % 3, (float)randr(0, env.width - 1), (float)randr(0, env.height - 1), 1 << 30);
		s->vx = randf(-40, 40);
		s->vy = randf(-40, 40);
		shooters.push_back(s);
	}
	std::vector<TestFighter*> targets;
	for (int i = 0; i < 27; ++i) {
		TestFighter* t = fighter(i % 4, (float)randr(0, env.width - 1), (float)randr(0, env.height - 1), 1 << 30, 1000,
			i % 5 ? KIND_SHIP : KIND_TURRET);
		t->vx = randf(-60, 60);
		t->vy = randf(-60, 60);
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
	const int range = 700;
	const float speed = 400;
	int shots = 0;
	for (int frame = 0; frame < 3000; ++frame) {
		for (int i = 0; i < kindCount; ++i) {
			headings[i] += randf(-9, 9);
			if ((frame + i) % 6)
				continue;
			// As a weapon shoots: 20 px ahead of the fighter, the owner's motion added to the speed.
			TestFighter* s = shooters[i];
			const float h = headings[i];
			const float mx = (float)(s->x + 20 * std::cos(h / 57.295779));
			const float my = (float)(s->y + 20 * std::sin(h / 57.295779));
			const float boost =
				std::sqrt(s->vx * s->vx + s->vy * s->vy) * std::cos(h * 0.017453292f - std::atan2(s->vy, s->vx));
			const float v = speed + boost;
			Projectile* p = kinds[i](mx, my, (float)(v * std::cos(h / 57.295779)), (float)(v * std::sin(h / 57.295779)),
				h, s, 25, range, speed);
			if (ChargeLauncherProj* ball = dynamic_cast<ChargeLauncherProj*>(p))
				if (shots % 2)
					ball->setChargedPicture(QLO_Scale(ball->picture, randr(0, 100) / 35.0f + 0.2f, 1.5f));
			env.projectiles->add(p);
			++shots;
		}
		stepTargets();
		stepProjectiles(20);
		clearEffects();
		env.projectiles->reset();
		while (env.projectiles->ready()) {
			Projectile* p = env.projectiles->iterate();
			ASSERT_TRUE(std::isfinite(p->x) && std::isfinite(p->y) && std::isfinite(p->vx) && std::isfinite(p->vy));
			ASSERT_GT(p->x, -100);
			ASSERT_LT(p->x, env.width + 100);
		}
	}
	EXPECT_EQ(shots, 3000 / 6 * kindCount);
	EXPECT_GT(env.projectiles->size(), 0);

	// A shot lives 700 / 400 s, 88 frames at most.
	int after = 0;
	while (env.projectiles->size() > 0 && after < 100) {
		stepProjectiles(20);
		clearEffects();
		++after;
	}
	EXPECT_EQ(env.projectiles->size(), 0);
	EXPECT_LE(after, 89);

	int fighterHits = 0, rockHits = 0, wallHits = 0, armourHits = 0;
	for (TestFighter* t : targets)
		fighterHits += t->hits;
	for (TestObject* r : rocks)
		rockHits += r->hits;
	for (TestObject* w : walls)
		(w->invulnerable ? armourHits : wallHits) += w->hits;
	EXPECT_GT(fighterHits, 100);
	EXPECT_GT(rockHits, 100);
	EXPECT_GT(wallHits, 50);
	EXPECT_EQ(armourHits, 0) << "an indestructible wall takes no damage";
	for (TestFighter* s : shooters)
		EXPECT_NE(s->killer, s) << "never credited with hitting itself";
}
