/*
 * Makes the game's tick source a counter, so reading the time returns it and any delay moves it
 * forward at once.
 */
#include "support/FakeTicks.h"

#include "media/core/Ticks.h"

namespace {

Uint32 fakeNow = 0;

Uint32 readFake()
{
	return fakeNow;
}

void sleepFake(Uint32 ms)
{
	// A sleep takes no real time; it only moves the clock, which lets playGame's paced loop run at
	// full speed.
	fakeNow += ms;
}

} // namespace

FakeTicks::FakeTicks(Uint32 start)
{
	fakeNow = start;
	setTickSource(readFake);
	setDelayFunction(sleepFake);
}

FakeTicks::~FakeTicks()
{
	setTickSource(nullptr);
	setDelayFunction(nullptr);
}

void FakeTicks::set(Uint32 ms)
{
	fakeNow = ms;
}

void FakeTicks::advance(Uint32 ms)
{
	fakeNow += ms;
}

Uint32 FakeTicks::get() const
{
	return fakeNow;
}
