// Cross-hair styles: numbers, names and the bit test of the target box.
#include "components/CrossHairs.h"

#include <gtest/gtest.h>

TEST(CrossHairs, NumbersFunctionsAndNames)
{
	struct Case {
		int number;
		CrossFn fn;
		int back;
		const char* name;
	} cases[] = {
		{0, filledSquareCross, 0, "Square"},
		{1, circleCross, 1, "Circle"},
		{2, filledCircleCross, 2, "Filled Circle"},
		{3, nullptr, -1, "Something"},
		{-1, nullptr, -1, "Something"},
		{1000, nullptr, -1, "Something"},
	};
	for(const Case& c : cases) {
		EXPECT_EQ(getCrossFn(c.number), c.fn) << c.number;
		EXPECT_EQ(getCrossNum(getCrossFn(c.number)), c.back) << c.number;
		EXPECT_STREQ(getCrossName(getCrossFn(c.number)), c.name) << c.number;
	}
}

TEST(CrossHairs, HasFlagNeedsEveryBit)
{
	struct Case {
		unsigned value, flags;
		bool expected;
	} cases[] = {
		{125, 8, true}, {125, 2, false}, {125, 0, true}, {0, 0, true}, {125, 1 + 4 + 64, true}, {125, 3, false},
	};
	for(const Case& c : cases)
		EXPECT_EQ(hasFlag(c.value, c.flags), c.expected) << c.value << " & " << c.flags;
}
