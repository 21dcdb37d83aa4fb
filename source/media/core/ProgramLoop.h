#ifndef BRANTORA_MEDIA_PROGRAMLOOP_H
#define BRANTORA_MEDIA_PROGRAMLOOP_H

#include <SDL.h>

// A small general main loop for SDL programs: each frame measures the frame
// time, hands the pending events to handlers, then runs an update, a draw
// and a throttle step. Handlers are objects (virtual operations) or plain
// callbacks gathered in a PL_Set; an object takes precedence over a callback.
namespace PL {

class PL_Set;

// Base of the library's objects. A set deletes the objects it holds whose
// ownedBySet is true.
class PL_Type {
public:
	virtual ~PL_Type() {}
	virtual int getType() = 0;

	bool ownedBySet = false;
};

// The running state of a loop.
class PL_State : public PL_Type {
public:
	int getType() override { return 0; }

	PL_Set* handlers = nullptr;
	// Seconds from the start of the previous frame to the start of this one.
	float frameTime = 0;
	// Ends the loop at the start of the next frame.
	bool done = false;
	Uint32 frameStart = 0;
	Uint8* keys = nullptr;
};

// A handler of one per-frame step (update, draw, throttle) or of the quit event.
class PL_StepHandler : public PL_Type {
public:
	virtual void run(PL_State* state) = 0;
};

class PL_MouseHandler : public PL_Type {
public:
	virtual void mouseUp(PL_State* state, Uint16 x, Uint16 y, Uint8 button) = 0;
	virtual void mouseDown(PL_State* state, Uint16 x, Uint16 y, Uint8 button) = 0;
	virtual void mouseMotion(PL_State* state, Uint16 x, Uint16 y, Sint16 xrel, Sint16 yrel) = 0;
};

class PL_KeyHandler : public PL_Type {
public:
	virtual void keyUp(PL_State* state, SDLKey key, SDLMod mod) = 0;
	virtual void keyDown(PL_State* state, SDLKey key, SDLMod mod) = 0;
};

// Sees every event first; only events it answers true for are dispatched.
class PL_EventFilter : public PL_Type {
public:
	virtual bool filter(PL_State* state, SDL_Event* event) = 0;
};

// Holds frames to a fixed rate by sleeping out the rest of each period.
class PL_Throttle : public PL_StepHandler {
public:
	explicit PL_Throttle(float fps = 50) { setFPS(fps); }
	int getType() override { return 3; }
	void run(PL_State* state) override { throttle(state); }
	virtual void throttle(PL_State* state);
	// Ignores rates of 0 or below.
	virtual void setFPS(float fps);

	float rate = 0;
	unsigned int periodMs = 0;
};

typedef void (*PL_StateCallback)(PL_State*);
typedef void (*PL_MouseButtonCallback)(PL_State*, Uint16, Uint16, Uint8);
typedef void (*PL_MouseMotionCallback)(PL_State*, Uint16, Uint16, Sint16, Sint16);
typedef void (*PL_KeyCallback)(PL_State*, SDLKey, SDLMod);
typedef bool (*PL_EventCallback)(PL_State*, SDL_Event*);

// The handlers of a loop, each slot empty by default.
class PL_Set {
public:
	PL_Set() {}
	PL_Set(const PL_Set&) = delete;
	PL_Set& operator=(const PL_Set&) = delete;
	// Deletes the owned handler objects (never the event filter), each once.
	virtual ~PL_Set();
	virtual int getType() { return 9; }

	PL_StepHandler* updateHandler = nullptr;
	PL_StepHandler* drawHandler = nullptr;
	PL_StepHandler* throttleHandler = nullptr;
	PL_MouseHandler* mouseHandler = nullptr;
	PL_KeyHandler* keyHandler = nullptr;
	PL_StepHandler* quitHandler = nullptr;
	PL_EventFilter* eventFilter = nullptr;
	PL_StateCallback updateCallback = nullptr;
	PL_StateCallback drawCallback = nullptr;
	PL_StateCallback throttleCallback = nullptr;
	PL_MouseButtonCallback mouseUpCallback = nullptr;
	PL_MouseButtonCallback mouseDownCallback = nullptr;
	PL_MouseMotionCallback mouseMotionCallback = nullptr;
	PL_KeyCallback keyUpCallback = nullptr;
	PL_KeyCallback keyDownCallback = nullptr;
	PL_StateCallback quitCallback = nullptr;
	PL_EventCallback eventCallback = nullptr;
};

// Runs frames until the state's done is found set at the start of a frame.
// With a null state the loop uses one of its own.
void PL_Loop(PL_State* state, PL_Set& set);

// Frames of at least 20 ms.
void defaultThrottleCallback(PL_State* state);
// Escape ends the loop.
void defaultKeyDownCallback(PL_State* state, SDLKey key, SDLMod mod);
// A quit event ends the loop.
void defaultQuitCallback(PL_State* state);

} // namespace PL

#endif
