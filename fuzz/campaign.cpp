// Campaign files through getAvailableMissions for a new pilot, then again
// once every open mission is recorded as done.
#include "FuzzSupport.h"

#include "battle/HumanPlayer.h"
#include "frontend/Campaign.h"

#include <stdexcept>

namespace {

void readCampaign(const std::string& path)
{
	HumanPlayer player("Pilot", 0);
	try {
		std::string name;
		std::list<Mission> missions = getAvailableMissions(path, player, &name);
		for (Mission& mission : missions) {
			if (!playerHasDoneMission(player, mission))
				completedMission(player, mission);
		}
		getAvailableMissions(path, player);
	} catch (const std::runtime_error&) {
		// The reader's way of refusing a malformed file.
	}
}

} // namespace

const FuzzTarget fuzzTarget = {"fuzz-input.brc", readCampaign, nullptr};
