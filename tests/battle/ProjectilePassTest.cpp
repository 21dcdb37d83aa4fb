/*
 * Checks compProjectiles, the per-frame pass over env.projectiles. Each shot is offered the
 * fighters, junk and walls it touches, is moved and wrapped, and is removed once its life runs
 * out. RecordingShot writes every offer and its death into the fixture's log. events() reduces
 * that log to kind and target, so a whole frame can be compared in order. Lasers go through the
 * hook given to setLaserFirstFrame, which TearDown clears.
 */
#include "battle/ProjectilePass.h"

#include "BattleBodies.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

class ProjectilePass : public BattleWorld {
protected:
	// The hook casts every laser to Beam, so it is cleared before the next test.
	void TearDown() override
	{
		setLaserFirstFrame(nullptr);
		BattleWorld::TearDown();
	}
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

// A laser beam with the first-frame mark its kind keeps.
class Beam : public RecordingShot {
public:
	using RecordingShot::RecordingShot;
	bool firstFrame = true;
};

// Returns true only on a beam's first call and false after that.
bool takeBeamFirstFrame(Projectile* p)
{
	Beam* beam = static_cast<Beam*>(p);
	bool was = beam->firstFrame;
	beam->firstFrame = false;
	return was;
}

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
	// Both frames offer the fighter before the death is logged, so the frame in which the life
	// runs out still gets its contacts.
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
	// A dead fighter is still offered and only the owner is skipped; the fighter 100 px away is
	// out of reach.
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
	// Fighters are offered first, then junk, then walls. The fighter at 5 and the junk at 2 are
	// reached across the right edge of the 3000-wide world.
	EXPECT_EQ(events(), (std::vector<E>{{'o', f}, {'o', j}, {'w', w}}));
}

TEST_F(ProjectilePass, LasersWaitAFrameThenAdvanceTheirStart)
{
	setLaserFirstFrame(takeBeamFirstFrame);
	// The beam is held still here; only the pass moves its start.
	env.dt = 0;
	fighter(100, 100);
	Beam* beam = new Beam(&log, 100, 100, 300, 400, 5, 10);
	beam->isLaser = true;
	beam->heading = std::atan2(400.0f, 300.0f) / 0.017453292f;
	env.projectiles->add(beam);
	compProjectiles();
	EXPECT_FLOAT_EQ(beam->x, 100);
	EXPECT_FLOAT_EQ(beam->y, 100);
	EXPECT_FLOAT_EQ(beam->vx, 300);
	EXPECT_FLOAT_EQ(beam->vy, 400);
	// The pass offers lasers no fighters.
	EXPECT_TRUE(log.empty());
	// Each later frame moves the start 50 px along the heading, 30 and 40 on the axes, and
	// shortens the velocity by as much, so the tip stays at 400, 500.
	for (int frame = 1; frame <= 3; ++frame) {
		compProjectiles();
		EXPECT_NEAR(beam->x, 100 + 30 * frame, 1e-3);
		EXPECT_NEAR(beam->y, 100 + 40 * frame, 1e-3);
		EXPECT_NEAR(beam->x + beam->vx, 400, 1e-3);
		EXPECT_NEAR(beam->y + beam->vy, 500, 1e-3);
	}
}

TEST_F(ProjectilePass, MovesAndWrapsEachShot)
{
	RecordingShot* s = shot(2990, 5, 1);
	s->vx = 1000;
	s->vy = -1000;
	env.dt = 0.02f;
	// 2990 + 1000 x 0.02 is 3010, which wraps to 10; 5 - 20 is -15, which wraps to 1985.
	compProjectiles();
	EXPECT_NEAR(s->x, 10, 1e-3);
	EXPECT_NEAR(s->y, 1985, 1e-3);
}
