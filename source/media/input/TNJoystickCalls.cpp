/*
 * Holds the joystick call table in use. It defaults to SDL's own calls, and setJoystickCalls swaps
 * it, falling back to SDL's table when given null.
 */
#include "media/input/TNJoystickCalls.h"

namespace TN {

namespace {

const JoystickCalls sdlCalls = {
	SDL_JoystickIndex,
	SDL_JoystickGetAxis,
	SDL_JoystickGetButton,
};

const JoystickCalls* current = &sdlCalls;

}

const JoystickCalls& sdlJoystickCalls()
{
	return sdlCalls;
}

const JoystickCalls& joystickCalls()
{
	return *current;
}

void setJoystickCalls(const JoystickCalls* calls)
{
	// Only the pointer is kept, so the installed table must outlive its use.
	current = calls ? calls : &sdlCalls;
}

}
