#ifndef BRANTORA_TESTS_CONTENTLINT_H
#define BRANTORA_TESTS_CONTENTLINT_H

#include "battle/Mission.h"

#include <functional>
#include <list>
#include <set>
#include <string>
#include <vector>

// The rules the shipped content keeps: battle maps, the campaign file and the
// dialog scenes of the game folder in the current directory. Each check
// returns one line per problem, naming the file; none when all is well. The
// campaign, scene and font checks need the game started (fonts, factories,
// video); the map checks read only the files.
namespace ContentLint {

const char* const CampaignFile = "maps/Campaign1.brc";

// How far from the player's ship the HUD shows an arrow toward a fighter,
// in pixels: how far ahead a pilot finds the next opponent.
const float ArrowReach = 1000;

// The battle maps in maps/ (every file but the campaign), sorted.
std::vector<std::string> mapFiles();

// Sizes, player, starting area, teams, ids, targets, objective trees, the
// opponents a pilot finds by the HUD's arrows, the pictures named, the maps
// against the campaign's Level files, and the coverage of element kinds,
// jobs and objective spellings over all maps.
std::vector<std::string> checkMaps();

// What loading the map through the map loader printed or refused (the game
// started, a battle state ready): missing attributes, the loader's remarks.
std::vector<std::string> checkMapLoad(const std::string& file);

// Every mission of the campaign once, in file order, as the campaign reader
// offers it (its group's tiers applied).
std::vector<Mission> campaignMissions();

// A pilot's place in the campaign: the step and the ids of the missions done.
struct CampaignState {
	int step = 0;
	std::set<std::string> completed;
	bool operator<(const CampaignState& o) const;
};
std::string describe(const CampaignState& s);

// A state that wins and losses reach, and the missions offered there; none
// at the ending, a step past every mission's last.
struct ReachedState {
	CampaignState state;
	std::list<Mission> offered;
	bool ending;
};

// Every state reached from a new pilot's (step 0, nothing done), in the
// order found, where a mission may always be lost and may be won when
// `winnable` says so.
std::vector<ReachedState> reachableStates(const std::function<bool(const Mission&)>& winnable);

// The walk over every campaign state reachable by wins and losses, the tiers,
// the buttons' texts, the first mission, and every scene the campaign names.
std::vector<std::string> checkCampaign();

// One scene file: loading, sequences and jumps, characters and their
// pictures, variables, prompts, text fit, ends reachable.
std::vector<std::string> checkScene(const std::string& file);

// data/scene-pictures.txt lists exactly the character pictures of the scenes.
std::vector<std::string> checkScenePictureList();

}

#endif
