// Battle maps through levelSetup, for two human players in the mode that
// reads the map's teams and objectives; the battle is torn down after it.
#include "FuzzSupport.h"

#include "battle/Environment.h"
#include "support/BattleHarness.h"

namespace {

const int humans = 2;
const int tier = 1;

void readMap(const std::string& path)
{
	BattleHarness battle(1);
	battle.loadMap(path, humans, tier);
}

void mapMode()
{
	env.gameMode = 2;
}

} // namespace

const FuzzTarget fuzzTarget = {"fuzz-input.brm", readMap, mapMode};
