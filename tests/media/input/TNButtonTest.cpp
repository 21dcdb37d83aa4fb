/*
 * Checks how TN::Button bindings answer SDL events and held input. For keys, scancodes and mouse
 * buttons, checkDown and checkUp match the event type and number. Axis and hat bindings also
 * remember whether they are pressed, since a release answers only after a press, so several tests
 * run the two checks in every order and expect the same answers. checkHold and getState read held
 * input, with getState giving 32767 for a held key or scancode and 0 once released. Under the
 * JoystickQueue fixture, joysticks 0 and 1 answer and joystick 2 does not.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/InputEvents.h"
#include "media/input/GameButtons.h"
#include "media/input/TNButton.h"

using TN::Button;
using namespace input_events;

namespace {

struct Answer {
	bool down, up;
};

// Runs checkDown before checkUp on the same event. For axis and hat bindings this order matters,
// so the tests that need other orders call the checks themselves.
Answer answer(Button& b, const SDL_Event& e)
{
	bool down = b.checkDown(e);
	bool up = b.checkUp(e);
	return {down, up};
}

}

// Each case uses a fresh binding, so no pressed state carries from one case into the next; only
// left-ctrl events answer, and only with the matching direction.
TEST_F(EventQueue, KeyBindingAnswersOnlyItsOwnKey)
{
	struct Case {
		SDL_Event event;
		Answer expected;
	} cases[] = {
		{key(SDL_KEYDOWN, SDLK_LCTRL), {true, false}},
		{key(SDL_KEYDOWN, SDLK_RCTRL), {false, false}},
		{key(SDL_KEYUP, SDLK_LCTRL), {false, true}},
		{key(SDL_KEYUP, SDLK_RCTRL), {false, false}},
		{mouse(SDL_MOUSEBUTTONDOWN, 1), {false, false}},
	};
	for (const Case& c : cases) {
		Button b(SDLK_LCTRL);
		Answer got = answer(b, pushed(c.event));
		EXPECT_EQ(got.down, c.expected.down) << "event type " << int(c.event.type) << " key " << c.event.key.keysym.sym;
		EXPECT_EQ(got.up, c.expected.up) << "event type " << int(c.event.type) << " key " << c.event.key.keysym.sym;
	}
}

// A scancode binding matches the event's scancode, the third argument, not its key. Both events
// carry SDLK_a, yet only scancode 37 presses or releases the binding.
TEST_F(EventQueue, ScancodeBindingIsHeldFromPressToRelease)
{
	Button b;
	b.type = Button::SCANCODE;
	b.scancode = 37;
	EXPECT_FALSE(b.checkHold());
	EXPECT_FALSE(b.checkDown(pushed(key(SDL_KEYDOWN, SDLK_a, 38))));
	EXPECT_FALSE(b.checkHold());
	EXPECT_TRUE(b.checkDown(pushed(key(SDL_KEYDOWN, SDLK_a, 37))));
	EXPECT_TRUE(b.checkHold());
	EXPECT_EQ(b.getState(), 32767);
	EXPECT_FALSE(b.checkUp(pushed(key(SDL_KEYUP, SDLK_a, 38))));
	EXPECT_TRUE(b.checkHold());
	EXPECT_TRUE(b.checkUp(pushed(key(SDL_KEYUP, SDLK_a, 37))));
	EXPECT_FALSE(b.checkHold());
	EXPECT_EQ(b.getState(), 0);
}

// escapeButton and pauseButton are globals. The first checks expect them still unbound (KEY, code
// 0), so they hold only if nothing earlier in the process has called bindGameButtons. The
// checkDown below shows that 306 is the code SDLK_LCTRL carries.
TEST(GameButtons, StartEmptyThenBindLeftCtrlAndLeftAlt)
{
	EXPECT_EQ(escapeButton.type, Button::KEY);
	EXPECT_EQ(escapeButton.key, 0);
	EXPECT_EQ(pauseButton.key, 0);
	bindGameButtons();
	EXPECT_EQ(escapeButton.type, Button::KEY);
	EXPECT_EQ(escapeButton.key, 306);
	EXPECT_EQ(pauseButton.key, 308);
	EXPECT_TRUE(escapeButton.checkDown(key(SDL_KEYDOWN, SDLK_LCTRL)));
	EXPECT_FALSE(escapeButton.checkDown(key(SDL_KEYDOWN, SDLK_LALT)));
}

// With no joystick open, joystick bindings stay silent, while keys and mouse
// buttons keep working.
TEST_F(EventQueue, WithoutJoystickOnlyKeyboardAndMouseBindingsAnswer)
{
	Button mouseBinding(Button::MOUSE, 0, -1);
	mouseBinding.mouseButton = 1;
	Button hatBinding(Button::HAT_UP, 0, 0);
	struct Case {
		const char* name;
		Button binding;
		SDL_Event press, release;
		bool answers;
	} cases[] = {
		{"mouse", mouseBinding, mouse(SDL_MOUSEBUTTONDOWN, 1), mouse(SDL_MOUSEBUTTONUP, 1), true},
		{"joystick button", Button(Button::JOYBUTTON, 0, 2), joyButton(SDL_JOYBUTTONDOWN, 0, 2),
			joyButton(SDL_JOYBUTTONUP, 0, 2), false},
		{"negative axis", Button(Button::NEG_AXIS, 0, 1), axis(0, 1, -30000), axis(0, 1, 0), false},
		{"positive axis", Button(Button::POS_AXIS, 0, 1), axis(0, 1, 30000), axis(0, 1, 0), false},
		{"hat", hatBinding, hat(0, 0, SDL_HAT_UP), hat(0, 0, 0), false},
	};
	// The mouse binding answers both press and release. Every joystick kind stays silent while no
	// joystick is open. checkHold and getState report nothing held for any of them, including the
	// mouse, since no button is reported down.
	for (Case& c : cases) {
		EXPECT_EQ(c.binding.checkDown(pushed(c.press)), c.answers) << c.name;
		EXPECT_EQ(c.binding.checkUp(pushed(c.release)), c.answers) << c.name;
		EXPECT_FALSE(c.binding.checkHold()) << c.name;
		EXPECT_EQ(c.binding.getState(), 0) << c.name;
	}
}

// A binding made by waiting for a click holds the event's button number, and
// both checks read that number the same way.
TEST_F(EventQueue, MouseBindingUsesSdlButtonNumbersInBothChecks)
{
	Button b(Button::MOUSE, 0, -1);
	b.mouseButton = SDL_BUTTON_LEFT;
	EXPECT_TRUE(b.checkDown(pushed(mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT))));
	EXPECT_TRUE(b.checkUp(pushed(mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT))));
	EXPECT_FALSE(b.checkDown(pushed(mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE))));
	EXPECT_FALSE(b.checkUp(pushed(mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE))));
	// A press check ignores a release event and a release check ignores a press event, even for
	// the bound button.
	EXPECT_FALSE(b.checkDown(pushed(mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT))));
	EXPECT_FALSE(b.checkUp(pushed(mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT))));
	// The dummy driver has no buttons down; the poll must not misread bit 0.
	EXPECT_FALSE(b.checkHold());
	b.mouseButton = 0;
	EXPECT_FALSE(b.checkHold());
}

// Only joystick 1, button 3 answers. A different device, a different button, or a key event whose
// joystick fields read zero answers neither check.
TEST_F(JoystickQueue, JoystickButtonMatchesDeviceAndNumber)
{
	struct Case {
		SDL_Event event;
		Answer expected;
	} cases[] = {
		{joyButton(SDL_JOYBUTTONDOWN, 1, 3), {true, false}},
		{joyButton(SDL_JOYBUTTONUP, 1, 3), {false, true}},
		{joyButton(SDL_JOYBUTTONDOWN, 0, 3), {false, false}},
		{joyButton(SDL_JOYBUTTONDOWN, 1, 2), {false, false}},
		{key(SDL_KEYDOWN, static_cast<SDLKey>(0)), {false, false}},
	};
	for (const Case& c : cases) {
		Button b(Button::JOYBUTTON, 1, 3);
		Answer got = answer(b, pushed(c.event));
		EXPECT_EQ(got.down, c.expected.down)
			<< "which " << int(c.event.jbutton.which) << " button " << int(c.event.jbutton.button);
		EXPECT_EQ(got.up, c.expected.up) << "which " << int(c.event.jbutton.which) << " button "
										 << int(c.event.jbutton.button);
	}
	// A joystick beyond the opened ones never passes.
	Button far(Button::JOYBUTTON, 2, 3);
	EXPECT_FALSE(far.checkDown(joyButton(SDL_JOYBUTTONDOWN, 2, 3)));
}

// One sweep of axis 1 on joystick 0, with what each binding (threshold 100)
// must answer at every step. The checks run in every order a caller may use:
// press check first, release check first, or only one of them.
TEST_F(JoystickQueue, AxisLimitsAreInclusiveWhicheverCheckRunsFirst)
{
	// Threshold 100 is inclusive on each side: -100 presses neg and -99 releases it, and 100
	// presses pos while 99 releases it. One event can release one side and press the other, as the
	// jump from 30000 to -32768 shows. A release answers only on a binding that is pressed, so 13
	// gives neg nothing.
	struct Step {
		Sint16 value;
		Answer neg, pos;
	} steps[] = {
		{-100, {true, false}, {false, false}},
		{-99, {false, true}, {false, false}},
		{-150, {true, false}, {false, false}},
		{100, {false, true}, {true, false}},
		{99, {false, false}, {false, true}},
		{30000, {false, false}, {true, false}},
		{-32768, {true, false}, {false, true}},
		{0, {false, true}, {false, false}},
		{250, {false, false}, {true, false}},
		{13, {false, false}, {false, true}},
	};
	enum Order { DownFirst, UpFirst, Alone };
	for (Order order : {DownFirst, UpFirst, Alone}) {
		Button neg(Button::NEG_AXIS, 0, 1, 100), pos(Button::POS_AXIS, 0, 1, 100);
		// In Alone order, neg and pos only ever see checkDown, and these copies, taken before any
		// event, only ever see checkUp. Each check must therefore follow the axis without the
		// other one running.
		Button negUpOnly = neg, posUpOnly = pos;
		for (const Step& s : steps) {
			SDL_Event e = pushed(axis(0, 1, s.value));
			// Motion of another axis or joystick leaves the bindings alone.
			EXPECT_FALSE(neg.checkDown(axis(0, 0, -30000)));
			EXPECT_FALSE(pos.checkUp(axis(1, 1, 0)));
			Answer gotNeg, gotPos;
			if (order == UpFirst) {
				gotNeg.up = neg.checkUp(e);
				gotNeg.down = neg.checkDown(e);
				gotPos.up = pos.checkUp(e);
				gotPos.down = pos.checkDown(e);
			} else if (order == DownFirst) {
				gotNeg = answer(neg, e);
				gotPos = answer(pos, e);
			} else {
				gotNeg = {neg.checkDown(e), negUpOnly.checkUp(e)};
				gotPos = {pos.checkDown(e), posUpOnly.checkUp(e)};
			}
			SCOPED_TRACE(testing::Message() << "order " << order << " value " << s.value);
			EXPECT_EQ(gotNeg.down, s.neg.down);
			EXPECT_EQ(gotNeg.up, s.neg.up);
			EXPECT_EQ(gotPos.down, s.pos.down);
			EXPECT_EQ(gotPos.up, s.pos.up);
		}
	}
}

// Without exactHat, a hat binding fires when the hat value shares a direction with it: left-up
// fires on up or on left but not on right, and up fires on right-up. With exactHat only the full
// value matches. HAT_CENTER never fires, even on a centred hat. Returning to centre answers up
// exactly when the press fired.
TEST_F(JoystickQueue, HatBindingsFireByMaskOrExactValue)
{
	struct Case {
		Button::TypeEnum type;
		bool exact;
		Uint8 value;
		bool fires;
	} cases[] = {
		{Button::HAT_LEFTUP, false, SDL_HAT_UP, true},
		{Button::HAT_LEFTUP, false, SDL_HAT_LEFT, true},
		{Button::HAT_LEFTUP, false, SDL_HAT_RIGHT, false},
		{Button::HAT_LEFTUP, true, SDL_HAT_UP, false},
		{Button::HAT_LEFTUP, true, SDL_HAT_LEFTUP, true},
		{Button::HAT_UP, false, SDL_HAT_RIGHTUP, true},
		{Button::HAT_UP, true, SDL_HAT_RIGHTUP, false},
		{Button::HAT_DOWN, false, SDL_HAT_DOWN, true},
		{Button::HAT_RIGHT, false, SDL_HAT_LEFT, false},
		{Button::HAT_RIGHTDOWN, false, SDL_HAT_RIGHT, true},
		{Button::HAT_LEFTDOWN, true, SDL_HAT_LEFTDOWN, true},
		{Button::HAT_CENTER, false, SDL_HAT_CENTERED, false},
		{Button::HAT_CENTER, true, SDL_HAT_CENTERED, false},
	};
	for (const Case& c : cases) {
		Button b(c.type, 0, 2);
		b.exactHat = c.exact;
		EXPECT_EQ(b.checkDown(pushed(hat(0, 2, c.value))), c.fires)
			<< "type " << c.type << " exact " << c.exact << " value " << int(c.value);
		// This event names hat 1 instead of the bound hat 2 and is not pushed, so it must not
		// fire.
		EXPECT_FALSE(b.checkDown(hat(0, 1, c.value))) << "other hat";
		// Leaving the direction releases exactly what was pressed.
		EXPECT_EQ(b.checkUp(pushed(hat(0, 2, SDL_HAT_CENTERED))), c.fires)
			<< "type " << c.type << " value " << int(c.value);
	}
}

// The up binding answers down for every value that includes up, even while already pressed
// (left-up after up). It answers up on the first value without up: left releases it, right-up
// presses it again, and centring releases it.
TEST_F(JoystickQueue, HatReleaseSeenWhicheverCheckRunsFirst)
{
	struct Step {
		Uint8 value;
		Answer expected;
	} steps[] = {
		{SDL_HAT_UP, {true, false}},
		{SDL_HAT_LEFTUP, {true, false}},
		{SDL_HAT_LEFT, {false, true}},
		{SDL_HAT_RIGHTUP, {true, false}},
		{SDL_HAT_CENTERED, {false, true}},
	};
	for (bool downFirst : {true, false}) {
		Button b(Button::HAT_UP, 1, 0);
		for (const Step& s : steps) {
			SDL_Event e = pushed(hat(1, 0, s.value));
			Answer got;
			if (downFirst) {
				got = answer(b, e);
			} else {
				got.up = b.checkUp(e);
				got.down = b.checkDown(e);
			}
			EXPECT_EQ(got.down, s.expected.down) << "down first " << downFirst << " value " << int(s.value);
			EXPECT_EQ(got.up, s.expected.up) << "down first " << downFirst << " value " << int(s.value);
		}
	}
}

// Strength is the magnitude on the binding's own side, capped at 32767, so -32768 gives 32767. The
// other side and non-axis types give 0.
TEST(ButtonState, AxisStrengthOnlyOnTheBindingsSide)
{
	struct Case {
		Button::TypeEnum type;
		int value;
		int strength;
	} cases[] = {
		{Button::NEG_AXIS, -32768, 32767},
		{Button::NEG_AXIS, -5, 5},
		{Button::NEG_AXIS, 0, 0},
		{Button::NEG_AXIS, 200, 0},
		{Button::POS_AXIS, 32767, 32767},
		{Button::POS_AXIS, 7, 7},
		{Button::POS_AXIS, -32768, 0},
		{Button::JOYBUTTON, 400, 0},
	};
	for (const Case& c : cases)
		EXPECT_EQ(TN::axisStrength(c.type, c.value), c.strength) << "type " << c.type << " value " << c.value;
}

// With keystates null, checkHold is false. Once it points at a table, the binding reads that
// table's entry for its key. It is reset to null at the end because the array lives on this test's
// stack.
TEST(ButtonState, KeyHeldReadsTheKeyboardStateOnceFetched)
{
	Button b(SDLK_LCTRL);
	EXPECT_FALSE(b.checkHold());
	Uint8 keys[SDLK_LAST] = {};
	TN::keystates = keys;
	EXPECT_FALSE(b.checkHold());
	keys[SDLK_LCTRL] = 1;
	EXPECT_TRUE(b.checkHold());
	EXPECT_EQ(b.getState(), 32767);
	TN::keystates = nullptr;
}
