/*
 * Checks that each compComputers call steps every pilot in env.computers once, in list order, and
 * only the enabled ones run the sight scan.
 */
#include "battle/ComputerPass.h"

#include "PilotFixture.h"

#include <gtest/gtest.h>

using namespace pilottest;

TEST_F(PilotTest, EveryPilotStepsInListOrder)
{
	std::vector<std::string> journal;
	const char* names[] = {"second", "first", "third"};
	std::vector<std::unique_ptr<ComputerPlayer>> pilots;
	for (const char* name : names) {
		RecordingFighter& f = addFighter(0, 0);
		f.name = name;
		f.journal = &journal;
		pilots.emplace_back(new ComputerPlayer("brute"));
		pilots.back()->object = &f;
		env.computers->add(pilots.back().get());
	}
	// The disabled pilot still gets journal entries because its fighter is still called each
	// frame, but it never gains a target.
	pilots[1]->enabled = false;
	compComputers();
	compComputers();
	EXPECT_EQ(journal, (std::vector<std::string>{"second", "first", "third", "second", "first", "third"}));
	// Each stepped pilot ran its sight scan and found the next fighter.
	EXPECT_EQ(pilots[0]->target, fighters[1].get());
	EXPECT_EQ(pilots[1]->target, nullptr);
	env.computers->clear();
}
