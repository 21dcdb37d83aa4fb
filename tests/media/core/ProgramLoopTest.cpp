/*
 * Drives PL_Loop with SDL events pushed beforehand and with callbacks that append one letter each
 * to the shared string seen, so the order of calls can be compared as a string. The fixture clears
 * seen and sets framesLeft before each test. countdown ends a loop by setting done once framesLeft
 * reaches zero. The remaining tests check that PL_Set deletes the handlers it owns, and that
 * PL_Throttle sleeps out a frame on a hand-stepped clock.
 */
#include "media/core/ProgramLoop.h"

#include "media/core/Ticks.h"
#include "support/DummyScreen.h"
#include "support/FakeTicks.h"

#include <gtest/gtest.h>

#include <string>

using namespace PL;

namespace {

// What the handlers saw, as a string of letters.
std::string seen;

void pushKey(SDLKey key, bool down)
{
	SDL_Event e;
	e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
	e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
	e.key.keysym.sym = key;
	e.key.keysym.mod = KMOD_NONE;
	e.key.keysym.unicode = 0;
	// Pushed before PL_Loop starts, the events wait in SDL's queue for the loop's first frame.
	SDL_PushEvent(&e);
}

// Stops the loop after a few frames.
int framesLeft;
void countdown(PL_State* state)
{
	seen += 'u';
	if (--framesLeft <= 0)
		state->done = true;
}
void drawn(PL_State*)
{
	seen += 'd';
}
void throttled(PL_State*)
{
	seen += 't';
}
void keyDownSeen(PL_State*, SDLKey, SDLMod)
{
	seen += 'K';
}
bool refuseAll(PL_State*, SDL_Event*)
{
	seen += 'f';
	return false;
}

class Keys : public PL_KeyHandler {
public:
	int getType() override { return 20; }
	void keyUp(PL_State*, SDLKey, SDLMod) override { seen += 'r'; }
	void keyDown(PL_State*, SDLKey key, SDLMod) override { seen += key == SDLK_a ? 'A' : 'p'; }
};

int deleted;
class Counted : public PL_StepHandler {
public:
	~Counted() override { ++deleted; }
	int getType() override { return 21; }
	void run(PL_State*) override {}
};

} // namespace

class ProgramLoop : public DummyScreenTest {
protected:
	void SetUp() override
	{
		DummyScreenTest::SetUp();
		seen.clear();
		// A bound, so that a loop that never sees Escape or a quit event still ends after 1000
		// updates.
		framesLeft = 1000;
	}
};

TEST_F(ProgramLoop, EscapeEndsTheLoopAfterTheFrame)
{
	PL_Set set;
	set.keyDownCallback = defaultKeyDownCallback;
	set.updateCallback = countdown;
	set.drawCallback = drawn;
	pushKey(SDLK_a, true);
	pushKey(SDLK_ESCAPE, true);
	PL_State state;
	PL_Loop(&state, set);
	// The A key goes to defaultKeyDownCallback, which adds no letter. No throttle is set, so there
	// is no 't'.
	EXPECT_EQ(seen, "ud"); // the frame that saw Escape still ran its steps
	EXPECT_TRUE(state.done);
	EXPECT_EQ(state.handlers, nullptr);
	EXPECT_NE(state.keys, nullptr);
}

TEST_F(ProgramLoop, DispatchPrecedenceAndFilter)
{
	struct Case {
		bool handler, callback;
		PL_EventCallback filter;
		const char* expected;
	};
	// Take "Arudt": the Keys object gets the down ('A') and the up ('r'), then update, draw and
	// throttle run. In "ffudt" the filter refuses both events, so neither handler sees them.
	const Case cases[] = {
		{true, true, nullptr, "Arudt"}, // the object wins over the callback
		{false, true, nullptr, "Kudt"}, // key up has no callback: dropped
		{true, true, refuseAll, "ffudt"}, // nothing passes; the steps still run
	};
	for (const Case& c : cases) {
		seen.clear();
		framesLeft = 1;
		Keys keys;
		PL_Set set;
		if (c.handler)
			set.keyHandler = &keys;
		if (c.callback)
			set.keyDownCallback = keyDownSeen;
		set.eventCallback = c.filter;
		set.updateCallback = countdown;
		set.drawCallback = drawn;
		set.throttleCallback = throttled;
		pushKey(SDLK_a, true);
		pushKey(SDLK_a, false);
		// With a null state, countdown still ends the loop after one frame, so the loop hands the
		// callbacks a state of its own.
		PL_Loop(nullptr, set);
		EXPECT_EQ(seen, c.expected);
	}
}

TEST_F(ProgramLoop, QuitEventEndsTheLoop)
{
	PL_Set set;
	set.quitCallback = defaultQuitCallback;
	SDL_Event e;
	e.type = SDL_QUIT;
	SDL_PushEvent(&e);
	PL_State state;
	PL_Loop(&state, set);
	EXPECT_TRUE(state.done);
}

TEST(ProgramLoopParts, SetDeletesOwnedHandlersOnce)
{
	deleted = 0;
	{
		PL_Set set;
		Counted* shared = new Counted;
		shared->ownedBySet = true;
		set.updateHandler = shared;
		set.drawHandler = shared;
		Counted* notOwned = new Counted;
		set.quitHandler = notOwned;
		set.throttleHandler = new PL_Throttle(30);
		set.throttleHandler->ownedBySet = true;
		// The hand-deleted object is the first count. The set deletes shared only once at scope
		// end, giving 2. PL_Throttle is not Counted and adds nothing.
		delete notOwned;
		set.quitHandler = nullptr;
		EXPECT_EQ(deleted, 1);
	}
	EXPECT_EQ(deleted, 2);
}

TEST(ProgramLoopParts, ThrottlesSleepOutTheFrame)
{
	PL_Throttle t(50);
	EXPECT_EQ(t.getType(), 3);
	struct Fps {
		float fps;
		float rate;
		unsigned period;
	};
	// A rate of 0 or below falls back to 30. The period is 1000 / rate truncated: 1000 / 30 gives
	// 33, and 1000 / 1000 gives 1.
	const Fps rates[] = {{30, 30, 33}, {0, 30, 33}, {-5, 30, 33}, {1000, 1000, 1}};
	for (const Fps& r : rates) {
		t.setFPS(r.fps);
		EXPECT_EQ(t.rate, r.rate) << r.fps;
		EXPECT_EQ(t.periodMs, r.period) << r.fps;
	}

	// On a hand-stepped clock each throttle's sleep moves it by exactly the
	// time asked for.
	FakeTicks ticks;
	struct Sleep {
		void (*throttle)(PL_State*);
		int frameMs;
		int sleepMs;
	};
	static PL_Throttle thirty(30);
	// The default sleeps a 5 ms frame out to 20 ms. thirty sleeps a 3 ms frame out to its 33 ms
	// period, and 40 ms needs no sleep.
	const Sleep sleeps[] = {
		{defaultThrottleCallback, 25, 0}, {defaultThrottleCallback, 5, 15},
		{[](PL_State* s) { thirty.throttle(s); }, 3, 30}, {[](PL_State* s) { thirty.throttle(s); }, 40, 0},
		{defaultThrottleCallback, -100, 0}, // a clock that ran backwards
	};
	for (const Sleep& s : sleeps) {
		PL_State state;
		ticks.set(1000);
		// The frame started frameMs before the clock's 1000, so the throttle sees exactly frameMs
		// elapsed. A negative value puts the start in the future.
		state.frameStart = (Uint32)(1000 - s.frameMs);
		s.throttle(&state);
		EXPECT_EQ((int)(ticks.get() - 1000), s.sleepMs) << s.frameMs;
	}
	// A null state makes the default throttle return without moving the clock.
	defaultThrottleCallback(nullptr);
	EXPECT_EQ(ticks.get(), 1000u);
}
