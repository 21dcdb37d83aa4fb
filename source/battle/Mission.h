#ifndef BRANTORA_BATTLE_MISSION_H
#define BRANTORA_BATTLE_MISSION_H

#include <string>

// One mission of a campaign: its title and texts, the battle map it is
// fought on, the campaign steps at which it is open and how it moves the
// player's step, the component tiers of the map's enemies and the dialog
// scenes around it. A plain value: the campaign reader of the front end
// makes them, the mission screen copies the one picked into the battle
// state (env.mission), and the map loader reads its map file and tiers.
class Mission {
public:
	// Title shown on the mission button.
	std::string name;
	// Path of the battle map file that the map loader reads.
	std::string file;
	// Name of the campaign the mission was read from.
	std::string campaign;
	// Key of the player's set of completed missions.
	std::string id;
	std::string summary;
	// Shown on the mission button.
	std::string description;
	// The campaign steps at which the mission is open.
	int min_step = 0;
	int max_step = 0;
	// Added to the player's step after a victory / taken from it after a defeat.
	int step_increase = 1;
	int step_decrease = 0;
	int reward = 0;
	bool free_repair = false;
	// A defeat also records the mission as done.
	bool hide_on_failure = false;
	// Component tier of the map's computer-piloted ships and turrets.
	int cpuTier = 0;
	// Component tier of the map's drones.
	int droneTier = 0;
	// Dialog scenes played before and after the battle; empty for none.
	std::string dialog_before;
	std::string dialog_after;
};

#endif
