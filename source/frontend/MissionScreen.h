#ifndef BRANTORA_FRONTEND_MISSIONSCREEN_H
#define BRANTORA_FRONTEND_MISSIONSCREEN_H

#include "battle/Mission.h"

#include <SDL.h>

// One button of the mission screen: the mission it starts and where it lies.
class MissionButton {
public:
	MissionButton(const Mission& mission, const SDL_Rect& rect) : mission(mission), rect(rect) {}

	Mission mission;
	SDL_Rect rect;
};

// The campaign file the mission screen reads.
extern const char* const missionCampaignFile;

// Where the button of the index-th mission on offer lies.
SDL_Rect missionButtonRect(int index);

// The mission screen of human player 0: one button per mission open to the
// pilot; a click plays the mission through (scenes, battle, results, the
// campaign update and the profile save). True after a mission was played,
// false when the pilot left with the escape button.
bool goToMissions();

#endif
