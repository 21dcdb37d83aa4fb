// Campaign files as the mission screen reads them (offeredMissions) for a new
// pilot, then again once every open mission is recorded as done. A file the
// screen turns away must leave the pilot as it was.
#include "FuzzSupport.h"

#include "battle/HumanPlayer.h"
#include "frontend/Campaign.h"
#include "frontend/MissionScreen.h"

namespace {

// What the campaign reader may change of a pilot.
struct Progress {
	std::string current;
	std::set<std::string> campaigns;
};

Progress progressOf(const HumanPlayer& player)
{
	Progress p{player.currentCampaign, {}};
	for (const auto& record : player.campaigns)
		p.campaigns.insert(record.first);
	return p;
}

void readCampaign(const std::string& path)
{
	HumanPlayer player("Pilot", 0);
	player.currentCampaign = "Before";
	const Progress before = progressOf(player);
	std::string problem;
	std::list<Mission> missions = offeredMissions(path, player, problem);
	if (!problem.empty()) {
		const Progress after = progressOf(player);
		if (after.current != before.current || after.campaigns != before.campaigns)
			fuzzFault("a campaign file that offers nothing changed the pilot: " + problem);
		return;
	}
	for (Mission& mission : missions) {
		if (!playerHasDoneMission(player, mission))
			completedMission(player, mission);
	}
	offeredMissions(path, player, problem);
}

} // namespace

const FuzzTarget fuzzTarget = {"fuzz-input.brc", readCampaign, nullptr};
