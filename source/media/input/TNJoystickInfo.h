#ifndef BRANTORA_MEDIA_TNJOYSTICKINFO_H
#define BRANTORA_MEDIA_TNJOYSTICKINFO_H

#include <SDL.h>

namespace TN {

// A description of one joystick opened by TN::Reset.
class JoystickInfo {
public:
	unsigned int index = 0;
	SDL_Joystick* joystick = nullptr;
	const char* name = nullptr;
	int numAxes = 0;
	int numButtons = 0;
	int numHats = 0;
	int numBalls = 0;

	// Fills the record for opened joystick i; false (and everything zero)
	// when there is no such joystick.
	bool load(unsigned i);
};

}

#endif
