#include "battle/Startup.h"

#include "battle/Environment.h"
#include "battle/FrontEndServices.h"
#include "battle/Hud.h"
#include "battle/HeldControls.h"
#include "battle/HumanPlayer.h"
#include "battle/Junk.h"
#include "media/audio/AXMixer.h"
#include "media/draw/DrawHelpers.h"
#include "media/core/FTimer.h"
#include "media/text/Fonts.h"
#include "media/input/GameButtons.h"
#include "media/audio/GameSound.h"
#include "media/draw/ImageHandler.h"
#include "media/draw/ImageTables.h"
#include "media/input/TNInput.h"
#include "media/core/Ticks.h"
#include "media/core/Video.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>

int mx = 0;
int my = 0;

namespace {

const int screenW = 800;
const int screenH = 480;
const int playerSlots = 4;
// How long each splash and the logo wait for a key (ms), and the stick
// deflection that counts as input.
const unsigned splashWait = 3000;
const unsigned logoWait = 2000;
const int axisThreshold = 100;

const char* const splashPath = "pics/splash_800.png";
const char* const sponsorPath = "pics/sponsor_800.png";
const char* const logoPath = "pics/Menu/Logo_Splash_Screen.png";
const char* const iconPath = "pics/icon.png";
const char* const arrowPath = "pics/arrow.png";

// The five fonts with their sheets, in loading order.
struct FontSheet {
	Typerra* font;
	const char* path;
};
const FontSheet fontSheets[] = {
	{&RS20Font, "pics/fonts/RedSystem20.bmp"},
	{&BC14Font, "pics/fonts/BlueComic14.png"},
	{&BKC14Font, "pics/fonts/BlackComic14.png"},
	{&RB14Font, "pics/fonts/RedBodoni14.png"},
	{&GS45Font, "pics/fonts/GoldSans45.png"},
};

const int fatal = 1;

void clearScreen()
{
	SDL_FillRect(screen, nullptr, SDL_MapRGB(RGB_getFormat(), 0, 0, 0));
}

void drawCentred(SDL_Surface* picture)
{
	QLO_Draw(picture, screen, (Sint16)(screen->w / 2 - picture->w / 2), (Sint16)(screen->h / 2 - picture->h / 2));
}

// Shows a splash picture until any input or the time-out; false (with the
// SDL error on its own line) when it cannot be read.
bool showSplash(const char* path)
{
	SDL_Surface* picture = IMG_Load(path);
	if (!picture) {
		std::puts(SDL_GetError());
		return false;
	}
	drawCentred(picture);
	SDL_Flip(screen);
	TN::WaitPress(nullptr, axisThreshold, splashWait, 0);
	SDL_FreeSurface(picture);
	return true;
}

void setIcon()
{
	SDL_Surface* icon = images.load(iconPath, nullptr);
	if (icon)
		SDL_WM_SetIcon(icon, nullptr);
	images.done(iconPath, 0);
}

void drainEvents()
{
	SDL_Event event;
	while (SDL_PollEvent(&event))
		;
}

// Reads both component definition files; false (with the reason on its own
// line) when one cannot be read.
bool loadComponentDefinitions()
{
	try {
		env.shipFactory.load("Components.brd");
		env.droneFactory.load("DroneComponents.brd");
	} catch (const std::exception& e) {
		std::printf("%s\n", e.what());
		return false;
	}
	return true;
}

// The players the profile chooser put in the slots, then the slots.
void deletePlayers()
{
	if (!env.players)
		return;
	for (int i = 0; i < playerSlots; ++i)
		delete env.players[i];
	delete[] env.players;
	env.players = nullptr;
}

} // namespace

void openAudio()
{
	AX::Aurelix& mixer = AX::Aurelix::instance();
	mixer.setBufferSize(512);
	mixer.setAudioRate(44100);
	if (!mixer.openMixer())
		std::puts("Failed to open mixer.");
	mixer.setNumChannels(16);
	loadSounds();
}

void loadFonts()
{
	for (const FontSheet& f : fontSheets)
		f.font->load(screen, images.load(f.path, nullptr));
}

bool startUpAfterLogo()
{
	EnableUnicode(true);
	openAudio();
	TTF_Init();
	images.done(logoPath, 0);
	images.load(arrowPath, nullptr);
	initBattleState();
	if (!loadComponentDefinitions())
		return false;
	if (!initImages())
		return false;
	if (frontEndServices().atStartUp)
		frontEndServices().atStartUp();
	keystates = SDL_GetKeyState(nullptr);
	timer.initDelay();
	timer.setFps(50);
	timer.setFont(&RS20Font);
	setU32_Format(U32_Format);
	if (music.size() > 1)
		playMusic(music[1]);
	return true;
}

void shutDown()
{
	TTF_Quit();
	releaseSounds();
	AX::Aurelix::instance().closeMixer();
	deletePlayers();
	// A font whose sheet went back draws nothing rather than freed pixels.
	for (const FontSheet& f : fontSheets) {
		images.done(f.path, 0);
		*f.font = Typerra();
	}
	images.done(arrowPath, 0);
	freeJunk();
	resetHudCaches();
	if (frontEndServices().freeTeamData)
		frontEndServices().freeTeamData();
	freeImages();
}

void EnableUnicode(bool on)
{
	SDL_EnableUNICODE(on ? 1 : 0);
}

int brantoraMain(int argc, char** argv)
{
	(void)argv;
	if (argc >= 2)
		return 0;
	env.screenW = screenW;
	env.screenH = screenH;
	// The environment keeps pointing at the copy: it is never freed.
	putenv(strdup("SDL_VIDEO_CENTERED=center"));
	// initSDL registers SDL_Quit to run at exit, on this path as on every other.
	if (!initSDL(screenW, screenH, SDL_FULLSCREEN))
		return fatal;
	env.clock = getTicks();
	SDL_WM_SetCaption("Brantora", nullptr);
	setIcon();
	std::srand((unsigned)std::time(nullptr));
	bindGameButtons();

	clearScreen();
	if (!showSplash(splashPath))
		return fatal;
	if (!showSplash(sponsorPath))
		return fatal;

	clearScreen();
	SDL_Surface* logo = images.load(logoPath, nullptr);
	if (!logo) {
		std::puts(SDL_GetError());
		return fatal;
	}
	drawCentred(logo);
	loadFonts();
	SDL_Flip(screen);
	TN::WaitPress(nullptr, axisThreshold, logoWait, 0);
	drainEvents();

	if (!startUpAfterLogo()) {
		shutDown();
		return fatal;
	}
	if (frontEndServices().menus)
		frontEndServices().menus();
	shutDown();
	return 0;
}
