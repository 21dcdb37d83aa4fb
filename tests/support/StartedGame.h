#ifndef BRANTORA_TESTS_STARTEDGAME_H
#define BRANTORA_TESTS_STARTEDGAME_H

#include "media/core/FTimer.h"
#include "media/core/FrameHook.h"
#include "support/BattleHarness.h"
#include "support/GameCopy.h"

#include <gtest/gtest.h>

#include <memory>

// Whole battles in a copy of the game folder with the game started, every
// frame's wait slept whole on the fake clocks; the game is stopped and the
// copy removed after each test.
class StartedGame : public ::testing::Test {
protected:
	void SetUp() override
	{
		copy = std::make_unique<GameCopy>();
		ASSERT_TRUE(copy->ok());
		ASSERT_TRUE(BattleHarness::startGame());
		started = true;
		timer.granularity = 1;
	}
	void TearDown() override
	{
		setFrameHook(nullptr);
		if (started)
			BattleHarness::stopGame();
		copy.reset();
	}

	std::unique_ptr<GameCopy> copy;
	bool started = false;
};

#endif
