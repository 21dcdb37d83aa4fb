/*
 * Answers the game's joystick calls from the fields of the one live FakeJoystick. The constructor
 * makes it current and installs the calls, and the destructor takes both away, so only one can be
 * live at a time.
 */
#include "support/FakeJoystick.h"

#include "media/input/TNJoystickCalls.h"

namespace {

FakeJoystick* current = nullptr;

template <class T, size_t N>
T entry(const T (&values)[N], SDL_Joystick* stick, int i)
{
	// Any other handle or an out-of-range index reads as 0.
	if (!current || stick != current->handle() || i < 0 || i >= int(N))
		return 0;
	return values[i];
}

const TN::JoystickCalls fakeCalls = {
	[](SDL_Joystick* stick) { return current && stick == current->handle() ? current->device : -1; },
	[](SDL_Joystick* stick, int axis) { return current ? entry(current->axes, stick, axis) : Sint16(0); },
	[](SDL_Joystick* stick, int button) { return current ? entry(current->buttons, stick, button) : Uint8(0); },
};

} // namespace

FakeJoystick::FakeJoystick(int deviceIndex) : device(deviceIndex)
{
	current = this;
	TN::setJoystickCalls(&fakeCalls);
}

FakeJoystick::~FakeJoystick()
{
	TN::setJoystickCalls(nullptr);
	current = nullptr;
}

SDL_Joystick* FakeJoystick::handle()
{
	// Never dereferenced: only compared.
	return reinterpret_cast<SDL_Joystick*>(this);
}
