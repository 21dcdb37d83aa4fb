#ifndef BRANTORA_TESTS_MISSIONRECORD_H
#define BRANTORA_TESTS_MISSIONRECORD_H

#include "BalanceBattle.h"

#include "battle/Mission.h"

#include <string>
#include <vector>

// The battles of one mission and the figures of its row in the table.
struct MissionRecord {
	Mission mission;
	std::vector<BattleOutcome> battles;

	double winShare() const;
	double touchedShare() const;
	// Medians over all its battles.
	double medianSeconds() const;
	double medianHullLeft() const;
	// The battle time of the earliest loss; BalanceTimeLimit without one.
	float earliestLoss() const;
	// The mission's steps as the table shows them: "1" or "1-2".
	std::string steps() const;
};

// The battles' results as a line of text, and back; false when the text is
// not such a line.
std::string describeBattles(const std::vector<BattleOutcome>& battles);
bool readBattles(const std::string& text, std::vector<BattleOutcome>& battles);

// What the balance asks of one mission by its place in the campaign, one
// line per breach naming the mission (none when it keeps its band): the
// first mission (open at step 0) is won in at least 90 % of the battles, in
// 30 s to 3 min (the median), and touches the hull in most of them; every
// later one is won in 35 % to 85 %; no battle is lost in its first 20 s.
std::vector<std::string> bandBreaches(const MissionRecord& record);

// What the balance asks of the campaign, from the records of all its
// missions, one line per breach: the median win share of the missions open
// at a step falls from each step to the next, from step 1 on; every state
// that wins and losses reach (a mission of no wins is never won) offers a
// mission won in at least 35 % of the battles; and the ending is reached.
std::vector<std::string> curveBreaches(const std::vector<MissionRecord>& records);

// A fingerprint of what a mission's record depends on: the campaign file,
// the mission's map, both component files, this program and the number of
// seeds. Read in the game folder of the current directory.
std::string balanceKey(const Mission& mission, unsigned seeds);

// The header and one row per mission: id, name, steps, win share, median
// battle time, median hull left (in percent of the hull's maximum) and the
// share of battles that touched the hull.
std::string balanceTable(const std::vector<MissionRecord>& records);

#endif
