#include "battle/Environment.h"

#include "support/FakeTicks.h"

#include <gtest/gtest.h>

namespace {

class BattleState : public ::testing::Test {
protected:
	void SetUp() override { initBattleState(); }
	void TearDown() override { releaseBattleState(); }
};

template <class T>
void expectEmpty(List<T>* list, const char* name)
{
	ASSERT_NE(list, nullptr) << name;
	EXPECT_EQ(list->size(), 0) << name;
}

} // namespace

TEST_F(BattleState, FilledAsStartUpLeavesIt)
{
	expectEmpty(env.objectives, "objectives");
	expectEmpty(env.allFighters, "allFighters");
	expectEmpty(env.computers, "computers");
	expectEmpty(env.cpuFighters, "cpuFighters");
	expectEmpty(env.walls, "walls");
	expectEmpty(env.animations, "animations");
	expectEmpty(env.messages, "messages");
	expectEmpty(env.distressPoints, "distressPoints");
	expectEmpty(env.powerups, "powerups");
	expectEmpty(env.bgObjects, "bgObjects");
	expectEmpty(env.projectiles, "projectiles");
	ASSERT_NE(env.players, nullptr);
	for (int i = 0; i < 4; ++i)
		EXPECT_EQ(env.players[i], nullptr) << "player slot " << i;
	ASSERT_NE(env.views, nullptr);
	ASSERT_NE(env.camX, nullptr);
	ASSERT_NE(env.camY, nullptr);
	EXPECT_EQ(env.numPlayers, 0);
	EXPECT_EQ(env.gameMode, 2);
	EXPECT_EQ(env.detail, 2);
	EXPECT_EQ(env.lastDraw, 0);
	EXPECT_EQ(env.drawInterval, 30);
	EXPECT_FALSE(env.fadeEscapePods);
	// Only a battle makes these.
	EXPECT_EQ(env.pixies, nullptr);
	EXPECT_EQ(env.effects, nullptr);
	EXPECT_EQ(env.playerShips, nullptr);
	EXPECT_EQ(env.teamFighters, nullptr);
	EXPECT_EQ(env.grid, nullptr);
	EXPECT_EQ(env.junk, nullptr);
	EXPECT_EQ(env.fighters, nullptr);
}

TEST_F(BattleState, EveryLongLivedListIsItsOwn)
{
	const void* lists[] = {env.objectives, env.allFighters, env.computers, env.cpuFighters, env.walls, env.animations,
		env.messages, env.distressPoints, env.powerups, env.bgObjects, env.projectiles};
	for (const void* a : lists) {
		int same = 0;
		for (const void* b : lists)
			same += a == b;
		EXPECT_EQ(same, 1);
	}
}

TEST(BattleClock, FramesFollowTheTickSource)
{
	FakeTicks ticks(1000);
	setEnvTimer();
	EXPECT_EQ(env.clock, 1000);
	EXPECT_EQ(env.startTime, 1000);

	// Two frames within the same millisecond: nothing moves.
	envTimer();
	EXPECT_EQ(env.frameMs, 0u);
	EXPECT_EQ(env.dt, 0.0f);
	EXPECT_EQ(env.clock, 1000);

	struct Step {
		Uint32 advance;
		float dt;
	} steps[] = {{20, 0.02f}, {1, 0.001f}, {250, 0.25f}};
	double expected = 1000;
	for (const Step& s : steps) {
		ticks.advance(s.advance);
		envTimer();
		expected += s.advance;
		EXPECT_EQ(env.frameMs, s.advance);
		EXPECT_FLOAT_EQ(env.dt, s.dt);
		EXPECT_EQ(env.clock, expected);
	}
	// The start time stays where the battle (re)started.
	EXPECT_EQ(env.startTime, 1000);
}

TEST(BattleClock, RestartAfterAPauseGivesAShortFrame)
{
	FakeTicks ticks(5000);
	setEnvTimer();
	ticks.advance(60000); // a long visit to the pause popup
	setEnvTimer();
	envTimer();
	EXPECT_EQ(env.frameMs, 0u);
	EXPECT_EQ(env.startTime, 65000);
	// A tick source that goes back gives an empty frame, not a huge one.
	ticks.set(100);
	envTimer();
	EXPECT_EQ(env.frameMs, 0u);
}

TEST(BattleClock, KeepsWholeMillisecondsAfterManyHours)
{
	// Past 2^24 ms (4.7 hours) a float clock could no longer take single
	// milliseconds; the battle clock must, up to the end of the tick range.
	const Uint32 starts[] = {16777216u + 1, 5u * 3600 * 1000 + 1, 40u * 24 * 3600 * 1000 + 7};
	for (Uint32 start : starts) {
		FakeTicks ticks(start);
		setEnvTimer();
		for (int frame = 0; frame < 3; ++frame) {
			ticks.advance(1);
			envTimer();
			EXPECT_EQ(env.frameMs, 1u) << "start " << start;
		}
		EXPECT_EQ(env.clock, (double)start + 3) << "start " << start;
	}
}
