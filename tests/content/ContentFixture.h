#ifndef BRANTORA_TESTS_CONTENTFIXTURE_H
#define BRANTORA_TESTS_CONTENTFIXTURE_H

#include "support/BattleHarness.h"
#include "support/GameCopy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unistd.h>

// The game started in the assembled game folder, read in place; or, for a
// test that spoils a file, in a fresh copy of it.
class ContentTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		char here[4096];
		ASSERT_NE(getcwd(here, sizeof here), nullptr);
		previous = here;
		ASSERT_EQ(chdir(BRANTORA_GAME_DIR), 0) << "no game folder at " << BRANTORA_GAME_DIR;
		ASSERT_TRUE(BattleHarness::startGame());
	}
	void TearDown() override
	{
		BattleHarness::stopGame();
		copy.reset();
		ASSERT_EQ(chdir(previous.c_str()), 0);
	}

	// Works in a copy of the game folder from now on.
	void useCopy()
	{
		copy = std::make_unique<GameCopy>();
		ASSERT_TRUE(copy->ok());
	}

	std::unique_ptr<GameCopy> copy;
	std::string previous;
};

#endif
