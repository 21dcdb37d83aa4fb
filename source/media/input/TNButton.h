#ifndef BRANTORA_MEDIA_TNBUTTON_H
#define BRANTORA_MEDIA_TNBUTTON_H

#include <SDL.h>

namespace TN {

// One input binding: a key, a scancode, a mouse button, a joystick button,
// one side of a joystick axis or one direction of a joystick hat. It answers
// whether an event presses it (checkDown), whether an event releases it
// (checkUp), whether it is held now (checkHold) and how far (getState).
//
// checkDown and checkUp may be called on the same event in either order, or
// only one of them: each axis or hat event changes the stored state once, and
// both checks judge the event against the value seen before it. An event that
// repeats the last stored value is taken as that same event.
//
// Mouse buttons use SDL's numbering (1 is the first button) in every check,
// and mouse bindings work whether or not a joystick is open.
class Button {
public:
	enum TypeEnum {
		KEY = 0,
		MOUSE = 1,
		JOYBUTTON = 2,
		NEG_AXIS = 3,
		POS_AXIS = 4,
		HAT_CENTER = 5,
		HAT_UP = 6,
		HAT_DOWN = 7,
		HAT_LEFT = 8,
		HAT_RIGHT = 9,
		HAT_LEFTUP = 10,
		HAT_LEFTDOWN = 11,
		HAT_RIGHTUP = 12,
		HAT_RIGHTDOWN = 13,
		SCANCODE = 14
	};

	TypeEnum type;
	unsigned int joystick; // joystick device number
	int index; // joystick button, axis or hat number; -1 unset
	int threshold; // axis threshold (inclusive), SDL axis units
	int axisValue; // last value seen on this binding's axis
	Uint8 hatValue; // last value seen on this binding's hat
	bool exactHat; // hat must equal the direction instead of sharing a bit
	SDLKey key;
	int mouse; // mouse device number (not compared)
	int mouseButton; // SDL mouse button number, 1 = first button
	Uint8 scancode;
	bool scancodeHeld;
	int axisBefore; // axis value before the last axis event
	Uint8 hatBefore; // hat value before the last hat event

	Button();
	explicit Button(SDLKey key);
	Button(TypeEnum type, unsigned int joystick, int index, int threshold = 100);

	bool checkDown(const SDL_Event& event);
	bool checkUp(const SDL_Event& event);
	bool checkHold() const;
	// Strength 0..32767: analogue for axes, 0 or 32767 for digital sources.
	int getState() const;

	bool isHat() const { return type >= HAT_UP && type <= HAT_RIGHTDOWN; }
	// SDL hat bits of a hat direction type (0 for the other types).
	Uint8 hatMask() const;
	// The hat test with this binding's mask on a value.
	bool hatMatches(Uint8 value) const;

private:
	bool matchesJoy(Uint8 which, Uint8 number) const;
	int checkKeyboard(const SDL_Event& event, Uint8 eventType, bool held);
	// Stores an axis or hat event once, however many checks look at it.
	void trackAxis(int value);
	void trackHat(Uint8 value);
	bool checkJoystickDown(const SDL_Event& event);
	bool checkJoystickUp(const SDL_Event& event);
	bool mouseHeld() const;
	bool joystickHeld() const;
};

// Strength 0..32767 of an axis binding of the given type at an axis value:
// the value on the binding's side, with -32768 counted as 32767.
int axisStrength(Button::TypeEnum type, int value);

// The binding type of an SDL hat value: a diagonal when both of its bits are
// set, else a single direction, HAT_CENTER for 0.
Button::TypeEnum hatType(Uint8 value);

}

#endif
