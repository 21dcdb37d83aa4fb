/*
 * Fills the shared battle state before each test and releases it after, on a 3000x2000 world with
 * one 800x480 view.
 */
#include "support/BattleStateFixture.h"

#include "battle/Environment.h"

void BattleStateTest::SetUp()
{
	initBattleState();
	setWorld(3000, 2000);
	env.views[0] = {0, 0, 800, 480};
	env.numPlayers = 1;
}

void BattleStateTest::TearDown()
{
	releaseBattleState();
}

void BattleStateTest::setWorld(int width, int height)
{
	env.width = width;
	env.height = height;
	// Integer halves, so a width of 3001 gives 1500.
	env.halfWidth = width / 2;
	env.halfHeight = height / 2;
}
