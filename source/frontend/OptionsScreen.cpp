/*
 * Runs the options screen as a paced frame loop. readEvents feeds each frame's mouse presses and
 * releases to the check box bound to env.fadeEscapePods, and drawOptions paints the tinted plate,
 * the box and its label.
 */
#include "frontend/OptionsScreen.h"

#include "battle/Environment.h"
#include "battle/Startup.h"
#include "frontend/TintedPlate.h"
#include "frontend/Widgets.h"
#include "media/core/FTimer.h"
#include "media/core/FrameHook.h"
#include "media/core/Video.h"
#include "media/input/GameButtons.h"
#include "media/text/Fonts.h"

#include <cstdlib>

namespace {

// Reads the frame's events into the box; true when the screen is to close.
bool readEvents(WUI_CheckBox& box)
{
	bool leave = false;
	SDL_Event event;
	while (SDL_PollEvent(&event)) {
		switch (event.type) {
		case SDL_QUIT: std::exit(0);
		case SDL_KEYDOWN:
			if (escapeButton.checkDown(event) || event.key.keysym.sym == SDLK_RETURN)
				leave = true;
			break;
		case SDL_MOUSEBUTTONDOWN:
			// The shared mx and my are refreshed from the pointer before the box is given them.
			SDL_GetMouseState(&mx, &my);
			box.hold(mx, my);
			break;
		case SDL_MOUSEBUTTONUP:
			SDL_GetMouseState(&mx, &my);
			box.release(mx, my);
			break;
		default: break;
		}
	}
	return leave;
}

void drawOptions(WUI_CheckBox& box)
{
	SDL_FillRect(screen, nullptr, SDL_MapRGB(RGB_getFormat(), 0, 0, 0));
	tintWithPlate(screen);
	box.draw();
	drawScreenText(optionsLabel());
	SDL_Flip(screen);
}

} // namespace

const SDL_Rect optionsBox = {60, 60, 25, 25};

ScreenText optionsLabel()
{
	// The label starts 5 pixels right of the box, at x 90 and y 60.
	return {&RS20Font, "Fade all Escape Pods", optionsBox.x + optionsBox.w + 5, optionsBox.y, ScreenText::FromLeft,
		tintedPlate(screen->w, screen->h)};
}

void localOptions()
{
	WUI_CheckBox box;
	box.setRect(optionsBox.x, optionsBox.y, optionsBox.w, optionsBox.h);
	// The box writes the battle state's flag directly; leaving the screen does not undo a change.
	box.setVar(&env.fadeEscapePods);
	box.setDest(screen);
	bool leave = false;
	for (int frame = 0; !leave; ++frame) {
		timer.start();
		frameHook("options", frame);
		leave = readEvents(box);
		drawOptions(box);
		timer.stop();
		timer.delay();
	}
}

void setbool_callback(bool* target, bool value)
{
	if (target)
		*target = value;
}
