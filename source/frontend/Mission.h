#ifndef BRANTORA_FRONTEND_MISSION_H
#define BRANTORA_FRONTEND_MISSION_H

#include <string>

// One mission of a campaign: what the battle set-up needs to build its world.
// A plain value, copied into the battle state when the player picks it.
class Mission {
public:
	// Path of the battle map file that the map loader reads.
	std::string file;
	// Component tier of the map's computer-piloted ships and turrets.
	int cpuTier = 0;
	// Component tier of the map's drones.
	int droneTier = 0;
};

#endif
