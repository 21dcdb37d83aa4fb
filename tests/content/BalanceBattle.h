#ifndef BRANTORA_TESTS_BALANCEBATTLE_H
#define BRANTORA_TESTS_BALANCEBATTLE_H

#include "battle/Mission.h"

#include <memory>

// How one battle of a mission ended for the stand-in pilot.
struct BattleOutcome {
	enum Kind { TimedOut = 0, Won = 1, Lost = 2 };
	int kind = TimedOut;
	// Battle time at the decision, or the time limit of the run.
	float seconds = 0;
	// What was left of the hull at the end, in percent of its maximum.
	float hullLeft = 0;
	// Whether the hull was ever below its maximum.
	bool hullTouched = false;
};

// A battle that nothing decides is called off after this much battle time.
const float BalanceTimeLimit = 360;

class BattleHarness;
class FightingObject;

// One battle of a mission in the game folder of the current directory (the
// game started): the map at the mission's tiers against a new pilot's ship,
// as shipSetup equips it after srand(seed), flown by a stand-in for the
// player, headless and on the fake clock of the battle harness.
class BalanceBattle {
public:
	BalanceBattle(const Mission& mission, unsigned seed);
	~BalanceBattle();
	BalanceBattle(const BalanceBattle&) = delete;
	BalanceBattle& operator=(const BalanceBattle&) = delete;

	// One frame and the end check: 0 while running, 1 won, 2 lost (also
	// when the map did not load).
	int frame();
	// As things stand: running (TimedOut) or decided.
	BattleOutcome outcome() const;
	FightingObject* playerShip() const { return ship; }

private:
	std::unique_ptr<BattleHarness> battle;
	bool built = false;
	FightingObject* ship = nullptr;
	float mostHP = 0;
	bool touched = false;
	int decided = 0;
};

// A balance battle of the mission from its first frame until the objectives
// decide or the time limit of the run is up.
BattleOutcome flyMission(const Mission& mission, unsigned seed);

#endif
