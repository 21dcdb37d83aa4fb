#include "battle/ProjectilePass.h"
#include "weapons/LaserProjectiles.h"

#include "BattleBodies.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

class ProjectilePass : public BattleWorld {
protected:
	RecordingShot* shot(float x, float y, float radius = 5, float life = 10, FightingObject* owner = nullptr)
	{
		RecordingShot* s = new RecordingShot(&log, x, y, 0, 0, radius, life, owner);
		env.projectiles->add(s);
		return s;
	}
	// The kinds and targets logged, in order.
	std::vector<std::pair<char, CObject*>> events() const
	{
		std::vector<std::pair<char, CObject*>> out;
		for (const ShotEvent& e : log)
			out.push_back({e.kind, e.what});
		return out;
	}
	std::vector<ShotEvent> log;
};

} // namespace

TEST_F(ProjectilePass, RemovedAfterTheContactsOfTheFrameItsLifeRunsOut)
{
	TestFighter* f = fighter(100, 100);
	shot(100, 100, 5, 0.5f);
	env.clock = 1500;
	compProjectiles();
	EXPECT_EQ(env.projectiles->size(), 1);
	env.clock = 1501;
	compProjectiles();
	EXPECT_EQ(env.projectiles->size(), 0);
	typedef std::pair<char, CObject*> E;
	EXPECT_EQ(events(), (std::vector<E>{{'o', f}, {'o', f}, {'d', nullptr}}));
}

TEST_F(ProjectilePass, OffersEveryFighterButTheOwner)
{
	TestFighter* owner = fighter(100, 100);
	TestFighter* mate = fighter(110, 100);
	TestFighter* dead = fighter(90, 100);
	fighter(200, 100);
	dead->dead = true;
	shot(100, 100, 5, 10, owner);
	compProjectiles();
	typedef std::pair<char, CObject*> E;
	EXPECT_EQ(events(), (std::vector<E>{{'o', mate}, {'o', dead}}));
}

TEST_F(ProjectilePass, JunkBeforeWallsAndAcrossTheEdge)
{
	Wall* w = wall(3000 - 2, 1000, 10);
	Junk* j = junk(2, 1000);
	TestFighter* f = fighter(5, 1000);
	// 3 px left of the right edge: everything just across it is touched.
	shot(3000 - 3, 1000, 5);
	compProjectiles();
	typedef std::pair<char, CObject*> E;
	EXPECT_EQ(events(), (std::vector<E>{{'o', f}, {'o', j}, {'w', w}}));
}

TEST_F(ProjectilePass, LasersWaitAFrameThenAdvanceTheirStart)
{
	// A fighter on the beam's start, outside its cone: the pass must not offer it.
	TestFighter* f = fighter(100, 100);
	const float heading = std::atan2(400.0f, 300.0f) / 0.017453292f;
	ArgonLaserProj* beam = new ArgonLaserProj(100, 100, 300, 400, heading, nullptr, nullptr, 30, 3000, 300);
	env.projectiles->add(beam);
	// The beam runs 1200 px along its heading, to (820, 1060).
	compProjectiles();
	EXPECT_FLOAT_EQ(beam->x, 100);
	EXPECT_FLOAT_EQ(beam->y, 100);
	EXPECT_NEAR(beam->vx, 720, 1e-3);
	EXPECT_NEAR(beam->vy, 960, 1e-3);
	for (int frame = 1; frame <= 3; ++frame) {
		compProjectiles();
		EXPECT_NEAR(beam->x, 100 + 30 * frame, 1e-3);
		EXPECT_NEAR(beam->y, 100 + 40 * frame, 1e-3);
		EXPECT_NEAR(beam->x + beam->vx, 820, 1e-3);
		EXPECT_NEAR(beam->y + beam->vy, 1060, 1e-3);
	}
	EXPECT_TRUE(f->hits.empty()) << "the pass offers lasers no fighters";
}

TEST_F(ProjectilePass, MovesAndWrapsEachShot)
{
	RecordingShot* s = shot(2990, 5, 1);
	s->vx = 1000;
	s->vy = -1000;
	env.dt = 0.02f;
	compProjectiles();
	EXPECT_NEAR(s->x, 10, 1e-3);
	EXPECT_NEAR(s->y, 1985, 1e-3);
}
