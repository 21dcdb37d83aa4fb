#include "support/DummyScreen.h"

#include "media/core/Video.h"

#include <cstdlib>

DummyScreen::DummyScreen(int width, int height, unsigned flags)
{
	if (!std::getenv("SDL_VIDEODRIVER"))
		setenv("SDL_VIDEODRIVER", "dummy", 1);
	opened = initSDL(width, height, flags);
	// The dummy driver's cursor is drawn into the screen surface itself and
	// put back from its own copy when the mouse moves, which would change
	// pixels under the tests' feet.
	if (opened)
		SDL_ShowCursor(SDL_DISABLE);
	setU32_Format();
	RGB_setFormat(nullptr);
}

DummyScreen::~DummyScreen()
{
	RGB_setFormat(nullptr);
	SDL_Quit();
	screen = nullptr;
}

SDL_Surface* DummyScreen::surface() const
{
	return screen;
}
