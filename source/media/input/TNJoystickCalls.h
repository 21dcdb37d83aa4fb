#ifndef BRANTORA_MEDIA_TNJOYSTICKCALLS_H
#define BRANTORA_MEDIA_TNJOYSTICKCALLS_H

#include <SDL.h>

namespace TN {

// The SDL joystick calls through which a player's own stick is read: its
// device index, an axis and a button. They default to SDL itself; a test may
// install its own table to stand for a stick that is not there.
struct JoystickCalls {
	int (*index)(SDL_Joystick* joystick);
	Sint16 (*getAxis)(SDL_Joystick* joystick, int axis);
	Uint8 (*getButton)(SDL_Joystick* joystick, int button);
};

// SDL's own calls.
const JoystickCalls& sdlJoystickCalls();
// The calls in use.
const JoystickCalls& joystickCalls();
// Installs a table (kept by pointer); null restores SDL's own.
void setJoystickCalls(const JoystickCalls* calls);

}

#endif
