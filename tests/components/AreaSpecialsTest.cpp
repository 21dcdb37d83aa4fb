/*
 * Tests the specials that act on everything within a range of their user: velocity pushes from
 * ForceField, Repel and Deflect, energy drains from DrainAll and Drain, and Magma's damage over
 * time. The fixture supplies fighters with energy and a record of hits, projectiles with an owner,
 * and junk. Each test places them, makes the special by type and presses it; Magma also needs comp
 * frames. Distances are taken the short way round the wrapping world, and the effects are read
 * back from velocities, energy, hits and the number of particles.
 */
#include <cmath>
#include <cstdlib>

#include "SpecialWorld.h"

namespace {

using AreaSpecials = SpecialWorld;

// The length of the velocity, used to check that something was left still.
float speed(const CObject& o)
{
	return std::sqrt(o.vx * o.vx + o.vy * o.vy);
}

TEST_F(AreaSpecials, DistanceIsMeasuredAcrossTheWrap)
{
	// Range 30 reaches 20 px; the drains reach 800 px, the fighter 1980 px away the plain way.
	for (const char* type : {"ForceField", "Repel", "Deflect", "DrainAll", "Drain", "Magma"}) {
		// The lists are emptied on each round, so every kind starts with just these three objects.
		fighters.clear();
		shots.clear();
		env.fighters->clear();
		env.projectiles->clear();
		EnergyFighter* ship = fighter(10, 500, 1000);
		EnergyFighter* other = fighter(1990, 500, 1000);
		Projectile* p = shot(1990, 500, other);
		std::unique_ptr<Special> s = special(type, 50, 30, 1, 1);
		s->buttonDown(ship, other);
		// Magma acts only on a comp frame, not on the press itself.
		if (s->type == "Magma")
			s->comp(ship);
		bool moved = other->vx != 0 || other->vy != 0 || p->vx != 0 || p->vy != 0;
		bool touched = moved || other->energy < 1000 || !other->hits.empty();
		EXPECT_TRUE(touched) << type;
		if (s->type == "Repel") {
			EXPECT_LT(other->vx, 0) << "pushed away from the ship, the short way round";
			EXPECT_NEAR(other->vy, 0, 1e-4);
		}
	}
}

// With strength 100 and range 100 only the enemy's shot 40 px away is pushed, by 100 over its mass
// 2, away along +y; the ship's own shot 5 px away and the shot 200 px away stay still.
TEST_F(AreaSpecials, ForceFieldSparesTheShipsOwnShots)
{
	EnergyFighter* ship = fighter(500, 500, 100);
	EnergyFighter* enemy = fighter(1500, 1500);
	Projectile* own = shot(505, 500, ship);
	Projectile* theirs = shot(500, 540, enemy);
	Projectile* far = shot(500, 700, enemy);
	theirs->mass = 2;
	std::unique_ptr<Special> s = special("ForceField", 100, 100, 10);
	s->buttonDown(ship, nullptr);
	EXPECT_EQ(speed(*own), 0);
	EXPECT_EQ(speed(*far), 0);
	EXPECT_NEAR(theirs->vx, 0, 1e-4);
	EXPECT_FLOAT_EQ(theirs->vy, 50) << "strength over mass, away from the ship";
	// The cost of 10 comes off once, on the press, and 40 particles mark it.
	EXPECT_EQ(ship->energy, 90);
	EXPECT_EQ(env.pixies->size(), 40);
	EXPECT_EQ(speed(*enemy), 0);
}

// The push adds along the line from the ship, here +x, and keeps the part across it: vx goes from
// 10 to 30 while vy stays 30.
TEST_F(AreaSpecials, PushKeepsTheVelocityAcrossTheDirection)
{
	EnergyFighter* ship = fighter(500, 500);
	Junk* piece = junk(600, 500);
	piece->vx = 10;
	piece->vy = 30;
	std::unique_ptr<Special> s = special("Repel", 40, 200, 1);
	s->buttonDown(ship, nullptr);
	EXPECT_FLOAT_EQ(piece->vx, 30);
	EXPECT_NEAR(piece->vy, 30, 1e-4);
}

// At range 150 the fighter 100 px above is pushed to vy -30 and the one 300 px away is not; the
// junk 50 px to the left gets half as much, -15, and the projectile is not pushed.
TEST_F(AreaSpecials, RepelPushesFightersAndJunkButNotProjectiles)
{
	EnergyFighter* ship = fighter(500, 500);
	EnergyFighter* near = fighter(500, 400);
	EnergyFighter* far = fighter(500, 200);
	Junk* piece = junk(450, 500);
	Projectile* p = shot(520, 500, far);
	std::unique_ptr<Special> s = special("Repel", 30, 150, 20);
	s->buttonDown(ship, nullptr);
	EXPECT_EQ(speed(*ship), 0);
	EXPECT_FLOAT_EQ(near->vy, -30);
	EXPECT_EQ(speed(*far), 0);
	EXPECT_FLOAT_EQ(piece->vx, -15);
	EXPECT_EQ(speed(*p), 0);
	EXPECT_EQ(ship->energy, 80);
	EXPECT_EQ(env.pixies->size(), 40);
}

// The fighter 450 px away is out of range, yet the junk and the shot at that same distance are
// still turned.
TEST_F(AreaSpecials, DeflectRangeBoundsOnlyTheFighters)
{
	EnergyFighter* ship = fighter(500, 500);
	EnergyFighter* farFighter = fighter(950, 500);
	EnergyFighter* nearFighter = fighter(550, 500);
	Junk* piece = junk(950, 500);
	Projectile* p = shot(500, 950, farFighter);
	std::unique_ptr<Special> s = special("Deflect", 20, 100, 1);
	s->buttonDown(ship, nullptr);
	EXPECT_EQ(speed(*farFighter), 0);
	EXPECT_NEAR(nearFighter->vx, 0, 1e-4);
	EXPECT_FLOAT_EQ(nearFighter->vy, 20) << "sideways, a quarter turn on from the line to it";
	EXPECT_FLOAT_EQ(piece->vy, 10);
	EXPECT_NEAR(piece->vx, 0, 1e-4);
	// The shot lies along +y from the ship, so a quarter turn on sends it along -x.
	EXPECT_FLOAT_EQ(p->vx, -20);
}

// a loses 66, a third of its maximum of 200 with the fraction dropped; b loses 33 of its 100; out,
// 900 px away, lies beyond the 800 px reach.
TEST_F(AreaSpecials, DrainAllTakesAThirdAndRingsEachDrainedFighter)
{
	EnergyFighter* ship = fighter(500, 500, 100);
	EnergyFighter* a = fighter(900, 500, 100);
	a->maxEnergy = 200;
	EnergyFighter* b = fighter(500, 1200, 100);
	EnergyFighter* out = fighter(1400, 500, 100);
	std::unique_ptr<Special> s = special("DrainAll", 0, 0, 10);
	s->buttonDown(ship, nullptr);
	EXPECT_FLOAT_EQ(ship->energy, 90);
	EXPECT_FLOAT_EQ(a->energy, 100 - 66);
	EXPECT_FLOAT_EQ(b->energy, 67);
	EXPECT_FLOAT_EQ(out->energy, 100);
	// 20 particles ring each drained fighter, 40 in all, each with a lifetime of 500.
	ASSERT_EQ(env.pixies->size(), 40);
	int atA = 0, atB = 0;
	for (const Pixy& p : *env.pixies) {
		atA += p.x == a->x && p.y == a->y;
		atB += p.x == b->x && p.y == b->y;
		EXPECT_EQ(p.lifetime, 500);
	}
	EXPECT_EQ(atA, 20);
	EXPECT_EQ(atB, 20);
}

// Without a target nothing is paid and no cooldown starts; a target 900 px away is paid for and
// marked but not drained; after a reset, one 200 px away loses half its energy.
TEST_F(AreaSpecials, DrainNeedsATargetAndDrainsOnlyWithinReach)
{
	EnergyFighter* ship = fighter(100, 100, 100);
	EnergyFighter* far = fighter(1000, 100, 100);
	EnergyFighter* near = fighter(300, 100, 100);
	std::unique_ptr<Special> s = special("Drain", 0, 0, 10);
	s->buttonDown(ship, nullptr);
	EXPECT_EQ(ship->energy, 100);
	EXPECT_EQ(s->cooldown, 0);
	EXPECT_EQ(env.pixies->size(), 0);

	s->buttonDown(ship, far);
	EXPECT_EQ(ship->energy, 90);
	EXPECT_EQ(s->cooldown, 1);
	EXPECT_EQ(far->energy, 100);
	EXPECT_EQ(env.pixies->size(), 20);

	s->reset(ship);
	s->buttonDown(ship, near);
	EXPECT_EQ(near->energy, 50);
}

// Strength 4 at 1/16 s gives 0.25 a frame, gathered until it makes a whole point: three frames
// deal nothing, the fourth takes the single shield and leaves nothing pending, and four frames
// later one point is recorded as the hit (1, true).
TEST_F(AreaSpecials, MagmaDealsWholePointsShieldsFirst)
{
	EnergyFighter* ship = fighter(500, 500, 1000);
	EnergyFighter* victim = fighter(600, 500);
	victim->shields = 1;
	EnergyFighter* out = fighter(900, 500);
	std::unique_ptr<Special> s = special("Magma", 4, 200, 16);
	s->buttonDown(ship, nullptr);
	EXPECT_TRUE(s->active);
	for (int frame = 1; frame <= 3; ++frame) {
		s->comp(ship);
		EXPECT_EQ(victim->shields, 1) << frame;
	}
	// One energy a frame, and 40 particles a frame.
	EXPECT_FLOAT_EQ(ship->energy, 1000 - 3);
	EXPECT_EQ(env.pixies->size(), 120);
	s->comp(ship);
	EXPECT_EQ(victim->shields, 0);
	EXPECT_TRUE(victim->hits.empty());
	EXPECT_FLOAT_EQ(static_cast<Magma*>(s.get())->pendingDamage, 0);
	for (int frame = 0; frame < 4; ++frame)
		s->comp(ship);
	ASSERT_EQ(victim->hits.size(), 1u);
	EXPECT_EQ(victim->hits[0], std::make_pair(1, true));
	// The fighter 400 px away and the ship itself are never hit.
	EXPECT_TRUE(out->hits.empty());
	EXPECT_TRUE(ship->hits.empty());

	// A press while on switches Magma off and starts a cooldown of 1.
	s->buttonDown(ship, nullptr);
	EXPECT_FALSE(s->active);
	EXPECT_EQ(s->cooldown, 1);
}

// Strength 32 gives 2 points a frame: the first frame takes 2 of the 3 shields, the second takes
// the last shield and hits for 1, and the third hits for 2.
TEST_F(AreaSpecials, MagmaAtThirtyTwoDealsTwoPointsEveryFrame)
{
	EnergyFighter* ship = fighter(500, 500, 1000);
	EnergyFighter* victim = fighter(500, 550);
	victim->shields = 3;
	std::unique_ptr<Special> s = special("Magma", 32, 100, 1);
	s->buttonDown(ship, nullptr);
	s->comp(ship);
	EXPECT_EQ(victim->shields, 1);
	s->comp(ship);
	EXPECT_EQ(victim->shields, 0);
	ASSERT_EQ(victim->hits.size(), 1u);
	EXPECT_EQ(victim->hits[0], std::make_pair(1, true));
	s->comp(ship);
	EXPECT_EQ(victim->hits.back(), std::make_pair(2, true));
}

// With 0.5 energy the press still switches Magma on, but the first comp finds less than a frame's
// cost and switches off without paying, dealing damage or adding particles.
TEST_F(AreaSpecials, MagmaWithoutEnergyGoesOffUntilCooled)
{
	EnergyFighter* ship = fighter(500, 500, 0.5f);
	EnergyFighter* victim = fighter(500, 550);
	std::unique_ptr<Special> s = special("Magma", 100, 100, 16, 8);
	s->buttonDown(ship, nullptr);
	s->comp(ship);
	EXPECT_FALSE(s->active);
	EXPECT_EQ(s->cooldown, 1);
	EXPECT_EQ(ship->energy, 0.5f);
	EXPECT_TRUE(victim->hits.empty());
	EXPECT_EQ(env.pixies->size(), 0);
	s->buttonDown(ship, nullptr);
	EXPECT_FALSE(s->active);
	// Two frames cool it enough for the next press to switch it on.
	s->comp(ship);
	s->comp(ship);
	s->buttonDown(ship, nullptr);
	EXPECT_TRUE(s->active);
	s->end(ship);
	EXPECT_FALSE(s->active);
	EXPECT_TRUE(s->ready());
}

} // namespace
