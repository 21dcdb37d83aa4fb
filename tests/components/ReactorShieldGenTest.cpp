// The reactor's production, clamps and stall recovery, and the shield
// generator's recharge, reliability checks and stalls, on a ship.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "battle/Ship.h"
#include "components/Reactor.h"
#include "components/ShieldGen.h"
#include "support/ShipFixture.h"
#include "support/TestParts.h"

namespace {

// The ship owns both parts. The tests show a reactor charge of 10 per second, variance 0 and a cap
// of 100, and a shield generator that recharges 10 per second up to 50.
class ReactorShieldGen : public ShipTest {
protected:
	void SetUp() override
	{
		ShipTest::SetUp();
		ship.reset(new Ship(100, nullptr, "Vega"));
		ship->setReactor(new Reactor(reactorDef(10, 0, 100)));
		ship->setShieldGen(new ShieldGen(shieldGenDef(10, 50, 100)));
	}

	Reactor& reactor() { return *ship->reactor; }
	ShieldGen& generator() { return *ship->shieldGen; }

	std::unique_ptr<Ship> ship;
};

} // namespace

TEST_F(ReactorShieldGen, ReactorProductionAndClamps)
{
	EXPECT_FLOAT_EQ(reactor().energy, 0) << "empty until its owner's reset";
	reactor().comp(ship.get());
	// One frame here lasts 0.02 s, so 10 per second adds 0.2.
	EXPECT_EQ(reactor().energy, 10 * 0.02f) << "variance 0 adds exactly charge * dt";

	// 99.9 + 0.2 would be 100.1, so it is clamped to 100. Adding a huge amount is clamped the same
	// way, and 3 - 5 stops at 0.
	reactor().energy = 99.9f;
	reactor().comp(ship.get());
	EXPECT_EQ(reactor().energy, 100.0f);
	reactor().comp(ship.get());
	EXPECT_EQ(reactor().energy, 100.0f);
	reactor().addEnergy(1e9f);
	EXPECT_EQ(reactor().energy, 100.0f);
	reactor().energy = 3;
	reactor().addEnergy(-5);
	EXPECT_EQ(reactor().energy, 0.0f);

	// A random extra of up to variance per second, one draw a frame.
	reactor().variance = fixedStat(50.0f);
	// The fixed seed makes the draws repeat. Each frame adds between 10 * 0.02 = 0.2 and (10 + 50)
	// * 0.02 = 1.2, with 1e-5 of slack for float rounding.
	std::srand(77);
	for (int i = 0; i < 50; ++i) {
		float before = reactor().energy;
		reactor().comp(ship.get());
		float added = reactor().energy - before;
		EXPECT_GE(added, 10 * 0.02f - 1e-5f);
		EXPECT_LE(added, 60 * 0.02f + 1e-5f);
	}

	// Switched off it makes nothing; stalled it recovers first.
	reactor().energy = 5;
	reactor().on = false;
	reactor().comp(ship.get());
	EXPECT_EQ(reactor().energy, 5.0f);
	reactor().on = true;
	reactor().stalled = true;
	// This frame's progress carries 99.9 past the end of the stall, and the frame in which it
	// recovers adds no energy.
	reactor().stallProgress = 99.9f;
	reactor().comp(ship.get());
	EXPECT_FALSE(reactor().stalled);
	EXPECT_EQ(reactor().energy, 5.0f) << "the frame of recovery makes nothing";
}

TEST_F(ReactorShieldGen, RechargeEndsExactlyAtShieldMax)
{
	struct Case {
		float shields, after;
	} cases[] = {{0, 0.2f}, {49.9f, 50}, {50, 50}, {60, 50}};
	for (const Case& c : cases) {
		ship->setShields(c.shields);
		generator().comp(ship.get());
		EXPECT_FLOAT_EQ(ship->getShields(), c.after) << c.shields;
	}
}

TEST_F(ReactorShieldGen, ReliabilityChecks)
{
	generator().reliability = fixedStat(100);
	std::srand(5);
	for (int i = 0; i < 1000; ++i)
		generator().stallCheck();
	EXPECT_FALSE(generator().stalled) << "reliability 100 never stalls";

	// With reliability 99 exactly a draw of 100 stalls: replay the draws.
	generator().reliability = fixedStat(99);
	// The checks run until one stalls. The test then reseeds and replays the same number of draws
	// as rand() % 100 + 1, which lie in 1..100: only the last draw is 100, so with reliability 99
	// only a draw of 100 stalls.
	const unsigned seed = 11;
	std::srand(seed);
	int checks = 0;
	while (!generator().stalled && checks < 100000) {
		generator().stallCheck();
		++checks;
	}
	ASSERT_TRUE(generator().stalled);
	std::srand(seed);
	std::vector<int> draws;
	for (int i = 0; i < checks; ++i)
		draws.push_back(std::rand() % 100 + 1);
	EXPECT_EQ(draws.back(), 100);
	for (int i = 0; i + 1 < checks; ++i)
		EXPECT_LT(draws[i], 100);
	// A new stall starts its progress at 0.
	EXPECT_FLOAT_EQ(generator().stallProgress, 0);
}

TEST_F(ReactorShieldGen, StallsAndRecovery)
{
	// A stall charge of 100 per second adds 2 in a 0.02 s frame, so 98 + 2 ends the stall exactly.
	generator().stallCharge = fixedStat(100.0f);
	generator().makeStall();
	generator().stallProgress = 98;
	ship->setShields(10);
	generator().comp(ship.get());
	EXPECT_FALSE(generator().stalled) << "98 + 100 * 0.02 reaches exactly 100";
	EXPECT_FLOAT_EQ(ship->getShields(), 10) << "the frame of recovery restores nothing";
	generator().comp(ship.get());
	EXPECT_FLOAT_EQ(ship->getShields(), 10.2f);

	generator().makeStall();
	generator().comp(ship.get());
	EXPECT_FLOAT_EQ(generator().stallProgress, 2);
	// Stalling again while stalled, with progress 2, restarts the progress at 0, and the ship's
	// stallShieldGen leaves it at 0.
	generator().makeStall();
	EXPECT_TRUE(generator().stalled);
	EXPECT_FLOAT_EQ(generator().stallProgress, 0) << "stalled again, it restarts from 0";
	ship->stallShieldGen();
	EXPECT_FLOAT_EQ(generator().stallProgress, 0);
}
