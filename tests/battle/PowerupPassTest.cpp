// The drop roll and the pick-up pass: which kind a roll gives, which ship
// takes a free power-up, and who owns it afterwards.
#include "battle/PowerupPass.h"

#include <cstdlib>

#include "media/core/Helpers.h"
#include "PowerupFixture.h"

TEST(PowerupDropRoll, TheRollPicksTheKindByShareOfTheChance)
{
	// With a chance of 100 the first eight kinds take 4 units of the roll each, dash only 32 up to
	// 34, and credits the rest below 100. A roll at or past the chance, or any roll at chance 0,
	// gives -1. At chance 10 the shares shrink tenfold, so 0.4 is already defense.
	const struct {
		float roll, chance;
		int kind;
	} cases[] = {
		{0, 100, PU_POWER},
		{3, 100, PU_POWER},
		{4, 100, PU_DEFENSE},
		{8, 100, PU_SPEED},
		{12, 100, PU_RANGE},
		{16, 100, PU_SHIELD},
		{20, 100, PU_STEALTH},
		{24, 100, PU_ENERGY},
		{28, 100, PU_LAUNCH},
		{32, 100, PU_DASH},
		{33.9f, 100, PU_DASH},
		{34, 100, PU_CREDITS},
		{50, 100, PU_CREDITS},
		{99.9f, 100, PU_CREDITS},
		{100, 100, -1},
		{0, 0, -1},
		{0.3f, 10, PU_POWER},
		{0.4f, 10, PU_DEFENSE},
		{9.9f, 10, PU_CREDITS},
		{10, 10, -1},
		{10.1f, 10, -1},
	};
	for (const auto& c : cases)
		EXPECT_EQ(powerupKindForRoll(c.roll, c.chance), c.kind) << c.roll << " at " << c.chance;
}

TEST_F(PowerupTest, ADropIsTheRolledKindAtTheObjectsPlaceAndVelocity)
{
	int made = 0;
	for (unsigned seed = 1; seed <= 40; ++seed) {
		// Seeding twice with the same value makes addPowerup draw the same roll that is fed to
		// powerupKindForRoll here, so the kind it should drop is known beforehand.
		std::srand(seed);
		int kind = powerupKindForRoll(randf(0, 100), 50);
		std::srand(seed);
		// Position 10, 20 and velocity 30, 40 are copied onto the drop; the last argument is the
		// chance.
		addPowerup(10, 20, 30, 40, 50);
		if (kind < 0) {
			EXPECT_EQ(env.powerups->size(), made) << seed;
			continue;
		}
		// Each drop is appended, so the newest one sits at index made - 1.
		ASSERT_EQ(env.powerups->size(), ++made) << seed;
		Powerup* p = (*env.powerups)[made - 1];
		EXPECT_EQ(p->imageIndex, kind) << seed;
		EXPECT_FLOAT_EQ(p->x, 10);
		EXPECT_FLOAT_EQ(p->y, 20);
		EXPECT_FLOAT_EQ(p->vx, 30);
		EXPECT_FLOAT_EQ(p->vy, 40);
		EXPECT_FALSE(p->held);
	}
	// At chance 50 some of the forty seeds must drop and some must not.
	EXPECT_GT(made, 0);
	EXPECT_LT(made, 40);

	for (unsigned seed = 1; seed <= 40; ++seed) {
		std::srand(seed);
		addPowerup(10, 20, 30, 40, 0);
	}
	EXPECT_EQ(env.powerups->size(), made) << "chance 0 drops nothing";
}

TEST_F(PowerupTest, OnlyActiveHumanShipsPickUp)
{
	Ship* computer = ship(500, 500);
	// This ship is listed only among the fighters and is not made with player(), so although it
	// sits on p it takes nothing.
	env.fighters = new List<FightingObject*>();
	env.fighters->add(computer);
	Ship* idle = player(800, 800);
	idle->active = false;
	PPower* p = drop<PPower>(500, 500);
	PPower* q = drop<PPower>(800, 800, 100, 0);
	compPowerups();
	EXPECT_EQ(computer->getPowerup(), nullptr);
	EXPECT_EQ(idle->getPowerup(), nullptr);
	EXPECT_EQ(env.powerups->size(), 2);
	EXPECT_FALSE(p->held);
	// 100 px/s over a 0.02 s frame moves q by 2 px.
	EXPECT_FLOAT_EQ(q->x, 802) << "not taken, so it drifts";
}

TEST_F(PowerupTest, TheLowerPlayerIndexWins)
{
	Ship* first = player(100, 100);
	Ship* second = player(104, 100);
	// Both ships are 2 px away; the one made first takes the power-up, which then leaves the free
	// list and is marked held.
	PDefense* p = drop<PDefense>(102, 100);
	compPowerups();
	EXPECT_EQ(first->getPowerup(), p);
	EXPECT_EQ(second->getPowerup(), nullptr);
	EXPECT_EQ(env.powerups->size(), 0);
	EXPECT_TRUE(p->held);
}

TEST_F(PowerupTest, TheReachIsMeasuredAcrossTheWorldsEdge)
{
	// Ship radius 3, power-up radius 20: reach 23 px, its square included.
	const struct {
		float powerupX, shipX;
		bool taken;
	} cases[] = {
		{2995, 5, true},
		{2985.5f, 5, true},
		{2982, 5, true},
		{2981, 5, false},
		{18.9f, 2996, true},
		{20, 2996, false},
	};
	// Across the edge of the 3000-wide world, 2995 to 5 is 10 px. 2982 is exactly 23 px away and
	// is still taken, while 2981 is 24. From 2996, 18.9 is 22.9 away and 20 is 24.
	for (const auto& c : cases) {
		// Each case restarts the player numbering, so the new ship is player 0 again.
		env.numPlayers = 0;
		Ship* s = player(c.shipX, 700);
		PDefense* p = drop<PDefense>(c.powerupX, 700);
		compPowerups();
		EXPECT_EQ(s->getPowerup() == p, c.taken) << c.powerupX << " to " << c.shipX;
		EXPECT_EQ(env.powerups->size(), c.taken ? 0 : 1) << c.powerupX;
		if (c.taken) {
			EXPECT_FLOAT_EQ(p->x, c.powerupX) << "not moved by the test";
		}
		env.powerups->free();
	}
}

TEST_F(PowerupTest, ANewPickUpResetsAndReplacesTheHeldOne)
{
	Ship* s = equipped(100, 100);
	drop<PSpeed>(100, 100);
	compPowerups();
	EXPECT_FLOAT_EQ(s->getEngine()->power.get(), 150);
	PPower* power = drop<PPower>(100, 100);
	compPowerups();
	EXPECT_EQ(s->getPowerup(), power);
	EXPECT_FLOAT_EQ(s->getEngine()->power.get(), 100) << "the speed boost is gone";
	EXPECT_EQ(s->getWeapon(1)->damage.get(), 22);
}

TEST_F(PowerupTest, SpentKindsAreFreedAfterTheirStart)
{
	Ship* s = equipped(100, 100);
	// Credits are zeroed so that the 100 afterwards is what the credits kind alone gives.
	s->credits = 0;
	PDefense* held = drop<PDefense>(100, 100);
	compPowerups();
	// Between two spent kinds a free one that no ship touches still drifts.
	drop<PShield>(100, 100);
	PRange* far = drop<PRange>(1000, 1000, 50, 0);
	drop<PCredits>(101, 100);
	// The clock is past the 2000 ms ripple interval, so the drifting range kind ripples once in
	// this pass.
	env.clock = 3000;
	compPowerups();
	// The spent kinds take effect without replacing the held defense kind, and far, moving at 50
	// px/s, drifts 1 px.
	EXPECT_EQ(s->getPowerup(), held);
	EXPECT_FLOAT_EQ(s->shields, 80);
	EXPECT_FLOAT_EQ(s->credits, 100);
	ASSERT_EQ(env.powerups->size(), 1);
	EXPECT_EQ((*env.powerups)[0], far);
	EXPECT_FLOAT_EQ(far->x, 1001);
	EXPECT_EQ(ripples().size(), 4u + 1) << "two of each spent kind and the free one's";
}
