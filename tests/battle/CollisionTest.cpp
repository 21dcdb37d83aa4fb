#include "battle/Collision.h"
#include "battle/Simulation.h"
#include "media/core/Helpers.h"
#include "media/core/Video.h"
#include "media/draw/LightBurst.h"

#include "BattleBodies.h"

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

class Collisions : public BattleWorld {
protected:
	LightBurst* lastBurst() { return static_cast<LightBurst*>((*env.effects)[env.effects->size() - 1]); }
	int pixies() const { return env.pixies->size(); }
};

} // namespace

TEST_F(Collisions, FightersBounceAlongTheLineOfCentres)
{
	struct Case {
		const char* name;
		float ax, avx, avy, amass;
		bool aFixed;
		float bx, bvx, bvy, bmass;
		bool bFixed;
		// Expected afterwards.
		float ax2, avx2, avy2, bx2, bvx2, bvy2;
	} cases[] = {
		// Equal masses exchange their normal speeds; tangential ones stay.
		{"head-on", 500, 100, 30, 10, false, 530, -100, -20, 10, false, 500, -100, 30, 540, 100, -20},
		// A ship rams a turret: its normal speed turns, the turret neither
		// moves nor changes its velocity, and the ship is put back instead.
		{"ship on turret", 500, 100, 20, 10, false, 530, 0, 0, 10, true, 490, -100, 20, 530, 0, 0},
		// The turret first: the ship is pushed out, as any other second body.
		{"turret on ship", 530, 0, 0, 10, true, 500, 100, 20, 10, false, 530, 0, 0, 490, -100, 20},
		// Massless bodies count as equal masses.
		{"no mass", 500, 100, 0, 0, false, 530, -100, 0, 0, false, 500, -100, 0, 540, 100, 0},
	};
	for (const Case& c : cases) {
		TestFighter* a = fighter(c.ax, 500, c.avx, c.avy, 20, c.amass);
		TestFighter* b = fighter(c.bx, 500, c.bvx, c.bvy, 20, c.bmass);
		a->immovable = c.aFixed;
		b->immovable = c.bFixed;
		detectShipCollisions(env.pixies);
		EXPECT_NEAR(a->x, c.ax2, 1e-3) << c.name;
		EXPECT_NEAR(a->vx, c.avx2, 1e-3) << c.name;
		EXPECT_NEAR(a->vy, c.avy2, 1e-3) << c.name;
		EXPECT_NEAR(b->x, c.bx2, 1e-3) << c.name;
		EXPECT_NEAR(b->vx, c.bvx2, 1e-3) << c.name;
		EXPECT_NEAR(b->vy, c.bvy2, 1e-3) << c.name;
		EXPECT_FLOAT_EQ(a->y, 500) << c.name;
		EXPECT_EQ(env.effects->size(), 1) << c.name;
		clearWorld();
		makeGrid();
	}
}

TEST_F(Collisions, TwoImmovableFightersStayWhereTheyAre)
{
	TestFighter* a = fighter(500, 500);
	TestFighter* b = fighter(520, 500);
	a->immovable = b->immovable = true;
	detectShipCollisions(env.pixies);
	EXPECT_FLOAT_EQ(a->x, 500);
	EXPECT_FLOAT_EQ(b->x, 520);
}

TEST_F(Collisions, OverlapAtRestNudgesTheFirstFighter)
{
	TestFighter* a = fighter(500, 500);
	TestFighter* b = fighter(510, 510);
	detectShipCollisions(env.pixies);
	float angle = getAngle(-10, -10);
	EXPECT_NEAR(std::hypot(b->x - a->x, b->y - a->y), 40, 1e-3);
	EXPECT_FLOAT_EQ(a->vx, std::sin(angle) * 0.03f);
	EXPECT_FLOAT_EQ(a->vy, std::cos(angle) * 0.03f);
	EXPECT_EQ(b->vx, 0);
	// At rest there is no impact to throw debris.
	EXPECT_EQ(pixies(), 0);
}

TEST_F(Collisions, FightersTouchAcrossTheWorldsEdge)
{
	TestFighter* a = fighter(2995, 1000, 50, 0);
	TestFighter* b = fighter(5, 1000, -50, 0);
	detectShipCollisions(env.pixies);
	EXPECT_FLOAT_EQ(b->x, 2995 + 40);
	EXPECT_NEAR(a->vx, -50, 1e-3);
	EXPECT_NEAR(b->vx, 50, 1e-3);
	// The flash is at the touch, not in the middle of the world.
	EXPECT_NEAR(lastBurst()->x, 3015, 1e-3);
	compShips();
	EXPECT_NEAR(b->x, 35 + 50 * env.dt, 1e-3);
}

TEST_F(Collisions, DeadFightersMeetOnlyWallsAndJunk)
{
	TestFighter* a = fighter(500, 500, 10, 0);
	TestFighter* b = fighter(520, 500);
	b->dead = true;
	Wall* w = wall(2000, 1000, 50, 0);
	detectShipCollisions(env.pixies);
	EXPECT_FLOAT_EQ(a->vx, 10);
	EXPECT_FLOAT_EQ(b->x, 520);
	// The spent wall goes at the first living fighter's test.
	EXPECT_EQ(env.walls->size(), 0);
	(void)w;
}

TEST_F(Collisions, ShieldsColourTheFlash)
{
	struct Case {
		float sa, sb;
		Uint8 r, g, b;
	} cases[] = {{10, 10, 64, 128, 255}, {10, 5, 255, 128, 0}, {0, 0, 255, 128, 0}};
	for (const Case& c : cases) {
		TestFighter* a = fighter(500, 500, 100, 0);
		TestFighter* b = fighter(530, 500);
		a->shields = c.sa;
		b->shields = c.sb;
		detectShipCollisions(env.pixies);
		EXPECT_EQ(lastBurst()->colour, SDL_MapRGB(RGB_getFormat(), c.r, c.g, c.b)) << c.sa << "/" << c.sb;
		env.fighters->free();
		makeGrid();
	}
}

TEST_F(Collisions, WallBouncesAnObjectStraightBack)
{
	Wall* w = wall(1000, 1000, 50);
	TestFighter* f = fighter(1000 - 69, 1000, 100, 0, 20, 1);
	detectShipCollisions(env.pixies);
	EXPECT_FLOAT_EQ(f->x, 930);
	EXPECT_NEAR(f->vx, -100, 1e-3);
	EXPECT_FLOAT_EQ(w->vx, 0);
	ASSERT_EQ(env.effects->size(), 1);
	EXPECT_NEAR(lastBurst()->maxRadius, std::pow(200.0f, 0.75f) + 20, 1e-3);
	EXPECT_NEAR(lastBurst()->maxRadius, 73.2, 0.1);
	// Exactly at the rim: no touch.
	f->vx = 100;
	detectShipCollisions(env.pixies);
	EXPECT_FLOAT_EQ(f->vx, 100);
	EXPECT_EQ(env.effects->size(), 1);
}

TEST_F(Collisions, SparksNeedAHardEnoughTouch)
{
	// Head-on speeds on either side of the thresholds: walls 6, junk and
	// fighters 0.2.
	struct Case {
		char with;
		float speed;
		bool sparks;
	} cases[] = {{'w', 6, false}, {'w', 6.5f, true}, {'j', 0.2f, false}, {'j', 0.25f, true}, {'f', 0.2f, false},
		{'f', 0.25f, true}};
	for (int detail : {2, 1}) {
		for (const Case& c : cases) {
			std::srand(5);
			env.detail = detail;
			int most = 0;
			for (int i = 0; i < 20; ++i) {
				env.pixies->free();
				TestFighter* f = fighter(500, 500, c.speed, 0, 20, 1);
				if (c.with == 'w') {
					wall(530, 500, 20);
				} else if (c.with == 'j') {
					junk(530, 500, 0, 0, 20, 1e10f);
				} else {
					fighter(530, 500, 0, 0, 20, 1e10f)->immovable = true;
				}
				detectShipCollisions(env.pixies);
				EXPECT_LT(f->vx, 0) << c.with << " " << c.speed;
				if (c.sparks) {
					EXPECT_GE(pixies(), 1) << c.with << " " << c.speed;
				} else {
					EXPECT_EQ(pixies(), 0) << c.with << " " << c.speed;
				}
				most = std::max(most, pixies());
				clearWorld();
				makeGrid();
			}
			// Up to five sparks at full detail, three below.
			if (c.sparks && detail == 2) {
				EXPECT_GT(most, 3) << c.with;
			}
			EXPECT_LE(most, detail == 2 ? 5 : 3) << c.with;
		}
	}
}

TEST_F(Collisions, JunkTakesTheSpeedOfWhatHitsIt)
{
	Junk* piece = junk(530, 500);
	TestFighter* f = fighter(500, 500, 100, 0, 20, 10);
	detectShipCollisions(env.pixies);
	EXPECT_NEAR(f->vx, 0, 1e-3);
	EXPECT_NEAR(piece->vx, 100, 1e-3);
	EXPECT_FLOAT_EQ(piece->x, 530);
	EXPECT_FLOAT_EQ(f->x, 490);
	// Junk makes no flash.
	EXPECT_EQ(env.effects->size(), 0);
}

TEST_F(Collisions, JunkAgainstJunk)
{
	Junk* first = junk(500, 500);
	Junk* second = junk(530, 500);
	compWallsJunk();
	// The later piece tests the earlier one: the earlier is put on its rim,
	// and, both at rest, the later one is nudged.
	float angle = getAngle(30, 0);
	EXPECT_FLOAT_EQ(first->x, 490);
	EXPECT_FLOAT_EQ(second->x, 530);
	EXPECT_FLOAT_EQ(second->vx, std::sin(angle) * 0.03f);
	EXPECT_FLOAT_EQ(second->vy, std::cos(angle) * 0.03f);
	EXPECT_EQ(first->vx, 0);
	// A piece against a wall in the junk pass.
	first->x = 100;
	second->vx = 10;
	second->vy = 0;
	wall(575, 500, 30);
	detectJunkCollisions(env.pixies);
	EXPECT_FLOAT_EQ(second->x, 525);
	EXPECT_NEAR(second->vx, -10, 1e-3);
}

TEST_F(Collisions, JunkDrivenIntoATurretBouncesOff)
{
	TestFighter* turret = fighter(530, 500);
	turret->immovable = true;
	Junk* piece = junk(500, 500, 100, 0);
	detectShipCollisions(env.pixies);
	EXPECT_FLOAT_EQ(turret->x, 530);
	EXPECT_NEAR(turret->vx, 0, 1e-3);
	EXPECT_FLOAT_EQ(piece->x, 490);
	EXPECT_NEAR(piece->vx, -100, 1e-3);
}

TEST_F(Collisions, BurstsAndDustByDetail)
{
	for (int detail : {2, 1, 0}) {
		env.detail = detail;
		env.pixies->free();
		Junk* piece = junk(300, 300, 0, 0, 20, 10, 0);
		compWallsJunk();
		EXPECT_EQ(pixies(), detail == 2 ? 200 : 100) << "detail " << detail;
		EXPECT_EQ(env.junk->size(), 0);
		ASSERT_GT(spentCount(), 0);
		EXPECT_EQ((*env.spentJunk)[spentCount() - 1], piece);
	}
	// A 30 x 30 wall crumbles on a 10 x 10 grid of points: one in 8 at full
	// detail, one in 4 below.
	for (int detail : {2, 1}) {
		env.detail = detail;
		std::srand(3);
		env.pixies->free();
		for (int i = 0; i < 40; ++i)
			wall(2000, 1500, 20, 0)->destroy();
		double mean = pixies() / 40.0;
		EXPECT_NEAR(mean, detail == 2 ? 12.5 : 25, detail == 2 ? 2.0 : 3.0) << "detail " << detail;
		env.walls->free();
	}
}

TEST_F(Collisions, SpentWallsAndJunkGoAtTheFirstTest)
{
	fighter(100, 100);
	Wall* far = wall(2000, 1500, 20, 0);
	(void)far;
	Junk* piece = junk(2500, 1500, 0, 0, 20, 10, 5);
	piece->hp = 0;
	detectShipCollisions(env.pixies);
	EXPECT_EQ(env.walls->size(), 0);
	EXPECT_EQ(env.junk->size(), 0);
	EXPECT_EQ(spentCount(), 1);
	// Dust of the wall and debris of the junk.
	EXPECT_GT(pixies(), 200);
}

TEST_F(Collisions, OnlyRoundWallsCollide)
{
	Wall* square = wall(1000, 1000, 50, 100, 1e10f, 4);
	TestFighter* f = fighter(960, 1000, 100, 0);
	detectShipCollisions(env.pixies);
	EXPECT_FLOAT_EQ(f->x, 960);
	EXPECT_FLOAT_EQ(f->vx, 100);
	EXPECT_EQ(env.walls->size(), 1);
	square->hp = 0;
	detectShipCollisions(env.pixies);
	EXPECT_EQ(env.walls->size(), 0);
}

TEST_F(Collisions, AShotDownPieceBurstsOnce)
{
	Junk* piece = junk(300, 300, 0, 0, 20, 10, 10);
	EXPECT_TRUE(piece->damage(10, false));
	EXPECT_EQ(pixies(), 200);
	EXPECT_FALSE(piece->damage(10, false));
	compWallsJunk();
	EXPECT_EQ(pixies(), 200);
	EXPECT_EQ(env.junk->size(), 0);
	EXPECT_EQ(spentCount(), 1);

	Wall* w = wall(1000, 1000, 20, 5);
	EXPECT_TRUE(w->damage(5, false));
	int dust = pixies();
	EXPECT_GT(dust, 200);
	fighter(100, 100);
	detectShipCollisions(env.pixies);
	EXPECT_EQ(env.walls->size(), 0);
	EXPECT_EQ(pixies(), dust);
}

TEST_F(Collisions, FreeingJunkEmptiesBothLists)
{
	junk(300, 300, 0, 0, 20, 10, 0);
	junk(600, 300);
	compWallsJunk();
	EXPECT_EQ(env.junk->size(), 1);
	EXPECT_EQ(spentCount(), 1);
	freeJunk();
	EXPECT_EQ(env.junk->size(), 0);
	EXPECT_EQ(spentCount(), 0);
}
