// Battle maps through levelSetup, for two human players in the mode that
// reads the map's teams and objectives; a map that loads runs two frames of
// its battle, drawn, and the battle is torn down after it.
#include "FuzzSupport.h"

#include "battle/Environment.h"
#include "support/BattleHarness.h"

namespace {

const int humans = 2;
const int tier = 1;
const int frames = 2;

void readMap(const std::string& path)
{
	BattleHarness battle(1);
	if (battle.loadMap(path, humans, tier))
		battle.run(frames, true);
}

void mapMode()
{
	env.gameMode = 2;
}

} // namespace

const FuzzTarget fuzzTarget = {"fuzz-input.brm", readMap, mapMode};
