#ifndef BRANTORA_COMPONENTS_RADARDEF_H
#define BRANTORA_COMPONENTS_RADARDEF_H

#include <SDL.h>

#include "components/ComponentDef.h"
#include "components/CrossHairs.h"
#include "components/Upgradable.h"

// The definition of a radar: range, energy use, scan rate, what its display
// shows, and the style, colour and lead of its cross-hair. Filled field by
// field by its reader.
struct RadarDef : ComponentDef {
	Upgradable<int> range;
	Upgradable<float> energyUsage, scanRate;
	bool projectiles = false, missiles = false, mines = false, obstacles = false;
	Uint32 crossColor = 0;
	Upgradable<float> precision;
	CrossFn crossFn = nullptr;
};

#endif
