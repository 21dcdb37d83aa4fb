/*
 * Runs the mission screen. offeredMissions reads the campaign file and may switch the pilot to the
 * campaign it holds, layOutButtons gives each offered mission a rectangle, and a paced frame loop
 * draws the buttons and reads clicks until a button is hit or escape is pressed. A chosen mission
 * goes to playMission, which copies it into the battle state, runs the scenes and the battle,
 * moves the campaign step and saves the profile.
 */
#include "frontend/MissionScreen.h"

#include "battle/Environment.h"
#include "battle/HumanPlayer.h"
#include "frontend/BattleSetup.h"
#include "frontend/Campaign.h"
#include "frontend/DialogRun.h"
#include "frontend/Notice.h"
#include "media/core/FTimer.h"
#include "media/core/FrameHook.h"
#include "media/core/Helpers.h"
#include "media/core/Video.h"
#include "media/draw/DrawHelpers.h"
#include "media/draw/Quillo.h"
#include "media/input/GameButtons.h"
#include "media/text/Fonts.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <list>
#include <vector>

const char* const missionCampaignFile = "maps/Campaign1.brc";

SDL_Rect missionButtonRect(int index)
{
	// Buttons stack down the screen 120 apart and 100 high, leaving a 20-pixel gap: index 0 spans
	// y 110 to 210, and index 2 starts at 350.
	const int buttonX = 140, buttonTop = 110, buttonStep = 120, buttonW = 500, buttonH = 100;
	return {Sint16(buttonX), Sint16(buttonTop + buttonStep * index), Uint16(buttonW), Uint16(buttonH)};
}

SDL_Rect missionDescriptionRect(const SDL_Rect& button)
{
	const int indent = 20, below = 25;
	// For a button at {140, 110, 500, 100} this gives {160, 135, 480, 75}.
	return {Sint16(button.x + indent), Sint16(button.y + below), Uint16(button.w - indent), Uint16(button.h - below)};
}

namespace {

std::vector<MissionButton> layOutButtons(const std::list<Mission>& missions)
{
	std::vector<MissionButton> buttons;
	for (const Mission& mission : missions)
		buttons.emplace_back(mission, missionButtonRect(int(buttons.size())));
	return buttons;
}

void drawButtons(SDL_Surface* background, const std::vector<MissionButton>& buttons)
{
	SDL_FillRect(screen, nullptr, 0);
	if (background)
		SDL_BlitSurface(background, nullptr, screen, nullptr);
	for (const MissionButton& button : buttons) {
		const SDL_Rect& r = button.rect;
		// The rounded outline lies 5 pixels outside the button on every side.
		QLO_RectRound(screen, Sint16(r.x - 5), Sint16(r.y - 5), Sint16(r.x + r.w + 5), Sint16(r.y + r.h + 5), 5, 0);
		RS20Font.drawToSurface(r.x, r.y, button.mission.name.c_str());
		RS20Font.drawRect(missionDescriptionRect(r), "%s", button.mission.description.c_str());
	}
}

// What the pilot did this frame: -2 nothing yet, -1 escape, else the button.
int readChoice(const std::vector<MissionButton>& buttons)
{
	int choice = -2;
	SDL_Event event;
	while (SDL_PollEvent(&event)) {
		if (event.type == SDL_QUIT)
			std::exit(0);
		// Escape returns at once and leaves the frame's remaining events in the queue for the next
		// poll.
		if (escapeButton.checkDown(event))
			return -1;
		// Only the first click of a frame that hits a button counts; later clicks in the same poll
		// are read and dropped.
		if (event.type == SDL_MOUSEBUTTONDOWN && choice == -2) {
			for (size_t i = 0; i < buttons.size(); ++i)
				if (inRect(event.button.x, event.button.y, buttons[i].rect)) {
					choice = int(i);
					break;
				}
		}
	}
	return choice;
}

// The campaign the file holds becomes the pilot's current one, so that the
// step that opens its missions is also the step a battle moves.
void followFileCampaign(HumanPlayer& player, const std::string& fileCampaign)
{
	if (fileCampaign.empty() || fileCampaign == player.currentCampaign)
		return;
	std::printf("The campaign file holds \"%s\", not the pilot's current campaign \"%s\"; playing \"%s\".\n",
		fileCampaign.c_str(), player.currentCampaign.c_str(), fileCampaign.c_str());
	player.currentCampaign = fileCampaign;
}

void playMission(HumanPlayer& player, int& step, const Mission& chosen)
{
	env.mission = chosen;
	Mission& mission = env.mission;
	doDialogScene(mission.dialog_before, false);
	restartMusic(1);
	const bool won = startGame(env.players, 1, 0);
	bool stepGrew = false;
	if (won) {
		// A win whose increase is 0 or less plays no step scene. For example, step 3 with an
		// increase of 2 becomes 5, and the scene keyed 5, if there is one, follows the
		// after-mission scene.
		stepGrew = mission.step_increase > 0;
		step += mission.step_increase;
		completedMission(player, mission);
	} else {
		step -= mission.step_decrease;
		// On a loss the mission is recorded as completed only when hide_on_failure is set.
		if (mission.hide_on_failure)
			completedMission(player, mission);
	}
	// The save falls between the battle and the after-mission scene; a failure is shown in a
	// popup.
	saveProfileTellingPlayer(&player);
	doDialogScene(mission.dialog_after, won);
	if (stepGrew) {
		const auto& dialogs = player.campaigns[player.currentCampaign].dialogs;
		auto scene = dialogs.find(step);
		if (scene != dialogs.end())
			doDialogScene(scene->second, true);
	}
	restartMusic(1);
}

} // namespace

std::list<Mission> offeredMissions(const std::string& file, HumanPlayer& player, std::string& problem)
{
	CampaignReading reading;
	std::list<Mission> missions;
	try {
		missions = getAvailableMissions(file, player, &reading);
	} catch (const std::exception& e) {
		problem = "Failed to load campaign: " + file + ": " + e.what();
		// The pilot is left untouched, because followFileCampaign is not reached.
		return {};
	}
	// A reading may report a problem and still yield missions; both are passed on.
	problem = reading.problem;
	followFileCampaign(player, reading.name);
	return missions;
}

bool goToMissions()
{
	HumanPlayer& player = *env.players[0];
	std::string problem;
	const std::list<Mission> missions = offeredMissions(missionCampaignFile, player, problem);
	if (!problem.empty())
		tellPlayer(problem + "\nNo missions can be offered.");
	// The step is taken after offeredMissions, which may have switched the current campaign, so
	// the step belongs to the file's campaign.
	int& step = player.campaigns[player.currentCampaign].step;
	std::printf("Step: %d\n", step);
	for (const Mission& mission : missions)
		std::printf("Mission: %s\n", mission.name.c_str());
	const std::vector<MissionButton> buttons = layOutButtons(missions);
	SDL_Surface* background = QLO_DisplayFormat(IMG_Load("pics/Menu/Mission_Select_BG.png"));

	int choice = -2;
	// Each pass is one frame paced by the timer. The loop ends when readChoice gives anything but
	// -2, and escape leaves before a frame is drawn.
	for (int frame = 0; choice == -2; ++frame) {
		timer.start();
		frameHook("missions", frame);
		choice = readChoice(buttons);
		if (choice == -1)
			break;
		drawButtons(background, buttons);
		SDL_Flip(screen);
		timer.stop();
		timer.delay();
	}
	QLO_Free(background);
	// -1 comes from escape, and the screen then returns false without playing.
	if (choice < 0)
		return false;
	playMission(player, step, buttons[size_t(choice)].mission);
	return true;
}
