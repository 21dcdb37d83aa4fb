#ifndef BRANTORA_FRONTEND_MISSIONSCREEN_H
#define BRANTORA_FRONTEND_MISSIONSCREEN_H

#include "battle/Mission.h"

#include <SDL.h>

#include <list>
#include <string>

class HumanPlayer;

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
// The rectangle of a button into which its mission's description is
// wrapped: below the name, indented by 20 and ending with the button. (The
// description's lines all start at its left edge.)
SDL_Rect missionDescriptionRect(const SDL_Rect& button);

// The missions of the campaign file that the mission screen offers the
// pilot. The campaign the file holds becomes the pilot's current one. A file
// that does not read or is damaged offers none: problem then says why, the
// file named, and the pilot is left as it was; otherwise problem is empty.
std::list<Mission> offeredMissions(const std::string& file, HumanPlayer& player, std::string& problem);

// The mission screen of human player 0: one button per mission open to the
// pilot; a click plays the mission through (scenes, battle, results, the
// campaign update and the profile save). A campaign file that offers no
// missions because it is damaged, or a save that fails, is told to the pilot
// in a popup. True after a mission was played, false when the pilot left
// with the escape button.
bool goToMissions();

#endif
