/*
 * Global key bindings, and the start-up call that sets them.
 */
#include "media/input/GameButtons.h"

TN::Button escapeButton;
TN::Button pauseButton;

void bindGameButtons()
{
	escapeButton = TN::Button(SDLK_LCTRL);
	pauseButton = TN::Button(SDLK_LALT);
}
