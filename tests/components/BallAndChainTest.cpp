// The ball and chain: the presses that let the ball out and take it in, its
// running cost, the leash and the pull of a taut chain, and the strikes.
#include "components/BallAndChain.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>

#include "battle/NearSearch.h"

#include "SpecialWorld.h"

namespace {

// A fighter that reports hit points, so that a strike credits its kill.
class StruckFighter : public EnergyFighter {
public:
	// The kind defaults to a ship. The turret case passes KIND_TURRET, so the struck object can be
	// of another kind.
	StruckFighter(float x, float y, int kindOf = KIND_SHIP) : EnergyFighter(x, y) { kind = kindOf; }
	int getHP() override { return 100; }
};

// Fixture over SpecialWorld. It provides env with its junk and pixies lists, and the fighter,
// junk, special and specialDef makers used below.
class BallAndChain : public SpecialWorld {
protected:
	// Builds the ability straight from a definition, with the second strength fixed at 0. The
	// defaults give a ball of impact damage 30 that costs 5 energy a second while it is out.
	std::unique_ptr<BallChain> chain(float damage = 30, float energyUsage = 5, float restCharge = 1)
	{
		return std::make_unique<BallChain>(specialDef("BallChain", damage, 0, energyUsage, restCharge));
	}

	// A ball of `damage` at (1000, 1000) moving at vx, its owner far off.
	std::unique_ptr<BallChainBall> ball(float vx, float damage = 30)
	{
		// After the velocity come vy 0, mass 100 and radius 40, the values the press case reads
		// back from a released ball. The owner at (200, 200) lies more than 1100 px away.
		return std::make_unique<BallChainBall>(1000, 1000, vx, 0, 100, 40, fighter(200, 200), damage);
	}

	static float distance(const CObject& a, const CObject& b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

TEST_F(BallAndChain, MadeByTypeWithItsTextsAndKey)
{
	std::unique_ptr<Special> s = special("BallChain", 30, 0, 5);
	ASSERT_NE(dynamic_cast<BallChain*>(s.get()), nullptr);
	EXPECT_EQ(s->description, "The Ball and Chain Special releases a massive spiked ball that crushes enemies.");
	EXPECT_STREQ(s->statsText, "Cost: 100  Mass: 2.0Mg");
	EXPECT_EQ(s->upgradables.count("Damage"), 1u);
	EXPECT_EQ(s->upgradables.size(), 3u);
}

TEST_F(BallAndChain, APressLetsTheBallOutAndTheNextTakesItIn)
{
	EnergyFighter* ship = fighter(500, 600, 100);
	ship->vx = 30;
	ship->vy = -10;
	std::unique_ptr<BallChain> s = chain(30, 5, 2);

	// A press while cooling, with no ball out, does nothing: the ability stays inactive and
	// nothing is added to env.junk.
	s->cooldown = 0.5f;
	s->buttonDown(ship, nullptr);
	EXPECT_FALSE(s->active) << "cooling, with no ball out";
	EXPECT_EQ(env.junk->size(), 0);

	// With the cooldown spent, the press makes one ball at the ship's place and velocity. The same
	// pointer goes into env.junk, so the list and s->ball refer to one object.
	s->cooldown = 0;
	s->buttonDown(ship, nullptr);
	ASSERT_NE(s->ball, nullptr);
	EXPECT_TRUE(s->active);
	ASSERT_EQ(env.junk->size(), 1);
	EXPECT_EQ((*env.junk)[0], s->ball);
	const BallChainBall& b = *s->ball;
	EXPECT_EQ(b.owner, ship);
	EXPECT_EQ(b.kind, KIND_JUNK);
	EXPECT_FLOAT_EQ(b.x, 500);
	EXPECT_FLOAT_EQ(b.y, 600);
	EXPECT_FLOAT_EQ(b.vx, 30);
	EXPECT_FLOAT_EQ(b.vy, -10);
	EXPECT_FLOAT_EQ(b.mass, 100);
	EXPECT_FLOAT_EQ(b.radius, 40);
	EXPECT_FLOAT_EQ(b.impactDamage, 30);
	EXPECT_EQ(b.hp, 100);
	EXPECT_EQ(ship->energy, 100) << "a press costs nothing";

	// With a ball out, the press takes it in even though 0.7 of cooldown remains. It removes the
	// ball from env.junk and restarts the cooldown at 1, not at the restCharge of 2 given to
	// chain.
	s->cooldown = 0.7f;
	s->buttonDown(ship, nullptr);
	EXPECT_EQ(s->ball, nullptr) << "taken in whatever the cooldown";
	EXPECT_EQ(env.junk->size(), 0);
	EXPECT_FALSE(s->active);
	EXPECT_EQ(s->cooldown, 1);
}

TEST_F(BallAndChain, ItCostsEnergyWhileOutAndGoesInWhenShort)
{
	// 8 a second at 0.0625 s: 0.5 a frame, the owner having 1.
	EnergyFighter* ship = fighter(500, 500, 1);
	std::unique_ptr<BallChain> s = chain(30, 8, 1);
	s->buttonDown(ship, nullptr);
	// Each frame takes 0.5: the energy of 1 falls to 0.5, then to 0, and the ball stays out in
	// both frames.
	for (float left : {0.5f, 0.0f}) {
		s->comp(ship);
		EXPECT_FLOAT_EQ(ship->energy, left);
		EXPECT_EQ(env.junk->size(), 1);
	}
	// The third frame finds 0 energy, less than the 0.5 due. The ball is taken in as a press takes
	// it in: off the junk list, inactive, cooldown 1.
	s->comp(ship);
	EXPECT_EQ(s->ball, nullptr);
	EXPECT_EQ(env.junk->size(), 0);
	EXPECT_FALSE(s->active);
	EXPECT_EQ(s->cooldown, 1);
}

TEST_F(BallAndChain, EndAndDeletionLeaveNoBallInTheJunk)
{
	EnergyFighter* ship = fighter(500, 500);
	std::unique_ptr<BallChain> s = chain();
	s->buttonDown(ship, nullptr);
	// A partial cooldown is set first so that end can be seen to clear it to 0, where taking the
	// ball in by a press or by shortage sets 1.
	s->cooldown = 0.4f;
	s->end(ship);
	EXPECT_EQ(env.junk->size(), 0);
	EXPECT_EQ(s->ball, nullptr);
	EXPECT_FALSE(s->active);
	EXPECT_EQ(s->cooldown, 0);

	s->buttonDown(ship, nullptr);
	EXPECT_EQ(env.junk->size(), 1) << "ready again after end";
	// Resetting the unique_ptr runs the BallChain destructor with a ball still out. The junk list
	// is then empty, so it holds no ball whose ability is gone.
	s.reset();
	EXPECT_EQ(env.junk->size(), 0) << "deleting the ability takes its ball in";
}

TEST_F(BallAndChain, TheLeashPutsTheBallBack199PixelsAwayOnTheSameLine)
{
	// Each row places a resting ball 250 px from its ship, and one comp puts it 199 px away along
	// the ship-to-ball line. In the second row the offset (150, 200) has length 250 and direction
	// (0.6, 0.8).
	const struct {
		float shipX, shipY, ballX, ballY;
		float wantX, wantY;
	} rows[] = {
		{1000, 1000, 1250, 1000, 1199, 1000},
		{1000, 1000, 1150, 1200, 1000 + 199 * 0.6f, 1000 + 199 * 0.8f},
		// 250 px the short way across the wrap; put back to x = -189, wrapped.
		{10, 700, 1760, 700, 1811, 700},
	};
	// In the third row, -189 and 1811 differ by 2000, the wrap the row relies on.
	for (const auto& r : rows) {
		EnergyFighter* ship = fighter(r.shipX, r.shipY);
		// The ball starts at rest, so the speed of 3 found afterwards comes from the leash step
		// alone.
		BallChainBall b(r.ballX, r.ballY, 0, 0, 100, 40, ship, 30);
		EXPECT_FALSE(b.comp());
		EXPECT_NEAR(b.x, r.wantX, 0.01f) << r.ballX;
		EXPECT_NEAR(b.y, r.wantY, 0.01f) << r.ballX;
		EXPECT_NEAR(b.links[0].startX, r.shipX, 0.01f) << "the chain starts at the ship";
		EXPECT_NEAR(b.links[0].startY, r.shipY, 0.01f);
		EXPECT_NEAR(std::hypot(b.vx, b.vy), 3, 0.01f) << "the swing, across the chain";
	}
}

TEST_F(BallAndChain, ATautChainDragsTheBallAlong)
{
	EnergyFighter* ship = fighter(1000, 1000);
	ship->vx = 100; // away from the ball
	BallChainBall b(750, 1000, 0, 0, 100, 40, ship, 30);
	b.comp();
	// The ship's momentum 1000 × 100 = 100000, shared over the mass 1000 + 100 = 1100, gives about
	// 90.91 for both along the chain.
	const float shared = 100000.0f / 1100;
	EXPECT_NEAR(ship->vx, shared, 0.01f) << "the ship counts as a mass of 1000";
	EXPECT_NEAR(b.vx, shared, 0.01f);
	EXPECT_NEAR(b.vy, 3, 0.01f) << "the swing across the chain stays the ball's";

	// A ball coming in toward the resting ship faster than it is not pulled.
	EnergyFighter* other = fighter(1000, 400);
	// This ball is 300 px out and moving at 50 toward its ship. It keeps that speed and the ship
	// stays still, yet comp still puts it at 1000 - 199 = 801.
	BallChainBall coming(700, 400, 50, 0, 100, 40, other, 30);
	coming.comp();
	EXPECT_EQ(other->vx, 0);
	EXPECT_NEAR(coming.vx, 50, 0.01f);
	EXPECT_NEAR(coming.x, 801, 0.01f);
}

TEST_F(BallAndChain, StrikesDealDamageByTheImpactSpeed)
{
	// Dealt damage is Damage scaled by the impact speed and capped at Damage: 0.5 × 30 = 15, while
	// 1 and 40 both give 30. At 0.02 the product is 0.6, so 0 is dealt and no kill is credited, as
	// with Damage 0 at any speed.
	const struct {
		float speed, damage;
		int dealt;
		bool credited;
	} rows[] = {
		{0.5f, 30, 15, true},
		{1, 30, 30, true},
		{40, 30, 30, true},
		{0.02f, 30, 0, false}, // below 1 / Damage
		{40, 0, 0, false},
	};
	for (const auto& r : rows) {
		std::unique_ptr<BallChainBall> b = ball(-r.speed, r.damage);
		StruckFighter target(950, 1000);
		// checkCollision reports false even for a hit, so the effects are read from the target
		// instead.
		EXPECT_FALSE(b->checkCollision(&target));
		ASSERT_EQ(target.hits.size(), 1u) << r.speed;
		EXPECT_EQ(target.hits[0].first, r.dealt) << r.speed;
		EXPECT_TRUE(target.hits[0].second) << "past the shields";
		EXPECT_EQ(target.killer, r.credited ? b->owner : nullptr) << r.speed;
		// The target starts 50 px from the ball and is pushed out to 60 px from it.
		EXPECT_FLOAT_EQ(target.x, 940) << "set at the contact distance";
		// Masses 100 and 1, elastic along the line.
		EXPECT_FLOAT_EQ(target.vx, -r.speed * 200 / 101) << r.speed;
		EXPECT_FLOAT_EQ(b->vx, -r.speed * 99 / 101) << r.speed;
	}

	std::unique_ptr<BallChainBall> b = ball(-10);
	// The speed of 10 is above 1, so the full 30 is dealt, and 30 off the rock's hit points leaves
	// -20.
	Junk* rock = junk(960, 1000);
	b->checkCollision(rock);
	EXPECT_EQ(rock->hp, -20) << "junk is struck the same way";
}

TEST_F(BallAndChain, TheOwnerAndTheDeadAreNeverStruck)
{
	EnergyFighter* ship = fighter(1000, 1000);
	BallChainBall b(1010, 1000, -50, 0, 100, 40, ship, 30);
	StruckFighter wreck(1010, 1020);
	wreck.dead = true;
	// The pointers are cast to CObject* so that one initializer list can hold both the ship and
	// the wreck.
	for (CObject* o : {static_cast<CObject*>(ship), static_cast<CObject*>(&wreck)})
		EXPECT_FALSE(b.checkCollision(o));
	EXPECT_TRUE(ship->hits.empty());
	EXPECT_TRUE(wreck.hits.empty());
	// Neither the owner's place nor the ball's velocity changes.
	EXPECT_FLOAT_EQ(ship->x, 1000);
	EXPECT_FLOAT_EQ(b.vx, -50);
}

TEST_F(BallAndChain, AnImmovableObjectIsNeitherMovedNorSetBack)
{
	std::unique_ptr<BallChainBall> b = ball(-50);
	StruckFighter turret(950, 1000, KIND_TURRET);
	turret.immovable = true;
	// A vy of 2 is set so that the check below can show the turret's velocity is left alone on
	// both axes.
	turret.vy = 2;
	b->checkCollision(&turret);
	EXPECT_FLOAT_EQ(turret.x, 950);
	EXPECT_FLOAT_EQ(turret.y, 1000);
	EXPECT_FLOAT_EQ(turret.vx, 0);
	EXPECT_FLOAT_EQ(turret.vy, 2);
	// With the turret fixed, the ball takes the setback to 950 + 60 = 1010, the same 60 px contact
	// distance as in the strike rows. Its velocity reverses from -50 to 50.
	EXPECT_FLOAT_EQ(b->x, 1010) << "the ball is set back instead";
	EXPECT_NEAR(b->vx, 50, 0.01f) << "and bounces";
	ASSERT_EQ(turret.hits.size(), 1u);
	EXPECT_EQ(turret.hits[0].first, 30);
	EXPECT_EQ(turret.killer, b->owner);
}

TEST_F(BallAndChain, SparksOfAStrikeAreFewAndFade)
{
	for (int detail : {1, 2}) {
		// The spark count depends on env.detail. Over 60 seeds, detail 1 shows exactly the counts
		// 1 to 3 and detail 2 exactly 1 to 5.
		env.detail = detail;
		std::set<int> counts;
		for (unsigned seed = 1; seed <= 60; ++seed) {
			// Seeding each run makes each strike draw a different but repeatable spark count.
			std::srand(seed);
			// The pixies list is emptied first, so its size counts only this strike's sparks.
			env.pixies->free();
			std::unique_ptr<BallChainBall> b = ball(-50);
			StruckFighter target(950, 1000);
			b->checkCollision(&target);
			counts.insert(env.pixies->size());
			for (const Pixy& p : *env.pixies) {
				EXPECT_FALSE(p.immortal);
				EXPECT_EQ(p.lifetime, 2500);
			}
		}
		// Set equality demands that every count in the range turns up in the 60 runs and none
		// outside it.
		std::set<int> want = detail == 2 ? std::set<int>{1, 2, 3, 4, 5} : std::set<int>{1, 2, 3};
		EXPECT_EQ(counts, want) << "detail " << detail;
	}
}

TEST_F(BallAndChain, RepelPushesTheShipsOwnBall)
{
	EnergyFighter* ship = fighter(500, 500, 100);
	std::unique_ptr<BallChain> s = chain();
	s->buttonDown(ship, nullptr);
	// The ball is moved 100 px to the ship's right, so a push away from the ship points along +x.
	s->ball->x = 600;
	// A Repel strength of 1000 over the ball's mass of 100 gives the 10 checked below.
	std::unique_ptr<Special> repel = special("Repel", 1000, 300, 1);
	repel->buttonDown(ship, nullptr);
	EXPECT_FLOAT_EQ(s->ball->vx, 10) << "strength over the ball's mass, away from the ship";
}

} // namespace
