#ifndef BRANTORA_TESTS_FAKETICKS_H
#define BRANTORA_TESTS_FAKETICKS_H

#include <SDL.h>

// A hand-stepped tick source for the length of a test: getTicks() returns
// `now`, and delayTicks() takes no real time but moves `now` on by the time
// asked for, until the object goes; then SDL_GetTicks and SDL_Delay again.
class FakeTicks {
public:
	explicit FakeTicks(Uint32 start = 0);
	~FakeTicks();
	FakeTicks(const FakeTicks&) = delete;
	FakeTicks& operator=(const FakeTicks&) = delete;

	void set(Uint32 ms);
	void advance(Uint32 ms);
	Uint32 get() const;
};

#endif
