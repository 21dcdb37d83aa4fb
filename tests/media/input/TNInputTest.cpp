/*
 * Tests the TN input functions built on bindings: WaitPress, which turns the next input into a
 * Button, and MonitorInput. It also covers Reset and JoystickInfo, describeButton's text,
 * Controller's indexed bindings and default layouts, and Cursor movement. The WaitPress tests swap
 * the tick source for steppingClock, so each clock read advances 50 ms and a 3000 ms time-out ends
 * after a bounded number of reads. Tests that set the globals keystates, numjoysticks or joysticks
 * put them back at the end.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/InputEvents.h"
#include "media/core/Ticks.h"
#include "media/input/TNController.h"
#include "media/input/TNCursor.h"
#include "media/input/TNInput.h"
#include "media/input/TNJoystickInfo.h"

using TN::Button;
using namespace input_events;

namespace {

// A clock that moves 50 ms on every read, so waits run out at once.
Uint32 fakeNow = 0;
// Each read adds 50 and returns the new value, so fakeNow always equals the last time handed out.
Uint32 steppingClock()
{
	return fakeNow += 50;
}

class WaitPressTest : public EventQueue {
protected:
	void SetUp() override
	{
		EventQueue::SetUp();
		fakeNow = 10000;
		setTickSource(steppingClock);
	}
	// Restores the default tick source before the base teardown, the reverse of SetUp's order.
	void TearDown() override
	{
		setTickSource(nullptr);
		EventQueue::TearDown();
	}
	// Waits with threshold 100, time-out 3000 ms and no delay; returns the
	// clock time it took.
	Uint32 wait(Button& result)
	{
		// The time a wait took is 50 ms for each clock read it made. The call uses no target,
		// threshold 100, a 3000 ms time-out and no delay.
		Uint32 start = fakeNow;
		result = TN::WaitPress(nullptr, 100, 3000, 0);
		return fakeNow - start;
	}
};

// Polling removes an event if there is one, so this is used only as a last check.
bool queueEmpty()
{
	SDL_Event e;
	return SDL_PollEvent(&e) == 0;
}

}

// A timed-out wait must end between 3000 and 3200 ms of fake time. Its result is then a default
// Button: KEY, key 0, joystick 0, index -1, mouse button 0. A quit event ends the wait early with
// that same default. Axis motion must pass the threshold: exactly ±100 does not end the wait, but
// 101 does. A key release does not end it.
TEST_F(WaitPressTest, EndsOnEachKindOfInputOrAtTheTimeOut)
{
	struct Case {
		const char* name;
		std::vector<SDL_Event> events;
		bool endsEarly;
		Button::TypeEnum type;
		int key, joystick, index, mouseButton;
	} cases[] = {
		{"nothing", {}, false, Button::KEY, 0, 0, -1, 0},
		{"key", {key(SDL_KEYDOWN, SDLK_x)}, true, Button::KEY, SDLK_x, 0, -1, 0},
		{"key release", {key(SDL_KEYUP, SDLK_x)}, false, Button::KEY, 0, 0, -1, 0},
		{"mouse", {mouse(SDL_MOUSEBUTTONDOWN, 3)}, true, Button::MOUSE, 0, 0, -1, 3},
		{"joystick button", {joyButton(SDL_JOYBUTTONDOWN, 1, 4)}, true, Button::JOYBUTTON, 0, 1, 4, 0},
		{"axis at threshold", {axis(0, 2, 100), axis(0, 2, -100)}, false, Button::KEY, 0, 0, -1, 0},
		{"axis past threshold", {axis(0, 2, 101)}, true, Button::POS_AXIS, 0, 0, 2, 0},
		{"negative axis", {axis(1, 0, -101)}, true, Button::NEG_AXIS, 0, 1, 0, 0},
		{"hat left-up", {hat(0, 1, 9)}, true, Button::HAT_LEFTUP, 0, 0, 1, 0},
		{"hat up", {hat(0, 1, 1)}, true, Button::HAT_UP, 0, 0, 1, 0},
		{"hat centred", {hat(0, 1, 0)}, true, Button::HAT_CENTER, 0, 0, 1, 0},
		{"quit", {quit()}, true, Button::KEY, 0, 0, -1, 0},
	};
	for (const Case& c : cases) {
		for (const SDL_Event& e : c.events)
			push(e);
		Button got;
		Uint32 took = wait(got);
		SCOPED_TRACE(c.name);
		if (c.endsEarly) {
			EXPECT_LT(took, 3000u);
		} else {
			EXPECT_GT(took, 3000u);
			EXPECT_LE(took, 3200u);
		}
		EXPECT_EQ(got.type, c.type);
		EXPECT_EQ(got.key, c.key);
		EXPECT_EQ(got.joystick, static_cast<unsigned>(c.joystick));
		EXPECT_EQ(got.index, c.index);
		EXPECT_EQ(got.mouseButton, c.mouseButton);
		EXPECT_TRUE(queueEmpty());
	}
}

// Inputs arriving together: the first forms the result, the rest are drained.
TEST_F(WaitPressTest, FirstInputOfAPassFormsTheBindingAndTheRestIsDrained)
{
	// The first queued input, key a, forms the result. It is also written into target, replacing
	// all its fields, so HAT_DOWN on joystick 3 becomes KEY on joystick 0. A time-out of 0 still
	// reads the queued events.
	push(key(SDL_KEYDOWN, SDLK_a));
	push(joyButton(SDL_JOYBUTTONDOWN, 0, 5));
	push(mouse(SDL_MOUSEBUTTONDOWN, 1));
	Button target(Button::HAT_DOWN, 3, 3);
	Button got = TN::WaitPress(&target, 100, 0, 0);
	EXPECT_EQ(got.type, Button::KEY);
	EXPECT_EQ(got.key, SDLK_a);
	EXPECT_EQ(got.index, -1);
	EXPECT_EQ(target.type, Button::KEY);
	EXPECT_EQ(target.key, SDLK_a);
	EXPECT_EQ(target.joystick, 0u);
	EXPECT_TRUE(queueEmpty());
}

// What a wait returns can be used as a binding straight away.
TEST_F(WaitPressTest, WaitedBindingAnswersTheSameInputAgain)
{
	// Two joystick slots are made to look open so that the waited bindings on joysticks 0 and 1
	// answer. Both globals are cleared at the end, because other tests expect no joystick.
	TN::numjoysticks = 2;
	SDL_Joystick* sticks[2] = {nullptr, nullptr};
	TN::joysticks = sticks;
	SDL_Event presses[] = {mouse(SDL_MOUSEBUTTONDOWN, 2), joyButton(SDL_JOYBUTTONDOWN, 1, 7), axis(0, 3, -2000),
		hat(1, 0, SDL_HAT_RIGHT), key(SDL_KEYDOWN, SDLK_LCTRL)};
	for (const SDL_Event& press : presses) {
		push(press);
		Button got;
		wait(got);
		EXPECT_TRUE(got.checkDown(press)) << "event type " << int(press.type);
	}
	TN::numjoysticks = 0;
	TN::joysticks = nullptr;
}

TEST_F(EventQueue, MonitorInputReportsEachInputUntilEscape)
{
	// seen is static so the capture-less lambda can reach it. With no callback and an empty queue,
	// the first call returns. In the second call, axis value 50 is below threshold 100 and is not
	// reported, and escape ends the run without being reported itself.
	static std::vector<Button> seen;
	seen.clear();
	TN::MonitorInput(nullptr, 100);
	push(key(SDL_KEYDOWN, SDLK_b));
	push(axis(0, 1, 50));
	push(joyButton(SDL_JOYBUTTONDOWN, 0, 1));
	push(key(SDL_KEYDOWN, SDLK_ESCAPE));
	TN::MonitorInput([](const Button& b) { seen.push_back(b); }, 100);
	ASSERT_EQ(seen.size(), 2u);
	EXPECT_EQ(seen[0].key, SDLK_b);
	EXPECT_EQ(seen[1].type, Button::JOYBUTTON);
	EXPECT_EQ(seen[1].index, 1);
}

// The printed line and the empty joystick globals are checked only when the machine has no
// joysticks. Loading info for index numjoysticks, one past the last opened, fails and clears
// numAxes (set to 4 first to show this) and name.
TEST(InputLibrary, ResetOpensNoJoysticksOnThisMachineAndFetchesKeys)
{
	ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
	testing::internal::CaptureStdout();
	TN::Reset(true);
	std::string out = testing::internal::GetCapturedStdout();
	EXPECT_TRUE(TN::wasinit);
	EXPECT_NE(TN::keystates, nullptr);
	if (SDL_NumJoysticks() == 0) {
		EXPECT_EQ(out, "Opening joysticks: None found\n");
		EXPECT_EQ(TN::joysticks, nullptr);
		EXPECT_EQ(TN::numjoysticks, 0);
	}
	TN::JoystickInfo info;
	info.numAxes = 4;
	EXPECT_FALSE(info.load(TN::numjoysticks));
	EXPECT_EQ(info.numAxes, 0);
	EXPECT_EQ(info.name, nullptr);
	SDL_Quit();
}

// Key names need SDL video (its keyboard tables).
TEST_F(EventQueue, DescribesEveryBindingType)
{
	// Every case sets the mouse button, joystick and scancode, so each line shows which of them
	// its type prints. An unknown type value gives an empty string.
	auto make = [](Button::TypeEnum type, int index) {
		Button b(type, 1, index);
		b.mouseButton = 3;
		b.scancode = 42;
		return b;
	};
	struct Case {
		Button button;
		const char* line;
	} cases[] = {
		{Button(SDLK_LCTRL), "Key: left ctrl\n"},
		{make(Button::MOUSE, -1), "Mouse #0: Button 3\n"},
		{make(Button::JOYBUTTON, 2), "Joystick #1: Button 2\n"},
		{make(Button::NEG_AXIS, 0), "Joystick #1: Neg Axis 0\n"},
		{make(Button::POS_AXIS, 1), "Joystick #1: Pos Axis 1\n"},
		{make(Button::HAT_CENTER, 0), "Joystick #1: Hat 0 Center\n"},
		{make(Button::HAT_UP, 0), "Joystick #1: Hat 0 Up\n"},
		{make(Button::HAT_DOWN, 0), "Joystick #1: Hat 0 Down\n"},
		{make(Button::HAT_LEFT, 0), "Joystick #1: Hat 0 Left\n"},
		{make(Button::HAT_RIGHT, 0), "Joystick #1: Hat 0 Right\n"},
		{make(Button::HAT_LEFTUP, 0), "Joystick #1: Hat 0 LeftUp\n"},
		{make(Button::HAT_LEFTDOWN, 0), "Joystick #1: Hat 0 LeftDown\n"},
		{make(Button::HAT_RIGHTUP, 0), "Joystick #1: Hat 0 RightUp\n"},
		{make(Button::HAT_RIGHTDOWN, 0), "Joystick #1: Hat 0 RightDown\n"},
		{make(Button::SCANCODE, 0), "Scancode: 42\n"},
		{make(static_cast<Button::TypeEnum>(15), 0), ""},
	};
	for (const Case& c : cases)
		EXPECT_EQ(TN::describeButton(c.button), c.line);
}

// Bindings are indexed by position: addButton returns the new index, and setButton past the end
// grows the list with default KEY bindings of code 0. checkInput gives the index that answers a
// press (true) or release (false), or -1 when none does; a release asked as a press gets -1.
// Out-of-range getButton and checkHold throw std::logic_error, while index 4 of five is in range.
TEST(InputLibrary, ControllerIndexesItsBindings)
{
	TN::Controller c;
	EXPECT_EQ(c.addButton(Button(SDLK_a)), 0);
	c.setButton(3, Button(SDLK_b));
	ASSERT_EQ(c.buttons.size(), 4u);
	for (unsigned i = 1; i < 3; ++i) {
		EXPECT_EQ(c.getButton(i)->type, Button::KEY);
		EXPECT_EQ(c.getButton(i)->key, 0);
	}
	EXPECT_EQ(c.getButton(3)->key, SDLK_b);
	c.setButton(0, Button(SDLK_c));
	EXPECT_EQ(c.getButton(0)->key, SDLK_c);

	SDL_Event press = key(SDL_KEYDOWN, SDLK_b), release = key(SDL_KEYUP, SDLK_b), other = key(SDL_KEYDOWN, SDLK_z);
	EXPECT_EQ(c.checkInput(press, true), 3);
	EXPECT_EQ(c.checkInput(release, false), 3);
	EXPECT_EQ(c.checkInput(release, true), -1);
	EXPECT_EQ(c.checkInput(other, true), -1);

	c.addButton(Button());
	try {
		c.getButton(5);
		FAIL() << "getButton(5) of five bindings did not throw";
	} catch (const std::logic_error& e) {
		EXPECT_STREQ(e.what(), "Tried to getButton() out of range.");
	}
	try {
		c.checkHold(5);
		FAIL() << "checkHold(5) of five bindings did not throw";
	} catch (const std::logic_error& e) {
		EXPECT_STREQ(e.what(), "Tried to checkHold() out of range.");
	}
	EXPECT_FALSE(c.checkHold(4));
	c.deleteButtons();
	EXPECT_THROW(c.getButton(0), std::logic_error);
}

// Loading a default layout replaces what the controller held, so the q binding is gone. Given a
// joystick number, it binds axis 1 negative and positive, axis 0 negative and positive, then
// buttons 1 and 0, all on that joystick at threshold 100.
TEST(InputLibrary, DefaultControllerLayouts)
{
	TN::Controller keys;
	keys.addButton(Button(SDLK_q));
	TN::loadDefaultController(keys);
	const int expectedKeys[] = {273, 274, 276, 275, 32, 13};
	ASSERT_EQ(keys.buttons.size(), 6u);
	for (int i = 0; i < 6; ++i) {
		EXPECT_EQ(keys.buttons[i].type, Button::KEY);
		EXPECT_EQ(keys.buttons[i].key, expectedKeys[i]);
	}

	TN::Controller stick;
	TN::loadDefaultController(stick, 1);
	struct {
		Button::TypeEnum type;
		int index;
	} expected[] = {{Button::NEG_AXIS, 1}, {Button::POS_AXIS, 1}, {Button::NEG_AXIS, 0}, {Button::POS_AXIS, 0},
		{Button::JOYBUTTON, 1}, {Button::JOYBUTTON, 0}};
	ASSERT_EQ(stick.buttons.size(), 6u);
	for (int i = 0; i < 6; ++i) {
		EXPECT_EQ(stick.buttons[i].type, expected[i].type);
		EXPECT_EQ(stick.buttons[i].index, expected[i].index);
		EXPECT_EQ(stick.buttons[i].joystick, 1u);
		EXPECT_EQ(stick.buttons[i].threshold, 100);
	}
}

// Mode 1 moves by held bindings at the current speed, accelerating while it
// moves and dropping back to the base speed when it stops.
TEST(InputLibrary, CursorFollowsHeldBindings)
{
	Uint8 keys[SDLK_LAST] = {};
	TN::keystates = keys;
	Button bindings[4] = {Button(SDLK_UP), Button(SDLK_DOWN), Button(SDLK_LEFT), Button(SDLK_RIGHT)};
	TN::Cursor cursor;
	cursor.x = cursor.y = 100;
	cursor.mode = 1;
	cursor.buttons = bindings;
	cursor.speed = cursor.baseSpeed = 100;
	cursor.maxSpeed = 150;
	cursor.acceleration = 200;
	cursor.cancelOpposites = true;

	// Each step calls update(0.1). A held direction moves by speed × 0.1, and then speed grows by
	// 200 × 0.1 = 20 up to 150. Up at 100 moves y to 90 and speed to 120. Up-right at 120 moves 12
	// each way, and speed becomes 140. Up and down cancel, so only left moves, by 14, and speed
	// caps at 150. With only opposites held nothing moves, and speed returns to baseSpeed 100.
	struct Step {
		std::vector<SDLKey> held;
		int x, y;
		float speed;
	} steps[] = {
		{{SDLK_UP}, 100, 90, 120},
		{{SDLK_UP, SDLK_RIGHT}, 112, 78, 140},
		{{SDLK_UP, SDLK_DOWN, SDLK_LEFT}, 98, 78, 150},
		{{SDLK_UP, SDLK_DOWN}, 98, 78, 100},
		{{}, 98, 78, 100},
	};
	for (const Step& s : steps) {
		// Every key is cleared first, so only the step's listed keys count as held.
		for (Uint8& k : keys)
			k = 0;
		for (SDLKey k : s.held)
			keys[k] = 1;
		cursor.update(0.1f);
		EXPECT_EQ(cursor.x, s.x);
		EXPECT_EQ(cursor.y, s.y);
		EXPECT_FLOAT_EQ(cursor.speed, s.speed);
	}
	TN::keystates = nullptr;

	// Mode 0 on events: an absolute cursor takes the pointer's place.
	TN::Cursor pointer;
	// The motion event's x and y set the position directly, xrel and yrel become dx and dy, and
	// speed drops from 7 to baseSpeed.
	pointer.speed = 7;
	pointer.baseSpeed = 1;
	SDL_Event motion = {};
	motion.type = SDL_MOUSEMOTION;
	motion.motion.x = 40;
	motion.motion.y = 30;
	motion.motion.xrel = 4;
	motion.motion.yrel = -3;
	pointer.update(motion);
	EXPECT_EQ(pointer.x, 40);
	EXPECT_EQ(pointer.y, 30);
	EXPECT_EQ(pointer.dx, 4);
	EXPECT_EQ(pointer.dy, -3);
	EXPECT_FLOAT_EQ(pointer.speed, 1);
}
