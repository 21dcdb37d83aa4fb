// The ball and chain in the battle's passes: a ball taken in while a pass
// walks the junk, and a long run among junk, fighters and turrets.
#include "battle/ProjectilePass.h"
#include "battle/Simulation.h"
#include "components/BallAndChain.h"
#include "media/core/Helpers.h"
#include "media/core/Video.h"
#include "media/draw/DrawHelpers.h"
#include "weapons/MissileProjectiles.h"

#include "BattleBodies.h"
#include "FighterFixture.h"
#include "SpecialFighter.h"
#include "support/TestParts.h"

#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Real ships among the passes' lists and grids, with the effect lists of a battle.
class BallInThePasses : public FighterTest {
protected:
	void SetUp() override
	{
		FighterTest::SetUp();
		env.junk = new List<Junk*>();
		env.fighters = new List<FightingObject*>();
		env.grid = new Quadtree<FightingObject*>();
		env.grid->init(env.width, env.height, 100, 100, true);
		env.clock = 1000;
		setNearSearch(NearSearch::grid);
	}
	void TearDown() override
	{
		env.projectiles->free();
		env.fighters->free();
		delete env.fighters;
		env.fighters = nullptr;
		freeJunk();
		delete env.junk;
		env.junk = nullptr;
		delete env.spentJunk;
		env.spentJunk = nullptr;
		delete env.grid;
		env.grid = nullptr;
		setNearSearch(NearSearch::grid);
		FighterTest::TearDown();
	}

	// A ship in play with `hp` of hull and a ball and chain of `damage`, its ball let out at (bx, by).
	Ship* shipWithBall(float x, float y, int hp, float damage, float bx, float by)
	{
		Ship* ship = new Ship(100, nullptr, "Ship");
		ship->x = x;
		ship->y = y;
		ship->setHull(new Hull(hullDef(hp)));
		ship->setSpecial(new BallChain(specialDef("BallChain", damage, 0, 1, 1)));
		env.fighters->add(ship);
		env.grid->add(ship, x, y);
		ship->getSpecial()->buttonDown(ship, nullptr);
		BallChainBall* ball = ballOf(ship);
		ball->x = bx;
		ball->y = by;
		return ship;
	}
	// Lit pixels of the screen in the rectangle (clipped to the screen).
	static int litPixels(int x, int y, int w, int h)
	{
		SDL_LockSurface(screen);
		int lit = 0;
		for (int py = std::max(y, 0); py < std::min(y + h, (int)screen->h); ++py) {
			Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(screen->pixels) + py * screen->pitch);
			for (int px = std::max(x, 0); px < std::min(x + w, (int)screen->w); ++px)
				lit += (row[px] & 0xFFFFFF) != 0;
		}
		SDL_UnlockSurface(screen);
		return lit;
	}
	static BallChainBall* ballOf(Ship* ship) { return static_cast<BallChain*>(ship->getSpecial())->ball; }
	Junk* rock(float x, float y)
	{
		Junk* j = new Junk((int)x, (int)y, -1, 0, 0, 10, 20, 1000, nullptr, 0x808080);
		env.junk->add(j);
		return j;
	}
};

TEST_F(BallInThePasses, ARocketBlastOnTheBallDisablesItsOwner)
{
	for (NearSearch how : {NearSearch::grid, NearSearch::walk}) {
		setNearSearch(how);
		env.projectiles->free();
		env.fighters->free();
		freeJunk();
		env.grid->clear();

		Ship* shooter = new Ship(100, nullptr, "Shooter");
		shooter->x = 100;
		shooter->y = 100;
		env.fighters->add(shooter);
		env.grid->add(shooter, 100, 100);
		Ship* owner = shipWithBall(1000, 1000, 5, 30, 1100, 1000);
		// Junk after the ball within the rocket's reach, and a second rocket that
		// comes where the ball was.
		Junk* after = rock(1120, 1010);
		for (int k = 0; k < 2; ++k) {
			BlueRocketProj* rocket = new BlueRocketProj(1100, 1000, 0, 0, 0, shooter, nullptr, 200, 500, 0);
			rocket->radius = 30;
			env.projectiles->add(rocket);
		}
		compProjectiles();

		EXPECT_FALSE(owner->isActive()) << "the blast disabled the ball's ship";
		EXPECT_EQ(ballOf(owner), nullptr);
		ASSERT_EQ(env.junk->size(), 1);
		EXPECT_EQ((*env.junk)[0], after);
	}
}

TEST_F(BallInThePasses, AStrikeDisablesAShipWhoseOwnBallIsOut)
{
	// The first ship's ball strikes the second, whose ball lies later in the
	// junk near it.
	Ship* striker = shipWithBall(400, 1000, 100, 40, 1000, 1000);
	ballOf(striker)->vx = 80;
	Ship* struck = shipWithBall(1030, 1000, 1, 40, 1060, 1030);
	rock(1040, 1050);
	detectShipCollisions(env.pixies);

	EXPECT_FALSE(struck->isActive());
	EXPECT_EQ(struck->killer, striker);
	EXPECT_EQ(ballOf(struck), nullptr);
	EXPECT_EQ(env.junk->size(), 2);
	EXPECT_NE(ballOf(striker), nullptr);
}

TEST_F(BallInThePasses, TheChainAndTheBallAreDrawnInTheViewOfTheFollowedShip)
{
	Ship* ship = shipWithBall(1000, 1000, 100, 30, 1150, 1000);
	BallChain* chain = static_cast<BallChain*>(ship->getSpecial());
	for (int i = 0; i < 20; ++i)
		chain->ball->comp();
	env.camX[0] = 700;
	env.camY[0] = 800;
	const BallChainBall& b = *chain->ball;
	// Where the unturned pictures' corners go, with room for the turn.
	SDL_Surface* ballPic = image[2];
	SDL_Surface* linkPic = image[3];
	const int bw = ballPic->w * 3 / 2, bh = ballPic->h * 3 / 2;
	const int bx = (int)b.x - ballPic->w / 2 - 700, by = (int)b.y - ballPic->h / 2 - 800;
	const BallChainChain& l = b.links[4];
	const int lw = linkPic->w * 3 / 2, lh = linkPic->h * 3 / 2;
	const int lx = (int)std::fmin(l.startX, l.endX) - 700, ly = (int)std::fmin(l.startY, l.endY) - 800;

	chain->draw(ship, 0);
	EXPECT_EQ(litPixels(0, 0, 800, 480), 0) << "no view follows a ship: nothing is drawn";
	env.playerShips = new FightingObject* [1] { ship };
	chain->draw(ship, 0);
	EXPECT_GT(litPixels(bx, by, bw, bh), 0) << "the ball";
	EXPECT_GT(litPixels(lx, ly, lw, lh), 0) << "a link";

	QLO_Fill(screen, 0);
	chain->active = false;
	chain->draw(ship, 0);
	EXPECT_EQ(litPixels(0, 0, 800, 480), 0) << "an inactive ability draws nothing";
}

class BallAndChainRun : public BattleWorld {};

TEST_F(BallAndChainRun, PressedOnAScheduleAmongJunkFightersAndTurrets)
{
	setWorld(1200, 900);
	makeGrid();
	std::srand(22);
	std::vector<SpecialFighter*> carriers;
	for (int k = 0; k < 4; ++k) {
		// Energy 60 a second against 30 of recharge: the ball also goes in by itself.
		Special* s = makeSpecial(specialDef("BallChain", 30, 0, 60, 1));
		ASSERT_TRUE(s);
		float x = randf(0, 1200), y = randf(0, 900);
		SpecialFighter* f = new SpecialFighter(x, y, randf(-80, 80), randf(-80, 80), s);
		env.fighters->add(f);
		env.grid->add(f, x, y);
		carriers.push_back(f);
	}
	for (int i = 0; i < 16; ++i)
		fighter(randf(0, 1200), randf(0, 900), randf(-100, 100), randf(-100, 100));
	for (int i = 0; i < 8; ++i) {
		TestFighter* turret = fighter(randf(0, 1200), randf(0, 900));
		turret->kind = KIND_TURRET;
		turret->immovable = true;
		turret->hp = 1 << 30;
	}
	for (int i = 0; i < 30; ++i)
		junk(randf(0, 1200), randf(0, 900), randf(-50, 50), randf(-50, 50), randf(8, 40), randf(1, 30), 400);
	for (SpecialFighter* f : carriers)
		f->special->reset(f);

	int presses = 0, mostPixies = 0;
	for (int frame = 0; frame < 3000; ++frame) {
		env.clock += 20;
		for (size_t k = 0; k < carriers.size(); ++k) {
			if (frame % (35 + 11 * (int)k) == 0) {
				carriers[k]->special->buttonDown(carriers[k], nullptr);
				++presses;
			}
		}
		stepWorldPasses();
		mostPixies = std::max(mostPixies, env.pixies->size());
	}
	EXPECT_GT(presses, 100);
	size_t strikes = 0;
	walkList(env.fighters, [&strikes](FightingObject* f) { strikes += static_cast<TestFighter*>(f)->hits.size(); });
	EXPECT_GT(strikes, 40u) << "only the balls strike fighters here";
	for (SpecialFighter* f : carriers)
		f->special->end(f);
	walkList(env.junk, [](Junk* j) { EXPECT_EQ(dynamic_cast<BallChainBall*>(j), nullptr); });
	walkList(env.fighters, [](FightingObject* f) { EXPECT_TRUE(std::isfinite(f->x) && std::isfinite(f->vx)); });
	EXPECT_LT(mostPixies, 3000);
	// Every spark and speck of debris fades within 2500 ms.
	for (int frame = 0; frame < 130; ++frame) {
		env.clock += 20;
		compPixys();
	}
	EXPECT_EQ(env.pixies->size(), 0);
}

} // namespace
