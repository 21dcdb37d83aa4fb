#ifndef BRANTORA_TESTS_SUPPORT_INPUTEVENTS_H
#define BRANTORA_TESTS_SUPPORT_INPUTEVENTS_H

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "media/input/TNState.h"

// SDL events as the input library sees them, built by hand and sent through
// SDL's own queue (the dummy video driver delivers no input of its own).
namespace input_events {

inline SDL_Event key(Uint8 type, SDLKey sym, Uint8 scancode = 0)
{
	SDL_Event e = {};
	e.type = type;
	e.key.type = type;
	e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
	e.key.keysym.sym = sym;
	e.key.keysym.scancode = scancode;
	return e;
}

inline SDL_Event mouse(Uint8 type, Uint8 button)
{
	SDL_Event e = {};
	e.type = type;
	e.button.type = type;
	e.button.button = button;
	e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
	return e;
}

inline SDL_Event joyButton(Uint8 type, Uint8 which, Uint8 button)
{
	SDL_Event e = {};
	e.type = type;
	e.jbutton.type = type;
	e.jbutton.which = which;
	e.jbutton.button = button;
	return e;
}

inline SDL_Event axis(Uint8 which, Uint8 number, Sint16 value)
{
	SDL_Event e = {};
	e.type = SDL_JOYAXISMOTION;
	e.jaxis.type = SDL_JOYAXISMOTION;
	e.jaxis.which = which;
	e.jaxis.axis = number;
	e.jaxis.value = value;
	return e;
}

inline SDL_Event hat(Uint8 which, Uint8 number, Uint8 value)
{
	SDL_Event e = {};
	e.type = SDL_JOYHATMOTION;
	e.jhat.type = SDL_JOYHATMOTION;
	e.jhat.which = which;
	e.jhat.hat = number;
	e.jhat.value = value;
	return e;
}

inline SDL_Event quit()
{
	SDL_Event e = {};
	e.type = SDL_QUIT;
	return e;
}

}

// Opens SDL's event queue on the dummy video driver.
class EventQueue : public ::testing::Test {
protected:
	void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
	void TearDown() override { SDL_Quit(); }

	static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 0); }
	// The event after a trip through SDL's queue.
	static SDL_Event pushed(SDL_Event event)
	{
		SDL_PushEvent(&event);
		SDL_Event out = {};
		EXPECT_EQ(SDL_PollEvent(&out), 1);
		return out;
	}
};

// As EventQueue, with two joysticks taken as open: the bindings test the
// library's globals only, so no device is needed for events.
class JoystickQueue : public EventQueue {
protected:
	void SetUp() override
	{
		EventQueue::SetUp();
		TN::numjoysticks = 2;
		TN::joysticks = fakeSticks;
	}
	void TearDown() override
	{
		TN::numjoysticks = 0;
		TN::joysticks = nullptr;
		EventQueue::TearDown();
	}

private:
	SDL_Joystick* fakeSticks[2] = {nullptr, nullptr};
};

#endif
