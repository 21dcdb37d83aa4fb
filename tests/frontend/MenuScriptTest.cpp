// The menu test harness on a stand-in screen: when steps act, what they
// push, the fake clock, and how a run that goes astray is stopped.
#include "support/MenuScript.h"

#include "media/core/FTimer.h"
#include "media/core/FrameHook.h"
#include "media/core/Ticks.h"
#include "support/DummyScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

namespace {

// What the stand-in screen saw in one event.
struct Seen {
	std::string screen;
	int frame;
	Uint8 type;
	SDLKey key;
	Uint16 unicode;
	Uint8 button;
	int mouseX, mouseY;
};

class Harness : public DummyScreenTest {
protected:
	std::vector<Seen> seen;
	int framesRun = 0;

	// A screen loop as the game's screens run it: timer, hook, events.
	void screenLoop(const char* name, int frames)
	{
		for (int frame = 0; frame < frames; ++frame, ++framesRun) {
			timer.start();
			frameHook(name, frame);
			SDL_Event e;
			while (SDL_PollEvent(&e)) {
				int x = 0, y = 0;
				SDL_GetMouseState(&x, &y);
				const bool key = e.type == SDL_KEYDOWN || e.type == SDL_KEYUP;
				const bool mouse = e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP;
				if (key || mouse)
					seen.push_back({name, frame, e.type, key ? e.key.keysym.sym : SDLK_UNKNOWN,
						key ? e.key.keysym.unicode : Uint16(0), mouse ? e.button.button : Uint8(0), x, y});
			}
			timer.stop();
			timer.delay();
		}
	}
};

} // namespace

TEST_F(Harness, StepsActInOrderOnePerFrameWhenTheirWaitIsMet)
{
	MenuScript script;
	script.on("title", 3).press(SDLK_LCTRL);
	// Met at once on the next screen, but a step acts only on a later frame.
	script.on("chooser").type("Wr\n");
	script.after(2).click(123, 45);
	script.on("chooser", 1).call([&] { seen.push_back({"call", 0, 0, SDLK_UNKNOWN, 0, 0, 0, 0}); });
	ASSERT_TRUE(script.run([&] {
		screenLoop("title", 5);
		screenLoop("chooser", 10);
	})) << script.failure();

	const std::vector<std::string> expected = {"title 3 down 306/0", "title 3 up 306/0", "chooser 0 down 119/87",
		"chooser 0 up 119/0", "chooser 0 down 114/114", "chooser 0 up 114/0", "chooser 0 down 13/13",
		"chooser 0 up 13/0", "chooser 2 click 1 at 123,45", "chooser 2 release 1 at 123,45", "call 0"};
	std::vector<std::string> got;
	for (const Seen& s : seen) {
		std::string line = s.screen + " " + std::to_string(s.frame);
		if (s.type == SDL_KEYDOWN || s.type == SDL_KEYUP)
			line += std::string(s.type == SDL_KEYDOWN ? " down " : " up ") + std::to_string(s.key) + "/" +
				std::to_string(s.unicode);
		else if (s.type != 0)
			line += std::string(s.type == SDL_MOUSEBUTTONDOWN ? " click " : " release ") + std::to_string(s.button) +
				" at " + std::to_string(s.mouseX) + "," + std::to_string(s.mouseY);
		got.push_back(line);
	}
	EXPECT_EQ(got, expected);
	EXPECT_EQ(script.frames(), 15);
	EXPECT_EQ(script.lastScreen(), "chooser");
	EXPECT_EQ(script.lastFrame(), 9);
}

TEST_F(Harness, TheClockMovesOneFramePeriodAtEachHook)
{
	std::vector<Uint32> ticks;
	MenuScript script;
	for (int i = 0; i < 3; ++i)
		script.after(1).call([&] { ticks.push_back(getTicks()); });
	ASSERT_TRUE(script.run([&] { screenLoop("demo", 3); })) << script.failure();
	// The clock starts at 1 s and has moved before the frame's first step.
	EXPECT_EQ(ticks, (std::vector<Uint32>{1020, 1040, 1060}));
	// Every frame's work took exactly the period: nothing was left to wait.
	EXPECT_EQ(timer.workTime, 20);
	EXPECT_EQ(timer.totalTime, 20);
	// The real clock is back.
	EXPECT_LT(getTicks(), 1000000u);
	EXPECT_EQ(script.now(), 0u);
}

TEST_F(Harness, AStepNotReachedInItsBudgetStopsTheRunNamingTheLastScreen)
{
	MenuScript script;
	script.on("title").press(SDLK_SPACE, 32);
	script.on("chooser").within(50).press(SDLK_RETURN, 13);
	EXPECT_FALSE(script.run([&] { screenLoop("title", 1000); }));
	EXPECT_EQ(script.failure(),
		"step 2 (screen \"chooser\" frame 0) not reached within 50 frames; last screen \"title\" frame 51");
	// The screen's loop was left from inside.
	EXPECT_EQ(framesRun, 51);
}

TEST_F(Harness, ARunThatEndsEarlyOrNeverEndsFails)
{
	MenuScript early;
	early.on("title", 2).press(SDLK_SPACE, 32).on("title", 9).press(SDLK_SPACE, 32);
	EXPECT_FALSE(early.run([&] { screenLoop("title", 5); }));
	EXPECT_EQ(early.failure(), "the run ended before step 2 (screen \"title\" frame 9); last screen \"title\" frame 4");

	MenuScript none;
	none.on("title");
	EXPECT_FALSE(none.run([] {}));
	EXPECT_EQ(none.failure(), "the run ended before step 1 (screen \"title\" frame 0); no screen was reached");

	MenuScript endless;
	endless.on("title").press(SDLK_SPACE, 32);
	EXPECT_FALSE(endless.run([&] { screenLoop("title", 1000000); }));
	EXPECT_EQ(endless.failure(),
		"the run did not end within 3000 frames after the last step; last screen \"title\" "
		"frame 3001");
}

TEST_F(Harness, AGameCopyIsTheRunsWorkingFolder)
{
	char before[4096];
	ASSERT_NE(getcwd(before, sizeof(before)), nullptr);
	std::string inside;
	MenuScript script;
	ASSERT_TRUE(script.runInGameCopy([&] {
		char cwd[4096];
		inside = getcwd(cwd, sizeof(cwd)) ? cwd : "";
		EXPECT_EQ(access("data/Components.brd", R_OK), 0);
		EXPECT_EQ(access("pics/fonts/RedSystem20.bmp", R_OK), 0);
	})) << script.failure();
	char after[4096];
	ASSERT_NE(getcwd(after, sizeof(after)), nullptr);
	EXPECT_EQ(std::string(after), std::string(before));
	EXPECT_NE(inside, std::string(before));
	EXPECT_NE(access((inside + "/data").c_str(), F_OK), 0) << "the copy was left behind";
}
