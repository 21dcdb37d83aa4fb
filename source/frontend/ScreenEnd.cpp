/*
 * Decides whether an event closes a front-end screen; a quit event exits the program at once.
 */
#include "frontend/ScreenEnd.h"

#include <cstdlib>

#include "media/input/GameButtons.h"

bool endsScreen(const SDL_Event& event)
{
	if (event.type == SDL_QUIT)
		std::exit(0);
	return event.type == SDL_KEYDOWN && (escapeButton.checkDown(event) || event.key.keysym.sym == SDLK_RETURN);
}
