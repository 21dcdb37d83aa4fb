/*
 * Decides how a single input binding responds to SDL events and to live device state. checkDown
 * and checkUp try the keyboard path first, then the mouse, then the joystick. Joystick events
 * store the new axis or hat value through trackAxis and trackHat, which ignore a repeated value,
 * so both checks on the same event compare against the same earlier value. checkHold and getState
 * read live state instead: SDL's key array, the mouse buttons, the stored scancode flag or the
 * open joystick. Two free functions turn raw axis and hat values into strengths and binding types.
 */
#include "media/input/TNButton.h"

#include <algorithm>

#include "media/input/TNState.h"

namespace TN {

namespace {

// The largest value an SDL axis reports, used as the full strength.
const int fullStrength = 32767;

// SDL hat bits of the hat types HAT_UP .. HAT_RIGHTDOWN, in enum order.
const Uint8 hatMasks[] = {SDL_HAT_UP, SDL_HAT_DOWN, SDL_HAT_LEFT, SDL_HAT_RIGHT, SDL_HAT_LEFTUP, SDL_HAT_LEFTDOWN,
	SDL_HAT_RIGHTUP, SDL_HAT_RIGHTDOWN};

}

Button::Button() : Button(static_cast<SDLKey>(0)) {}

Button::Button(SDLKey k)
	: type(KEY), joystick(0), index(-1), threshold(100), axisValue(0), hatValue(0), exactHat(false), key(k), mouse(0),
	  mouseButton(0), scancode(0), scancodeHeld(false), axisBefore(0), hatBefore(0)
{}

// Delegates to Button() first, so every field this constructor does not set keeps the key-binding
// default.
Button::Button(TypeEnum t, unsigned int joy, int idx, int thresh) : Button()
{
	type = t;
	joystick = joy;
	index = idx;
	threshold = thresh;
}

Uint8 Button::hatMask() const
{
	// The table starts at HAT_UP, so the type is offset by HAT_UP; HAT_CENTER and the non-hat
	// types give 0.
	return isHat() ? hatMasks[type - HAT_UP] : 0;
}

bool Button::hatMatches(Uint8 value) const
{
	Uint8 mask = hatMask();
	if (mask == 0)
		return false;
	// Loose matching needs only one shared bit, so a HAT_UP binding also matches up-left; exactHat
	// needs the whole value to equal the mask.
	return exactHat ? value == mask : (value & mask) != 0;
}

bool Button::matchesJoy(Uint8 which, Uint8 number) const
{
	return which == joystick && number == index;
}

void Button::trackAxis(int value)
{
	// A repeated value leaves axisBefore alone, so a second check on the same event still sees the
	// value from before that event.
	if (value == axisValue)
		return;
	axisBefore = axisValue;
	axisValue = value;
}

void Button::trackHat(Uint8 value)
{
	if (value == hatValue)
		return;
	hatBefore = hatValue;
	hatValue = value;
}

// The answer of a key or scancode binding to a key event of eventType
// (a scancode binding then notes whether it is held); -1 when the binding or
// the event is of another kind.
int Button::checkKeyboard(const SDL_Event& event, Uint8 eventType, bool held)
{
	if (event.type != eventType)
		return -1;
	// A key binding answers only by comparing the key symbol; it notes no held state, because
	// checkHold reads keystates.
	if (type == KEY)
		return event.key.keysym.sym == key;
	if (type != SCANCODE)
		return -1;
	if (event.key.keysym.scancode != scancode)
		return 0;
	// The held flag is set only when the scancode matches, so events for other scancodes leave it
	// unchanged.
	scancodeHeld = held;
	return 1;
}

bool Button::checkDown(const SDL_Event& event)
{
	int keyboard = checkKeyboard(event, SDL_KEYDOWN, true);
	if (keyboard >= 0)
		return keyboard != 0;
	if (type == MOUSE)
		return event.type == SDL_MOUSEBUTTONDOWN && event.button.button == mouseButton;
	return checkJoystickDown(event);
}

bool Button::checkUp(const SDL_Event& event)
{
	int keyboard = checkKeyboard(event, SDL_KEYUP, false);
	if (keyboard >= 0)
		return keyboard != 0;
	if (type == MOUSE)
		return event.type == SDL_MOUSEBUTTONUP && event.button.button == mouseButton;
	return checkJoystickUp(event);
}

bool Button::checkJoystickDown(const SDL_Event& event)
{
	if (!joystickOpen(joystick))
		return false;
	switch (event.type) {
	case SDL_JOYBUTTONDOWN: return type == JOYBUTTON && matchesJoy(event.jbutton.which, event.jbutton.button);
	case SDL_JOYAXISMOTION:
		if ((type != NEG_AXIS && type != POS_AXIS) || !matchesJoy(event.jaxis.which, event.jaxis.axis))
			return false;
		trackAxis(event.jaxis.value);
		// Every axis event at or past the threshold counts as a press, not only the first one that
		// crosses it.
		return type == NEG_AXIS ? axisValue <= -threshold : axisValue >= threshold;
	case SDL_JOYHATMOTION:
		if (!isHat() || !matchesJoy(event.jhat.which, event.jhat.hat))
			return false;
		trackHat(event.jhat.value);
		return hatMatches(hatValue);
	default: return false;
	}
}

bool Button::checkJoystickUp(const SDL_Event& event)
{
	if (!joystickOpen(joystick))
		return false;
	switch (event.type) {
	case SDL_JOYBUTTONUP: return type == JOYBUTTON && matchesJoy(event.jbutton.which, event.jbutton.button);
	case SDL_JOYAXISMOTION:
		if ((type != NEG_AXIS && type != POS_AXIS) || !matchesJoy(event.jaxis.which, event.jaxis.axis))
			return false;
		trackAxis(event.jaxis.value);
		// A release needs the value to cross back over the threshold: with threshold 100 on
		// POS_AXIS, a move from 150 to 50 is a release, and a move from 50 to 20 is not.
		if (type == NEG_AXIS)
			return axisBefore <= -threshold && axisValue > -threshold;
		return axisBefore >= threshold && axisValue < threshold;
	case SDL_JOYHATMOTION:
		if (!isHat() || !matchesJoy(event.jhat.which, event.jhat.hat))
			return false;
		trackHat(event.jhat.value);
		return hatMatches(hatBefore) && !hatMatches(hatValue);
	default: return false;
	}
}

bool Button::mouseHeld() const
{
	// Buttons outside 1 to 8 give false before the SDL_BUTTON mask is built.
	if (mouseButton < 1 || mouseButton > 8)
		return false;
	return (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON(mouseButton)) != 0;
}

bool Button::joystickHeld() const
{
	if (!joystickOpen(joystick))
		return false;
	SDL_Joystick* stick = joysticks[joystick];
	switch (type) {
	case JOYBUTTON: return SDL_JoystickGetButton(stick, index) != 0;
	case NEG_AXIS: return SDL_JoystickGetAxis(stick, index) <= -threshold;
	case POS_AXIS: return SDL_JoystickGetAxis(stick, index) >= threshold;
	default: return isHat() && hatMatches(SDL_JoystickGetHat(stick, index));
	}
}

bool Button::checkHold() const
{
	switch (type) {
	// The key is checked against the bounds of the key-state array before it is used as an index;
	// before Reset has run, keystates is null and the answer is false.
	case KEY: return keystates != nullptr && static_cast<int>(key) >= 0 && key < SDLK_LAST && keystates[key] != 0;
	case MOUSE: return mouseHeld();
	case SCANCODE: return scancodeHeld;
	default: return joystickHeld();
	}
}

int Button::getState() const
{
	// Sources that are only on or off report 0 or full strength.
	if (type != NEG_AXIS && type != POS_AXIS)
		return checkHold() ? fullStrength : 0;
	if (!joystickOpen(joystick))
		return 0;
	return axisStrength(type, SDL_JoystickGetAxis(joysticks[joystick], index));
}

int axisStrength(Button::TypeEnum type, int value)
{
	if (type == Button::NEG_AXIS)
		return value < 0 ? std::min(-value, fullStrength) : 0;
	if (type == Button::POS_AXIS)
		return value > 0 ? std::min(value, fullStrength) : 0;
	return 0;
}

Button::TypeEnum hatType(Uint8 value)
{
	static const Uint8 diagonals[] = {SDL_HAT_LEFTUP, SDL_HAT_LEFTDOWN, SDL_HAT_RIGHTUP, SDL_HAT_RIGHTDOWN};
	static const Button::TypeEnum diagonalTypes[] = {
		Button::HAT_LEFTUP, Button::HAT_LEFTDOWN, Button::HAT_RIGHTUP, Button::HAT_RIGHTDOWN};
	// Diagonals are tried first, so a value with both up and left set gives HAT_LEFTUP instead of
	// HAT_UP.
	for (int i = 0; i < 4; ++i)
		if ((value & diagonals[i]) == diagonals[i])
			return diagonalTypes[i];
	if (value & SDL_HAT_UP)
		return Button::HAT_UP;
	if (value & SDL_HAT_DOWN)
		return Button::HAT_DOWN;
	if (value & SDL_HAT_LEFT)
		return Button::HAT_LEFT;
	if (value & SDL_HAT_RIGHT)
		return Button::HAT_RIGHT;
	return Button::HAT_CENTER;
}

}
