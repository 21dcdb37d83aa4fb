/*
 * Sets up joysticks and key state, captures bindings from live events, and describes or builds
 * bindings. Reset closes and reopens every joystick and refreshes the key-state pointer that
 * bindings read, keeping wasinit false in between. WaitPress and MonitorInput poll the SDL queue
 * and turn each press-like event into a Button through bindingFor: WaitPress stops at the first
 * one, at a quit event or at a timeout, while MonitorInput passes each one to a callback until
 * quit or Escape. describeButton produces a one-line text form, and the two loadDefaultController
 * overloads fill a Controller with six bindings in a fixed order.
 */
#include "media/input/TNInput.h"

#include <cstdio>

#include "media/core/Ticks.h"
#include "media/input/TNController.h"
#include "media/input/TNState.h"

namespace TN {

namespace {

// The binding that an input event stands for; false when the event is no
// input (a release, a motion, an axis within the threshold, ...).
bool bindingFor(const SDL_Event& event, int threshold, Button& out)
{
	switch (event.type) {
	case SDL_KEYDOWN: out = Button(event.key.keysym.sym); return true;
	case SDL_JOYAXISMOTION: {
		int value = event.jaxis.value;
		// The threshold is inclusive on both sides: with 100, a value of -100 is ignored and -150
		// gives a NEG_AXIS binding with threshold 100.
		if (value >= -threshold && value <= threshold)
			return false;
		out = Button(value < 0 ? Button::NEG_AXIS : Button::POS_AXIS, event.jaxis.which, event.jaxis.axis, threshold);
		return true;
	}
	case SDL_JOYBUTTONDOWN: out = Button(Button::JOYBUTTON, event.jbutton.which, event.jbutton.button); return true;
	case SDL_MOUSEBUTTONDOWN:
		out = Button(Button::MOUSE, 0, -1);
		out.mouse = 0;
		out.mouseButton = event.button.button;
		return true;
	// A hat returning to centre still yields a binding, of type HAT_CENTER.
	case SDL_JOYHATMOTION: out = Button(hatType(event.jhat.value), event.jhat.which, event.jhat.hat); return true;
	default: return false;
	}
}

void closeJoysticks(bool verbose)
{
	int count = SDL_NumJoysticks();
	if (count > 0 && verbose)
		std::printf("Closing %d joystick%s...\n", count, count > 1 ? "s" : "");
	if (joysticks != nullptr) {
		// The loop runs over numjoysticks, the count that was opened, while the message above
		// reports SDL's current count.
		for (int i = 0; i < numjoysticks; ++i) {
			if (verbose)
				std::printf("%d.", i + 1);
			if (joysticks[i] != nullptr)
				SDL_JoystickClose(joysticks[i]);
		}
		if (verbose && numjoysticks > 0)
			std::printf("\n");
	}
	// The subsystem is shut down so that openJoysticks can start it again and read the device list
	// anew.
	if (SDL_WasInit(SDL_INIT_JOYSTICK))
		SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
	delete[] joysticks;
	joysticks = nullptr;
	numjoysticks = 0;
}

void openJoysticks(bool verbose)
{
	SDL_InitSubSystem(SDL_INIT_JOYSTICK);
	int count = SDL_NumJoysticks();
	// With no devices, joysticks stays null and numjoysticks stays 0, as closeJoysticks left them.
	if (count <= 0) {
		if (verbose)
			std::printf("Opening joysticks: None found\n");
		return;
	}
	if (verbose)
		std::printf("Opening joysticks: %d found...\n", count);
	joysticks = new SDL_Joystick*[count];
	numjoysticks = count;
	for (int i = 0; i < count; ++i) {
		if (verbose) {
			const char* name = SDL_JoystickName(i);
			std::printf("    \"%s\"...", name ? name : "");
		}
		// A device that fails to open leaves a null entry; closeJoysticks skips null entries.
		joysticks[i] = SDL_JoystickOpen(i);
		if (verbose)
			std::printf("%s\n", joysticks[i] ? "  Ok" : "  Failed");
	}
}

}

void Reset(bool verbose)
{
	wasinit = false;
	closeJoysticks(verbose);
	openJoysticks(verbose);
	// The bindings' checkHold reads keys through this pointer, so it is taken after SDL is set up.
	keystates = SDL_GetKeyState(nullptr);
	wasinit = true;
}

Button WaitPress(Button* target, int threshold, unsigned timeout, unsigned delay)
{
	Button result(static_cast<SDLKey>(0));
	Uint32 start = getTicks();
	bool done = false;
	while (!done) {
		SDL_Event event;
		while (SDL_PollEvent(&event)) {
			// Once a binding is found, the rest of the queue is still drained and discarded, so
			// later events of the same press do not reach the caller.
			if (done)
				continue;
			if (event.type == SDL_QUIT)
				done = true;
			else
				done = bindingFor(event, threshold, result);
		}
		delayTicks(delay);
		// A timeout of 0 waits without limit; the unsigned tick difference stays correct when the
		// counter wraps.
		if (timeout != 0 && getTicks() - start > timeout)
			done = true;
	}
	// On a timeout or quit, the target receives the empty key binding that result started as.
	if (target != nullptr && target != &result)
		*target = result;
	return result;
}

void MonitorInput(void (*callback)(const Button&), int threshold)
{
	if (callback == nullptr)
		return;
	bool done = false;
	while (!done) {
		SDL_Event event;
		while (SDL_PollEvent(&event)) {
			if (event.type == SDL_QUIT || (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE)) {
				done = true;
				continue;
			}
			Button input;
			if (bindingFor(event, threshold, input))
				callback(input);
		}
		// Waits 100 ticks between polls of the queue.
		delayTicks(100);
	}
}

std::string describeButton(const Button& b)
{
	static const char* const hatNames[] = {
		"Center", "Up", "Down", "Left", "Right", "LeftUp", "LeftDown", "RightUp", "RightDown"};
	char line[256];
	switch (b.type) {
	case Button::KEY: std::snprintf(line, sizeof line, "Key: %s\n", SDL_GetKeyName(b.key)); break;
	case Button::MOUSE: std::snprintf(line, sizeof line, "Mouse #%d: Button %d\n", b.mouse, b.mouseButton); break;
	case Button::JOYBUTTON: std::snprintf(line, sizeof line, "Joystick #%u: Button %d\n", b.joystick, b.index); break;
	case Button::NEG_AXIS:
	case Button::POS_AXIS:
		std::snprintf(line, sizeof line, "Joystick #%u: %s Axis %d\n", b.joystick,
			b.type == Button::NEG_AXIS ? "Neg" : "Pos", b.index);
		break;
	case Button::SCANCODE: std::snprintf(line, sizeof line, "Scancode: %d\n", b.scancode); break;
	default:
		// Types outside the hat range, which the cases above do not cover, give an empty string.
		if (b.type < Button::HAT_CENTER || b.type > Button::HAT_RIGHTDOWN)
			return std::string();
		std::snprintf(
			line, sizeof line, "Joystick #%u: Hat %d %s\n", b.joystick, b.index, hatNames[b.type - Button::HAT_CENTER]);
		break;
	}
	return line;
}

void PrintButton(const Button& button)
{
	std::fputs(describeButton(button).c_str(), stdout);
}

void loadDefaultController(Controller& controller)
{
	// Indices 0 to 5 are up, down, left, right and two action keys; the joystick overload keeps
	// the same order.
	static const SDLKey keys[] = {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_SPACE, SDLK_RETURN};
	controller.deleteButtons();
	for (SDLKey key : keys)
		controller.addButton(Button(key));
}

void loadDefaultController(Controller& controller, unsigned joystick)
{
	struct Binding {
		Button::TypeEnum type;
		int index;
	};
	// Axis 1 gives up (negative) and down, axis 0 gives left and right, then buttons 1 and 0, all
	// with threshold 100.
	static const Binding bindings[] = {{Button::NEG_AXIS, 1}, {Button::POS_AXIS, 1}, {Button::NEG_AXIS, 0},
		{Button::POS_AXIS, 0}, {Button::JOYBUTTON, 1}, {Button::JOYBUTTON, 0}};
	controller.deleteButtons();
	for (const Binding& b : bindings)
		controller.addButton(Button(b.type, joystick, b.index, 100));
}

}
