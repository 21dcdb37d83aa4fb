#ifndef BRANTORA_TESTS_CONTENTLINT_H
#define BRANTORA_TESTS_CONTENTLINT_H

#include <string>
#include <vector>

// The rules the shipped content keeps: battle maps, the campaign file and the
// dialog scenes of the game folder in the current directory. Each check
// returns one line per problem, naming the file; none when all is well. The
// campaign, scene and font checks need the game started (fonts, factories,
// video); the map checks read only the files.
namespace ContentLint {

const char* const CampaignFile = "maps/Campaign1.brc";

// The battle maps in maps/ (every file but the campaign), sorted.
std::vector<std::string> mapFiles();

// Sizes, player, starting area, teams, ids, targets, objective trees, the
// pictures named, the maps against the campaign's Level files, and the
// coverage of element kinds, jobs and objective spellings over all maps.
std::vector<std::string> checkMaps();

// What loading the map through the map loader printed or refused (the game
// started, a battle state ready): missing attributes, the loader's remarks.
std::vector<std::string> checkMapLoad(const std::string& file);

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
