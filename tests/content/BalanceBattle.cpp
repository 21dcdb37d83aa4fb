#include "BalanceBattle.h"
#include "StandInPilot.h"

#include "battle/BattleLoop.h"
#include "battle/ComputerPlayer.h"
#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/HumanPlayer.h"
#include "battle/Objective.h"
#include "components/Radar.h"
#include "support/BattleHarness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The result is clamped to 0..100, and a ship with no positive maximum reads as 0 instead of
// dividing by it.
float hullPercent(FightingObject* ship)
{
	const float most = fighterMaxHP(ship);
	if (most <= 0)
		return 0;
	return std::max(0.0f, std::min(100.0f, 100.0f * float(ship->getHP()) / most));
}

} // namespace

BalanceBattle::BalanceBattle(const Mission& mission, unsigned seed) : battle(new BattleHarness(seed))
{
	// The mission loader's printing is captured and then discarded.
	testing::internal::CaptureStdout();
	built = battle->loadMission(mission);
	testing::internal::GetCapturedStdout();
	if (!built)
		return;
	ship = battle->player(0)->object;
	mostHP = fighterMaxHP(ship);
	// The pilots run in their list's order; the stand-in runs first, where
	// the player's held controls would act.
	List<ComputerPlayer*> pilots;
	env.computers->reset();
	while (env.computers->ready())
		pilots.add(env.computers->iterate());
	env.computers->clear();
	env.computers->add(new StandInPilot(ship, (*env.objectives)[0]));
	for (pilots.reset(); pilots.ready();)
		env.computers->add(pilots.iterate());
	battle->loop();
}

BalanceBattle::~BalanceBattle() = default;

int BalanceBattle::frame()
{
	if (!built)
		return BattleOutcome::Lost;
	// Once the battle is decided, the result is returned without running more frames.
	if (decided > 0)
		return decided;
	battle->frame(false);
	// The player's radar steps in the HUD's drawing, which this run leaves
	// out.
	if (Radar* radar = ship->getRadar())
		radar->comp(ship);
	// touched stays true from the first frame the hull is below its starting maximum.
	if (float(ship->getHP()) < mostHP)
		touched = true;
	decided = checkEndGame(0);
	return decided;
}

BattleOutcome BalanceBattle::outcome() const
{
	BattleOutcome out;
	// A mission that failed to load reports Lost, with 0 seconds and 0 hull.
	out.kind = built ? decided : int(BattleOutcome::Lost);
	out.seconds = built ? battleTime() : 0;
	out.hullLeft = built ? hullPercent(ship) : 0;
	out.hullTouched = touched;
	return out;
}

BattleOutcome flyMission(const Mission& mission, unsigned seed)
{
	BalanceBattle battle(mission, seed);
	// The frame budget is 360 s * 1000 / FrameMs. The loop also stops at the first frame that
	// returns a decision.
	const int limit = int(BalanceTimeLimit * 1000) / BattleHarness::FrameMs;
	for (int f = 0; f < limit && battle.frame() <= 0; ++f) {
	}
	return battle.outcome();
}
