#ifndef BRANTORA_TESTS_BATTLESTATEFIXTURE_H
#define BRANTORA_TESTS_BATTLESTATEFIXTURE_H

#include <gtest/gtest.h>

// A test with the battle state filled as start-up fills it, on a world of
// the given size with view 0 covering the 800x480 screen and its camera at
// the origin. The battle state's lists and arrays are released afterwards.
class BattleStateTest : public ::testing::Test {
protected:
	void SetUp() override;
	void TearDown() override;
	// Sets the world size and its halves.
	void setWorld(int width, int height);
};

#endif
