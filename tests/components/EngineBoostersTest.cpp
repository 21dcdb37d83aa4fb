// The engine's thrust, exhaust and turning, and the boosters' push, price
// and flame, on a ship.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "battle/Ship.h"
#include "components/Boosters.h"
#include "components/Engine.h"
#include "components/Reactor.h"
#include "media/core/Video.h"
#include "support/FakeTicks.h"
#include "support/ShipFixture.h"
#include "support/TestParts.h"

namespace {

// Each test gets a ship with an engine of power 100, top speed 100 and turn power 10, boosters
// with forward push 200 and forward drain 40, and a reactor. The expectations below work with a
// mass of 10 and a radius of 20.
class EngineBoosters : public ShipTest {
protected:
	void SetUp() override
	{
		ShipTest::SetUp();
		ship.reset(new Ship(100, nullptr, "Vega"));
		ship->setEngine(new Engine(engineDef(100, 100, 50, 10)));
		ship->setBoosters(new Boosters(boostersDef(200, 40)));
		ship->setReactor(new Reactor(reactorDef(0, 0, 100)));
		ship->reset();
		// The radius is set after reset because the turning constant depends on it: 0.4 * mass 10
		// * 20² = 1600.
		ship->radius = 20;
	}

	// Counts the particles left in the environment's pixy list.
	int particles() const { return env.pixies->size(); }

	std::unique_ptr<Ship> ship;
};

} // namespace

TEST_F(EngineBoosters, ThrustAlongTheHeadingBelowTopSpeed)
{
	ship->direction = 90;
	ship->moveForward();
	EXPECT_NEAR(ship->vx, 0, 1e-6);
	// With power 100 and mass 10, one frame of 0.02 s adds 100 / 10 * 0.02 = 0.2. A heading of 90
	// puts all of it on +y.
	EXPECT_FLOAT_EQ(ship->vy, 100.0f / 10 * 0.02f) << "power / mass per second";
	ASSERT_EQ(particles(), 1) << "detail 2: a particle every thrusting frame";
	Pixy* p = (*env.pixies)[0];
	EXPECT_LE(std::fabs(p->x - ship->x), 5);
	EXPECT_LE(std::fabs(p->y - ship->y), 5);
	EXPECT_NEAR(p->vy, -0.05, 1e-6) << "drifting backwards";
	EXPECT_EQ(p->lifetime, 6000);

	// At exactly topSpeed: no thrust and no particle.
	ship->vx = 60;
	// A velocity of 60 and 80 has a speed of exactly 100, the top speed. The thrust is refused at
	// equality, not only above it.
	ship->vy = 80;
	ship->moveForward();
	EXPECT_FLOAT_EQ(ship->vx, 60);
	EXPECT_FLOAT_EQ(ship->vy, 80);
	EXPECT_EQ(particles(), 1);
}

TEST_F(EngineBoosters, BelowDetailTwoAboutOneThrustingFrameInThreeLeavesAParticle)
{
	env.detail = 1;
	// A fixed seed keeps the random choice of frames repeatable. At about one frame in three, 600
	// frames expect 200 particles, within 40 either way.
	std::srand(2024);
	const int frames = 600;
	for (int i = 0; i < frames; ++i) {
		// Velocity is cleared each frame so the ship stays below top speed and every frame
		// thrusts.
		ship->vx = ship->vy = 0;
		ship->moveForward();
	}
	EXPECT_GT(particles(), frames / 3 - 40);
	EXPECT_LT(particles(), frames / 3 + 40);
}

TEST_F(EngineBoosters, TurningAndTheHeadingsWrap)
{
	// K = turnPower * 250000 / (mass * 0.4 * radius²) = 10 * 250000 / 1600.
	const float k = 10 * 250000.0f / (10 * 0.4f * 20 * 20);
	ship->turnLeft();
	EXPECT_TRUE(ship->turning);
	EXPECT_FLOAT_EQ(ship->spin, -k * 0.02f);
	ship->turnLeft();
	EXPECT_FLOAT_EQ(ship->spin, -k * 0.02f) << "past -turnPower * dt no further step is added";
	ship->turnRight();
	// Turning right from -31.25 adds one step the other way and lands back at 0.
	EXPECT_NEAR(ship->spin, 0, 1e-4);

	const struct {
		float heading;
		bool left;
		float after;
	} wraps[] = {{-181, true, 179}, {-180, true, -180}, {181, false, -179}, {180, false, 180}, {-181, false, -181}};
	for (const auto& w : wraps) {
		ship->direction = w.heading;
		ship->spin = w.left ? -1000.0f : 1000.0f; // already at the limit: only the wrap acts
		if (w.left)
			ship->turnLeft();
		else
			ship->turnRight();
		EXPECT_FLOAT_EQ(ship->direction, w.after) << w.heading << (w.left ? " left" : " right");
		EXPECT_FLOAT_EQ(ship->spin, w.left ? -1000.0f : 1000.0f);
	}
}

TEST_F(EngineBoosters, AMasslessOrSizelessShipIsNeitherPushedNorTurned)
{
	const struct {
		float mass, radius;
	} cases[] = {{0, 20}, {10, 0}};
	for (const auto& c : cases) {
		ship->mass = c.mass;
		ship->radius = c.radius;
		ship->vx = ship->vy = ship->spin = 0;
		// The ship gets 100 energy so a boost could pay. Still holding 100 afterwards shows the
		// massless ship paid nothing.
		ship->addEnergy(100);
		ship->turnLeft();
		EXPECT_FLOAT_EQ(ship->spin, 0) << c.mass << " " << c.radius;
		if (c.mass == 0) {
			ship->moveForward();
			ship->boost(0);
			EXPECT_FLOAT_EQ(ship->vx, 0);
			EXPECT_EQ(particles(), 0);
			EXPECT_FLOAT_EQ(ship->getEnergy(), 100) << "nothing paid";
		}
		// Checks that a zero mass or radius left no infinity or NaN in the position or heading.
		EXPECT_TRUE(std::isfinite(ship->x) && std::isfinite(ship->direction));
	}
}

TEST_F(EngineBoosters, ABoostCostsAFifthOfItsDrainInTwentieths)
{
	// fwdEnergy 40: a boost needs and costs 2; fwdPow 200 pushes a ship of mass 10 by 2 px/s.
	struct Case {
		float fwdEnergy, energy;
		int boosts;
		float speed, energyLeft;
	} cases[] = {{40, 2, 1, 2, 0}, {40, 1.9f, 1, 0, 1.9f}, {0, 0, 1, 2, 0}, {40, 10, 2, 4, 6}};
	for (const Case& c : cases) {
		ship->boosters->fwdEnergy = fixedStat(c.fwdEnergy);
		ship->vx = ship->vy = 0;
		ship->reactor->energy = c.energy;
		for (int i = 0; i < c.boosts; ++i)
			ship->boost(float(M_PI / 2));
		EXPECT_NEAR(ship->vx, 0, 1e-5) << c.fwdEnergy << " " << c.energy;
		EXPECT_FLOAT_EQ(ship->vy, c.speed) << c.fwdEnergy << " " << c.energy;
		EXPECT_FLOAT_EQ(ship->getEnergy(), c.energyLeft) << c.fwdEnergy << " " << c.energy;
		EXPECT_EQ(ship->boosters->flameShowing, c.speed > 0);
		// Cleared so each case sees only the flame of its own boost.
		ship->boosters->flameShowing = false;
	}
}

TEST_F(EngineBoosters, TheFlameShowsUntilItsPlayThroughEnds)
{
	// The clock starts at 5000 and the flame's play-through is timed from the boost.
	FakeTicks ticks(5000);
	Boosters& boosters = *ship->boosters;
	auto drawnRed = [&]() {
		SDL_FillRect(screen, nullptr, 0);
		boosters.draw(200, 200, 90);
		SDL_LockSurface(screen);
		Uint8 r, g, b;
		// Reads the 32-bit pixel at (200, 200), where the flame is drawn, stepping rows by pitch.
		// Its red level tells which flame frame was drawn.
		SDL_GetRGB(*(Uint32*)((Uint8*)screen->pixels + 200 * screen->pitch + 200 * 4), screen->format, &r, &g, &b);
		SDL_UnlockSurface(screen);
		return int(r);
	};
	EXPECT_EQ(drawnRed(), 0) << "hidden before any boost";
	ship->reactor->energy = 100;
	ship->boost(0);
	EXPECT_EQ(drawnRed(), 1) << "the first frame of the flame";
	ticks.advance(100);
	EXPECT_EQ(drawnRed(), 5) << "nine frames of 20 ms";
	ticks.advance(100);
	EXPECT_EQ(drawnRed(), 9) << "the last frame";
	EXPECT_TRUE(boosters.flameShowing);
	ticks.advance(30);
	// At 230 ms after the boost the play-through is over, so draw shows nothing and flameShowing
	// is false afterwards.
	EXPECT_EQ(drawnRed(), 0) << "the play-through has ended";
	EXPECT_FALSE(boosters.flameShowing);
	ticks.advance(10);
	EXPECT_EQ(drawnRed(), 0);
}

TEST_F(EngineBoosters, BoosterChargesRefill)
{
	Boosters& boosters = *ship->boosters;
	boosters.fwdRegen = fixedStat(50.0f);
	boosters.sideRegen = fixedStat(25.0f);
	// fwdRegen 50 over a frame of 0.02 s adds 1, taking 99.5 to 100.5. sideRegen 25 adds 0.5,
	// taking 10 to 10.5.
	boosters.fwdCharge = 99.5f;
	boosters.sideCharge = 10;
	boosters.comp(ship.get());
	EXPECT_FLOAT_EQ(boosters.fwdCharge, 100.5f) << "may end a frame above 100";
	EXPECT_FLOAT_EQ(boosters.sideCharge, 10.5f);
	boosters.comp(ship.get());
	// A charge already above 100 gets no more.
	EXPECT_FLOAT_EQ(boosters.fwdCharge, 100.5f) << "and stays there";
}
