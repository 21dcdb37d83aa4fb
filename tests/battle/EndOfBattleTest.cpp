/*
 * Tests checkEndGame, which returns 0 while the battle runs on, 1 for a win, 2 for a loss and -1
 * once a battle is already decided. It also tests lockObjectives, which freezes each player's
 * objective tree. Each row builds HumanPlayers with TargetFighter ships and FixedObjectives, plus
 * optional team 1 computer fighters, then checks the result and whether every objective was
 * locked.
 */
#include "battle/BattleLoop.h"
#include "battle/HumanPlayer.h"

#include "ObjectiveFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using objectivetest::FixedObjective;
using objectivetest::ObjectiveTest;
using objectivetest::TargetFighter;

// Human players in env.players, each with a fighter in env.allFighters and
// an objective tree that gives a set answer.
class EndOfBattle : public ObjectiveTest {
protected:
	// Team, hull points, and the answer the player's FixedObjective gives: 0 open, 1 complete, 2
	// failed, as the row names show.
	struct Human {
		int team;
		int hp;
		int objective;
	};

	// Player slots are deleted and cleared here, and with them the ships they own. This lets
	// DecisionTable call TearDown and SetUp between rows.
	void TearDown() override
	{
		for (int i = 0; i < 4; ++i) {
			delete env.players[i];
			env.players[i] = nullptr;
		}
		env.objectives->free();
		ObjectiveTest::TearDown();
	}

	// The players, then the computer fighters of the given hit points.
	void battle(const std::vector<Human>& humans, const std::vector<int>& others = {})
	{
		env.numPlayers = int(humans.size());
		for (size_t i = 0; i < humans.size(); ++i) {
			HumanPlayer* player = new HumanPlayer("p" + std::to_string(i), 0);
			// The player owns its ship.
			TargetFighter* ship = new TargetFighter(humans[i].team, humans[i].hp, KIND_SHIP, int(i) + 1);
			player->object = ship;
			env.players[i] = player;
			env.allFighters->add(ship);
			FixedObjective* goal = new FixedObjective(humans[i].objective);
			goals.push_back(goal);
			env.objectives->add(goal);
		}
		// The computer fighters join team 1 with the given hit points.
		for (int hp : others)
			addFighter(1, hp);
	}

	bool allLocked() const
	{
		for (FixedObjective* goal : goals) {
			if (!goal->locked)
				return false;
		}
		return true;
	}

	std::vector<FixedObjective*> goals;
};

// For a team-0 player the rows expect a win once every other fighter has no hit points left. For
// other teams the objectives decide. One completed objective wins for everyone. The battle runs on
// while any living player's objectives are still open.
TEST_F(EndOfBattle, DecisionTable)
{
	struct Case {
		const char* what;
		std::vector<Human> humans;
		std::vector<int> others;
		int expected;
	};
	const std::vector<Case> cases = {
		{"no players loses at once", {}, {}, 2},
		{"team 0 alone among dead fighters wins", {{0, 50, 0}}, {0, -1000, -3}, 1},
		{"team 0 with a live fighter left runs on", {{0, 50, 0}}, {-1000, 1}, 0},
		{"team 0 dead loses", {{0, 0, 0}}, {}, 2},
		{"objectives complete win", {{2, 50, 1}}, {100}, 1},
		{"objectives open run on", {{2, 50, 0}}, {100}, 0},
		{"objectives failed lose", {{2, 50, 2}}, {100}, 2},
		{"a dead player with open objectives loses", {{2, -5, 0}}, {100}, 2},
		{"the first to complete wins for all", {{2, 50, 2}, {2, -5, 1}}, {100}, 1},
		{"one failed, one still fighting runs on", {{2, 50, 2}, {2, 50, 0}}, {100}, 0},
		{"all dead or failed lose", {{2, 50, 2}, {2, 0, 0}, {0, -1, 0}}, {100}, 2},
	};
	for (const Case& c : cases) {
		battle(c.humans, c.others);
		// Any decided result (1 or 2) must lock every objective; a battle that runs on locks none.
		EXPECT_EQ(checkEndGame(0), c.expected) << c.what;
		EXPECT_EQ(allLocked(), c.expected != 0) << c.what;
		// Resets the fixture by hand between rows, because one TEST_F builds many battles.
		TearDown();
		goals.clear();
		fighters.clear();
		SetUp();
	}
}

TEST_F(EndOfBattle, DecidedBattleIsNotDecidedAgain)
{
	battle({{2, 50, 1}});
	// A state of 1 or 2 means already decided. checkEndGame then returns -1 without looking at the
	// objectives, even though the objective is complete.
	for (int state : {1, 2})
		EXPECT_EQ(checkEndGame(state), -1);
	EXPECT_FALSE(goals[0]->locked);
}

TEST_F(EndOfBattle, LockFreezesEveryPlayersTree)
{
	battle({{2, 50, 0}, {2, 50, 0}});
	// After the lock, new answers must not reach isComplete or the end-of-battle check.
	lockObjectives();
	goals[0]->answer = 1;
	goals[1]->answer = 2;
	EXPECT_EQ(goals[0]->isComplete(), 0);
	EXPECT_EQ(goals[1]->isComplete(), 0);
	EXPECT_EQ(checkEndGame(0), 0);
}

} // namespace
