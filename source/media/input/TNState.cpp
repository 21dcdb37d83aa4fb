/*
 * Defines the input library's globals, zero or null until TN::Reset sets them, and the gate that
 * checks them.
 */
#include "media/input/TNState.h"

namespace TN {

int numjoysticks = 0;
SDL_Joystick** joysticks = nullptr;
Uint8* keystates = nullptr;
bool wasinit = false;

bool joystickOpen(unsigned joystick)
{
	return joysticks != nullptr && numjoysticks > 0 && joystick < static_cast<unsigned>(numjoysticks);
}

}
