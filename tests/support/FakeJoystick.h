#ifndef BRANTORA_TESTS_SUPPORT_FAKEJOYSTICK_H
#define BRANTORA_TESTS_SUPPORT_FAKEJOYSTICK_H

#include <SDL.h>

// A joystick that is not there, answered through the joystick calls seam
// while the object lives: its device index, axes and buttons are plain
// fields. `handle()` is what a player keeps as its open joystick.
class FakeJoystick {
public:
	explicit FakeJoystick(int deviceIndex = 0);
	~FakeJoystick();
	FakeJoystick(const FakeJoystick&) = delete;
	FakeJoystick& operator=(const FakeJoystick&) = delete;

	SDL_Joystick* handle();

	int device;
	Sint16 axes[8] = {};
	Uint8 buttons[16] = {};
};

#endif
