/*
 * Runs the loop declared in the header. PL_Loop links the state to its set, then each frame takes
 * the frame time, sends every pending SDL event through passes and then dispatch, and runs the
 * update, draw and throttle steps in that order. Each slot is served by its handler object when
 * one is set, else by its callback, else skipped. The throttles measure from state->frameStart,
 * which PL_Loop resets as each frame begins, so they sleep out the rest of the period counted from
 * there.
 */
#include "media/core/ProgramLoop.h"

#include "media/core/Ticks.h"

#include <memory>
#include <set>

namespace PL {

namespace {

// ms since the start of the state's frame, signed.
int elapsed(PL_State* state)
{
	// Unsigned difference cast to int: a tick source that goes backwards gives a negative value,
	// which both throttles treat as no delay.
	return (int)(getTicks() - state->frameStart);
}

void step(PL_StepHandler* handler, PL_StateCallback callback, PL_State* state)
{
	if (handler)
		handler->run(state);
	else if (callback)
		callback(state);
}

bool passes(PL_Set& set, PL_State* state, SDL_Event* event)
{
	// With neither a filter nor a callback, every event passes.
	if (set.eventFilter)
		return set.eventFilter->filter(state, event);
	if (set.eventCallback)
		return set.eventCallback(state, event);
	return true;
}

void dispatch(PL_Set& set, PL_State* state, SDL_Event& e)
{
	switch (e.type) {
	case SDL_KEYDOWN:
	case SDL_KEYUP: {
		bool down = e.type == SDL_KEYDOWN;
		// Once a key handler object is set, neither key callback is ever called, even for a
		// direction the object leaves empty.
		if (set.keyHandler) {
			if (down)
				set.keyHandler->keyDown(state, e.key.keysym.sym, e.key.keysym.mod);
			else
				set.keyHandler->keyUp(state, e.key.keysym.sym, e.key.keysym.mod);
		} else if (PL_KeyCallback cb = down ? set.keyDownCallback : set.keyUpCallback) {
			cb(state, e.key.keysym.sym, e.key.keysym.mod);
		}
		break;
	}
	case SDL_MOUSEMOTION:
		if (set.mouseHandler)
			set.mouseHandler->mouseMotion(state, e.motion.x, e.motion.y, e.motion.xrel, e.motion.yrel);
		else if (set.mouseMotionCallback)
			set.mouseMotionCallback(state, e.motion.x, e.motion.y, e.motion.xrel, e.motion.yrel);
		break;
	case SDL_MOUSEBUTTONDOWN:
	case SDL_MOUSEBUTTONUP: {
		bool down = e.type == SDL_MOUSEBUTTONDOWN;
		if (set.mouseHandler) {
			if (down)
				set.mouseHandler->mouseDown(state, e.button.x, e.button.y, e.button.button);
			else
				set.mouseHandler->mouseUp(state, e.button.x, e.button.y, e.button.button);
		} else if (PL_MouseButtonCallback cb = down ? set.mouseDownCallback : set.mouseUpCallback) {
			cb(state, e.button.x, e.button.y, e.button.button);
		}
		break;
	}
	case SDL_QUIT: step(set.quitHandler, set.quitCallback, state); break;
	default: break;
	}
}

} // namespace

PL_Set::~PL_Set()
{
	// One object may fill several slots: each is deleted once.
	PL_Type* slots[] = {updateHandler, drawHandler, throttleHandler, mouseHandler, keyHandler, quitHandler};
	std::set<PL_Type*> owned;
	for (PL_Type* t : slots) {
		// The event filter is skipped even when it also fills a handler slot; the std::set drops
		// repeats, so an object in two slots is deleted once.
		if (t && t->ownedBySet && t != eventFilter)
			owned.insert(t);
	}
	for (PL_Type* t : owned)
		delete t;
}

void PL_Throttle::throttle(PL_State* state)
{
	if (!state)
		return;
	int e = elapsed(state);
	// Example: periodMs 20 and e 7 sleeps 13 ms; e of 20 or more, or negative, sleeps nothing.
	if (e >= 0 && (unsigned)e < periodMs)
		delayTicks(periodMs - (unsigned)e);
}

void PL_Throttle::setFPS(float fps)
{
	if (fps <= 0)
		return;
	rate = fps;
	// Truncates: 60 fps gives 1000/60 = 16.67, so 16 ms periods, about 62.5 frames a second.
	periodMs = (unsigned int)(1000 / fps);
}

void PL_Loop(PL_State* state, PL_Set& set)
{
	// A state made here lives only for this call and is deleted on return.
	std::unique_ptr<PL_State> own;
	if (!state) {
		own.reset(new PL_State);
		state = own.get();
	}
	state->handlers = &set;
	state->keys = SDL_GetKeyState(nullptr);
	state->frameStart = getTicks();
	// done is read only here, so a handler that sets it still lets the frame's remaining events
	// and steps run.
	while (!state->done) {
		Uint32 now = getTicks();
		// The first frame's time is about 0, since frameStart was set just above.
		state->frameTime = (float)(now - state->frameStart) / 1000;
		state->frameStart = now;
		SDL_Event e;
		while (SDL_PollEvent(&e)) {
			if (passes(set, state, &e))
				dispatch(set, state, e);
		}
		step(set.updateHandler, set.updateCallback, state);
		step(set.drawHandler, set.drawCallback, state);
		step(set.throttleHandler, set.throttleCallback, state);
	}
	// Unlinked on exit so the caller's state keeps no pointer to a set it may destroy.
	state->handlers = nullptr;
}

void defaultThrottleCallback(PL_State* state)
{
	if (!state)
		return;
	int e = elapsed(state);
	// Example: e 5 sleeps 15 ms, so the frame lasts 20 ms; e of 20 or more sleeps nothing.
	if (e >= 0 && e <= 19)
		delayTicks((Uint32)(20 - e));
}

void defaultKeyDownCallback(PL_State* state, SDLKey key, SDLMod)
{
	if (state && key == SDLK_ESCAPE)
		state->done = true;
}

void defaultQuitCallback(PL_State* state)
{
	if (state)
		state->done = true;
}

} // namespace PL
