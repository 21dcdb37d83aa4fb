#include "media/draw/ASAnimation.h"
#include "media/draw/AnimationXYT.h"
#include "media/core/Ticks.h"
#include "media/core/Video.h"
#include "support/DummyScreen.h"
#include "support/TempDir.h"
#include "support/TestFont.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

Uint32 now = 0;
Uint32 clock()
{
	return now;
}

// Frames of 4 x 4 pixels, frame i filled with the colour 0x10 * (i + 1).
struct Frames {
	std::vector<ASFrame> table;
	explicit Frames(const std::vector<int>& durations)
	{
		for (size_t i = 0; i < durations.size(); ++i) {
			SDL_Surface* s = makeTestSurface(4, 4);
			SDL_FillRect(s, nullptr, colour(int(i)));
			table.push_back({s, durations[i]});
		}
	}
	~Frames()
	{
		for (ASFrame& f : table)
			SDL_FreeSurface(f.picture);
	}
	static Uint32 colour(int i) { return Uint32(0x10 * (i + 1)); }
	ASFrame* data() { return table.data(); }
	int size() const { return int(table.size()); }
};

struct Animation : testing::Test {
	SDL_Surface* target = makeTestSurface(20, 20);
	void SetUp() override
	{
		now = 1000;
		setTickSource(clock);
	}
	~Animation() override
	{
		setTickSource(nullptr);
		SDL_FreeSurface(target);
	}
	// Draws at time t; the frame drawn (-1 for none) and the passes returned.
	std::pair<int, int> drawAt(ASAnimation& a, Uint32 t)
	{
		now = t;
		SDL_FillRect(target, nullptr, 0);
		const int left = a.draw(2, 3);
		const Uint32 p = testPixel(target, 2, 3);
		return {p ? int(p / 0x10) - 1 : -1, left};
	}
};

struct Step {
	Uint32 at;
	int frame;
	int left;
};

void expectSteps(Animation& fixture, ASAnimation& a, const std::vector<Step>& steps)
{
	for (const Step& s : steps) {
		SCOPED_TRACE(s.at);
		const std::pair<int, int> seen = fixture.drawAt(a, s.at);
		EXPECT_EQ(seen.first, s.frame);
		EXPECT_EQ(seen.second, s.left);
	}
}

} // namespace

TEST_F(Animation, FramesFollowTheClock)
{
	Frames f({20, 20, 20});
	ASAnimation a(f.data(), f.size(), target, 1.0f);
	EXPECT_EQ(a.getW(), 4);
	// The first draw starts the clock; a frame changes once its time is over;
	// 45 ms late passes two frames and restarts the clock at that draw.
	expectSteps(*this, a,
		{{1000, 0, -1}, {1500, 0, -1}, {1520, 0, -1}, {1521, 1, -1}, {1566, 0, -1}, {1586, 0, -1}, {1587, 1, -1}});
	a.reset();
	expectSteps(*this, a, {{2000, 0, -1}, {2045, 2, -1}, {2065, 2, -1}, {2066, 0, -1}});
}

TEST_F(Animation, PassesEndTheAnimation)
{
	Frames f({10, 10});
	struct Case {
		int loops;
		std::vector<Step> steps;
	} cases[] = {
		// The draw in which the last pass ends blits nothing and returns 0; after
		// it the animation shows frame 0 without moving.
		{1, {{0, 0, 1}, {11, 1, 1}, {22, -1, 0}, {33, 0, 0}, {99, 0, 0}}},
		{0, {{0, 0, 0}, {11, 1, 0}, {22, -1, 0}, {33, 0, 0}}},
		{2, {{0, 0, 2}, {11, 1, 2}, {22, 0, 1}, {33, 1, 1}, {44, -1, 0}, {55, 0, 0}}},
		{-1, {{0, 0, -1}, {11, 1, -1}, {22, 0, -1}, {33, 1, -1}, {44, 0, -1}}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.loops);
		ASAnimation a(f.data(), f.size(), target, 1.0f);
		a.play(c.loops);
		expectSteps(*this, a, c.steps);
	}
	// play starts an ended animation again from the beginning.
	ASAnimation a(f.data(), f.size(), target, 1.0f);
	a.play(1);
	expectSteps(*this, a, {{0, 0, 1}, {11, 1, 1}, {22, -1, 0}});
	EXPECT_TRUE(a.isPaused());
	a.play(1);
	expectSteps(*this, a, {{30, 0, 1}, {41, 1, 1}, {52, -1, 0}});
}

TEST_F(Animation, PauseKeepsTheFrameAndResumesWhereItWas)
{
	Frames f({20, 20});
	ASAnimation a(f.data(), f.size(), target, 1.0f);
	expectSteps(*this, a, {{0, 0, -1}, {21, 1, -1}});
	now = 36;
	a.stop();
	expectSteps(*this, a, {{100, 1, -1}, {500, 1, -1}});
	now = 500;
	a.play(-1);
	// 15 ms of frame 1 had passed when it stopped: 5 more to go.
	expectSteps(*this, a, {{505, 1, -1}, {506, 0, -1}});
}

TEST_F(Animation, SpeedScalesFrameTimes)
{
	Frames f({20, 20});
	ASAnimation a(f.data(), f.size(), target, 2.0f);
	expectSteps(*this, a, {{0, 0, -1}, {10, 0, -1}, {11, 1, -1}});
}

TEST_F(Animation, EmptyTablesAndBadDurationsAreSafe)
{
	ASAnimation none(nullptr, 3, target, 1.0f);
	expectSteps(*this, none, {{0, -1, -1}, {50, -1, -1}});
	Frames empty({});
	ASAnimation noFrames(empty.data(), 0, target, 1.0f);
	expectSteps(*this, noFrames, {{0, -1, -1}, {50, -1, -1}});
	ASAnimation blank;
	EXPECT_EQ(blank.draw(0, 0), -1);

	// Frames of 0 or fewer milliseconds still show for one millisecond each,
	// so a late draw cannot spin for ever.
	Frames bad({0, -5, 0});
	ASAnimation a(bad.data(), bad.size(), target, 1.0f);
	expectSteps(*this, a, {{0, 0, -1}, {1, 0, -1}, {3, 2, -1}, {100000, 2, -1}, {100002, 0, -1}});

	// A negative speed freezes the animation instead of running it backwards.
	Frames f({10, 10});
	ASAnimation backwards(f.data(), f.size(), target, -1.0f);
	expectSteps(*this, backwards, {{0, 0, -1}, {500, 0, -1}});
}

TEST_F(Animation, TheClockWorksAtAnyTickValue)
{
	Frames f({20, 20});
	// Past 2^31 ms of uptime the tick count is negative as a signed number, and
	// it wraps to 0 after 2^32.
	for (Uint32 start : {0x80000010u, 0xfffffff0u, 0u}) {
		SCOPED_TRACE(start);
		ASAnimation a(f.data(), f.size(), target, 1.0f);
		expectSteps(*this, a, {{start, 0, -1}, {start + 10, 0, -1}, {start + 21, 1, -1}, {start + 42, 0, -1}});
	}
}

TEST_F(Animation, DrawGoesWhereTheCallersPointerPointsNow)
{
	Frames f({20});
	SDL_Surface* pointer = nullptr;
	ASAnimation a(f.data(), f.size(), pointer, 1.0f);
	EXPECT_EQ(a.draw(0, 0), -1); // no surface yet: nothing drawn, no crash
	pointer = target;
	a.draw(5.9f, 6.2f);
	EXPECT_EQ(testPixel(target, 5, 6), Frames::colour(0));
	EXPECT_EQ(a.getRect().x, 5);
	EXPECT_EQ(a.getRect().y, 6);
}

TEST_F(Animation, TurnedFramesShowWhatTheClipLetsThroughAndMoveOnWhenMissed)
{
	// A turned frame drawn anywhere around a clip rectangle shows inside it
	// what it shows there drawn without a clip; one that misses it still
	// moves the animation on.
	Frames f({10, 10});
	const SDL_Rect clip = {6, 5, 8, 9};
	auto inside = [&] {
		std::vector<Uint32> pixels;
		for (int y = clip.y; y < clip.y + clip.h; ++y)
			for (int x = clip.x; x < clip.x + clip.w; ++x)
				pixels.push_back(testPixel(target, x, y));
		return pixels;
	};
	for (int y = -4; y <= 24; y += 2)
		for (int x = -4; x <= 24; x += 3) {
			SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
			std::vector<Uint32> seen[2];
			for (int clipped = 0; clipped < 2; ++clipped) {
				ASAnimation a(f.data(), f.size(), target, 1.0f);
				SDL_FillRect(target, nullptr, 0);
				SDL_SetClipRect(target, clipped ? &clip : nullptr);
				a.drawRotatedCenter(float(x), float(y), 30);
				SDL_SetClipRect(target, nullptr);
				seen[clipped] = inside();
			}
			EXPECT_EQ(seen[1], seen[0]);
		}
	ASAnimation missed(f.data(), f.size(), target, 1.0f), shown(f.data(), f.size(), target, 1.0f);
	missed.play(1);
	shown.play(1);
	for (Uint32 t : {0u, 11u, 22u, 33u}) {
		now = t;
		EXPECT_EQ(missed.drawRotatedCenter(-50, -50, 30), shown.drawRotatedCenter(10, 10, 30)) << t;
		EXPECT_EQ(missed.getFrame(), shown.getFrame()) << t;
	}
}

class AnimationOnScreen : public DummyScreenTest {
protected:
	void SetUp() override
	{
		DummyScreenTest::SetUp();
		now = 0;
		setTickSource(clock);
	}
	void TearDown() override { setTickSource(nullptr); }
};

TEST_F(AnimationOnScreen, WorldAnimationPlaysItsPassesThenStops)
{
	Frames f({10, 10});
	AnimationXYT boom(f.data(), f.size(), 300, 200, 1);
	EXPECT_EQ(boom.x, 300);
	EXPECT_EQ(boom.y, 200);
	struct {
		Uint32 at;
		Uint32 pixel;
		int loops;
	} steps[] = {{0, Frames::colour(0), 1}, {11, Frames::colour(1), 1}, {22, 0, 0}, {40, 0, 0}, {60, 0, 0}};
	for (const auto& s : steps) {
		SCOPED_TRACE(s.at);
		now = s.at;
		SDL_FillRect(screen, nullptr, 0);
		boom.draw(40, 30);
		EXPECT_EQ(testPixel(screen, 41, 32), s.pixel);
		EXPECT_EQ(boom.loops, s.loops);
	}
	AnimationXYT never(f.data(), f.size(), 0, 0, 0);
	SDL_FillRect(screen, nullptr, 0);
	never.draw(0, 0);
	EXPECT_EQ(testPixel(screen, 0, 0), 0u);
	EXPECT_EQ(never.loops, 0);
}

TEST_F(AnimationOnScreen, FramesLoadFromATextList)
{
	TempDir dir;
	SDL_Surface* small = makeTestSurface(3, 5);
	SDL_Surface* wide = makeTestSurface(8, 2);
	dir.write("boom/list.txt", "");
	ASSERT_EQ(SDL_SaveBMP(small, dir.file("boom/a.bmp").c_str()), 0);
	ASSERT_EQ(SDL_SaveBMP(wide, dir.file("boom/b.bmp").c_str()), 0);
	SDL_FreeSurface(small);
	SDL_FreeSurface(wide);
	const std::string list = dir.write("boom/list.txt",
		"// explosion\n"
		"\n"
		"  a.bmp 40   // first\n"
		"lonely.bmp\n"
		"\tb.bmp\t25\n"
		"missing.bmp 30\n");
	testing::internal::CaptureStderr();
	ASAnimation a(list.c_str(), screen, 1.0f);
	const std::string errors = testing::internal::GetCapturedStderr();
	ASSERT_EQ(a.getNumFrames(), 3);
	EXPECT_EQ(a.getFrames()[0].duration, 40);
	EXPECT_EQ(a.getFrames()[1].duration, 25);
	EXPECT_EQ(a.getFrames()[2].picture, nullptr);
	EXPECT_EQ(a.getW(), 8);
	EXPECT_EQ(a.getH(), 5);
	EXPECT_EQ(errors, "\nError loading frame 2 from " + dir.file("boom/missing.bmp") + "\n");

	testing::internal::CaptureStderr();
	EXPECT_FALSE(a.loadAnim(dir.file("none.txt").c_str()));
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "File not found: " + dir.file("none.txt") + "\n");
	EXPECT_EQ(a.getNumFrames(), 0);
	EXPECT_EQ(a.draw(0, 0), -1);
}
