#include "media/core/FTimer.h"

#include "media/core/Ticks.h"

#include <gtest/gtest.h>

namespace {

// A clock that moves one ms on every reading, so that polling ends.
Uint32 fakeNow = 0;
Uint32 steppingClock()
{
	return fakeNow++;
}

struct SteppingClock {
	SteppingClock() { setTickSource(steppingClock); }
	~SteppingClock() { setTickSource(nullptr); }
};

} // namespace

TEST(FTimer, DefaultsAndFps)
{
	FTimer t;
	EXPECT_EQ(t.fps, 40);
	EXPECT_EQ(t.period, 25);
	EXPECT_EQ(t.granularity, 10);
	EXPECT_FALSE(t.stopped);
	t.setFps(50);
	EXPECT_FLOAT_EQ(t.period, 20);
	t.setFps(0);
	t.setFps(-1);
	EXPECT_FLOAT_EQ(t.period, 20);
	EXPECT_FLOAT_EQ(t.fps, 50);
}

TEST(FTimer, DelayWaitsOutTheRestOfThePeriod)
{
	SteppingClock clock;
	struct Case {
		float fps;
		int work;
		int granularity;
		bool stop;
		int wait;
	};
	const Case cases[] = {
		{50, 7, 10, true, 13}, {50, 4, 10, true, 16}, {50, 14, 10, true, 6}, // granularity above the wait: polled only
		{50, 20, 10, true, 0}, // the work took the whole period
		{50, 27, 10, true, -7}, {60, 5, 1, true, 11}, // 16.67 ms truncated
		{50, 7, 0, true, 13}, // an unmeasured granularity must not divide by zero
		{50, 7, -3, true, 13}, {50, 7, 10, false, 13}, // not stopped: no wait, the time is still taken
	};
	for (const Case& c : cases) {
		FTimer t;
		t.setFps(c.fps);
		t.granularity = c.granularity;
		fakeNow = 1000;
		t.start();
		fakeNow = t.startTick + (Uint32)c.work;
		if (c.stop)
			t.stop();
		else
			t.workTime = c.work;
		Uint32 before = fakeNow;
		EXPECT_EQ(t.delay(), c.wait) << c.fps << " fps, work " << c.work;
		int waited = (int)(fakeNow - before);
		if (c.stop && c.wait > 0)
			EXPECT_GE(waited, c.wait);
		else
			EXPECT_LE(waited, 1);
		EXPECT_GE(t.totalTime, c.work) << "totalTime set on every call";
		EXPECT_LE(t.totalTime, c.work + (c.wait > 0 && c.stop ? c.wait + 2 : 1));
	}
}

TEST(FTimer, MeasuredGranularityIsAtLeastOne)
{
	// With a frozen clock the shortest sleep appears to take no time at all.
	struct Frozen {
		static Uint32 now() { return 500; }
	};
	setTickSource(Frozen::now);
	FTimer t;
	EXPECT_EQ(t.initDelay(), 1);
	EXPECT_EQ(t.granularity, 1);
	setTickSource(nullptr);
	EXPECT_GE(t.initDelay(), 1);
}
