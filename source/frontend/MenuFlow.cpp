#include "frontend/MenuFlow.h"

#include "battle/Environment.h"
#include "battle/FrontEndServices.h"
#include "battle/HumanPlayer.h"
#include "frontend/BattleSetup.h"
#include "frontend/DialogRun.h"
#include "frontend/MenuState.h"
#include "frontend/MissionScreen.h"
#include "frontend/Notice.h"
#include "frontend/Popup.h"
#include "frontend/ProfileChooser.h"
#include "frontend/ProfileFile.h"
#include "frontend/TitleScreen.h"
#include "media/core/FrameHook.h"
#include "media/core/Video.h"
#include "media/draw/ImageHandler.h"
#include "media/input/TNInput.h"

#include <cstdio>
#include <cstdlib>

namespace {

const char* const keyboardHelp = "pics/keyboard-demo1.png";

// The picture of the keyboard controls on green, until any input or 10 s.
// A missing picture is fatal, as start-up's missing files are.
void showKeyboardHelp()
{
	SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 128, 0));
	SDL_Surface* picture = images.load(keyboardHelp);
	if (!picture) {
		std::printf("%s\n", SDL_GetError());
		std::exit(1);
	}
	SDL_Rect at = {Sint16(screen->w / 2 - picture->w / 2), Sint16(screen->h / 2 - picture->h / 2), 0, 0};
	SDL_BlitSurface(picture, nullptr, screen, &at);
	images.done(keyboardHelp);
	SDL_Flip(screen);
	frameHook("keyboard help", 0);
	TN::WaitPress(nullptr, 100, 10000, 500);
	SDL_Event event;
	while (SDL_PollEvent(&event)) {
	}
}

// The campaign's introduction, while nothing of it is done.
void playIntroIfNew(HumanPlayer& player)
{
	HumanPlayer::Campaign& record = player.campaigns[player.currentCampaign];
	if (record.completed.empty())
		doDialogScene(getCampaignIntro(player.currentCampaign), false);
}

} // namespace

int localSingle()
{
	env.gameMode = MODE_MAP_TEAMS;
	env.numPlayers = 1;
	while (chooseProfile()) {
		HumanPlayer& player = *env.players[0];
		playIntroIfNew(player);
		showKeyboardHelp();
		bool played = true;
		while (played) {
			// After a mission the mission screen has saved, and told of a
			// failure; the same failure again is not news.
			played = goToMissions();
			saveProfileTellingPlayer(env.players[0], SaveFailureNotice::PopupUnlessJustTold);
		}
	}
	return MENU_QUIT;
}

void redirectMenu()
{
	int state = MENU_TITLE;
	bool firstShowing = true;
	for (;;) {
		if (state == MENU_TITLE) {
			state = titleScreen(firstShowing);
			firstShowing = false;
		} else if (state == MENU_SINGLE_PLAYER)
			state = localSingle();
		else if (state == MENU_CLOSING)
			state = MENU_CLOSED;
		else
			return;
	}
}

void installFrontEnd()
{
	FrontEndServices services;
	services.menus = redirectMenu;
	services.popup = genPop;
	services.freeTeamData = freeTeamData;
	services.atStartUp = removeUnfinishedSaves;
	setFrontEndServices(services);
}
