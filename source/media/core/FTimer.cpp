#include "media/core/FTimer.h"

#include "media/core/Ticks.h"

FTimer timer;

void FTimer::start()
{
	startTick = getTicks();
	stopped = false;
}

void FTimer::stop()
{
	workTime = (int)(getTicks() - startTick);
	stopped = true;
}

int FTimer::delay()
{
	int wait = (int)(period - (float)workTime);
	if (stopped && wait > 0) {
		Uint32 t0 = getTicks();
		int remaining = wait;
		// A granularity below 1 ms (an unmeasured or zero sleep) sleeps in whole ms.
		int step = granularity > 0 ? granularity : 1;
		if (step <= wait) {
			delayTicks((Uint32)(wait - (int)((unsigned)wait % (unsigned)step)));
			remaining = wait - (int)(getTicks() - t0);
		}
		while (remaining > 0)
			remaining = wait - (int)(getTicks() - t0);
	}
	totalTime = (int)(getTicks() - startTick);
	return wait;
}

int FTimer::initDelay()
{
	delayTicks(10);
	Uint32 g = getTicks();
	delayTicks(1);
	granularity = (int)(getTicks() - g);
	// A sleep that took no whole ms would leave nothing to divide by.
	if (granularity < 1)
		granularity = 1;
	return granularity;
}

void FTimer::setFps(float newFps)
{
	// No rate means no period to wait out: such a request is ignored.
	if (!(newFps > 0))
		return;
	fps = newFps;
	period = 1000.0f / fps;
}

void FTimer::setFont(Typerra* newFont)
{
	font = newFont;
}
