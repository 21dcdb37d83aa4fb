// The options screen through the harness: its check box, its drawing and the
// ways out.
#include "frontend/OptionsScreen.h"

#include "battle/Environment.h"
#include "media/core/FTimer.h"
#include "media/core/Video.h"
#include "media/input/GameButtons.h"
#include "media/text/Fonts.h"
#include "support/DummyScreen.h"
#include "support/InputEvents.h"
#include "support/MenuScript.h"
#include "support/TestFont.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Each test starts with the game buttons bound, RS20Font loaded from a generated test sheet, and
// the escape-pod flag cleared, so the first toggle is seen as a change to true. The sheet is built
// when the fixture is constructed, before SetUp loads it, and freed in the destructor, which gtest
// runs after TearDown.
class OptionsScreen : public DummyScreenTest {
protected:
	void SetUp() override
	{
		DummyScreenTest::SetUp();
		bindGameButtons();
		RS20Font.load(screen, sheet);
		env.fadeEscapePods = false;
	}
	void TearDown() override { RS20Font.init(); }
	~OptionsScreen() override { SDL_FreeSurface(sheet); }

	SDL_Surface* sheet = makeTestSheet(5, 3);
};

} // namespace

// The clicks at 84,61 and 86,70 bracket the box's right edge: the first toggles the flag back, the
// second leaves it alone. Each check runs two frames after its click, and Return at frame 10
// closes the screen so the run can end.
TEST_F(OptionsScreen, AClickOnTheBoxTogglesTheEscapePodFlag)
{
	MenuScript script;
	script.on("options", 1).click(70, 70);
	script.on("options", 3).call([] { EXPECT_TRUE(env.fadeEscapePods); });
	script.on("options", 4).click(84, 61);
	script.on("options", 6).call([] { EXPECT_FALSE(env.fadeEscapePods); });
	script.on("options", 7).click(86, 70); // beside the box
	script.on("options", 9).call([] { EXPECT_FALSE(env.fadeEscapePods); });
	script.on("options", 10).press(SDLK_RETURN, 13);
	EXPECT_TRUE(script.run(localOptions)) << script.failure();
}

// Frame 1 shows what frame 0 drew. A black border at 60,60 and a white fill at 61,61 place the
// box's corner. 72,72 is white until the click at frame 2, and black by frame 4.
TEST_F(OptionsScreen, DrawsTheBoxAndItsLabelOverTheBlendedScreen)
{
	MenuScript script;
	script.on("options", 1).call([] {
		EXPECT_EQ(testPixel(screen, 60, 60), 0u) << "the border";
		EXPECT_EQ(testPixel(screen, 61, 61), 0xFFFFFFu) << "the fill";
		EXPECT_EQ(testPixel(screen, 72, 72), 0xFFFFFFu) << "no X";
		// Blue at 100 over black, then black at 200 over that.
		EXPECT_EQ(testPixel(screen, 10, 10) & 0xFFFF00, 0u);
		const Uint32 outer = testPixel(screen, 10, 10) & 0xFF;
		const Uint32 inner = testPixel(screen, 40, 40) & 0xFF;
		EXPECT_GT(outer, 80u);
		EXPECT_LT(inner, outer);
		// The label starts at 90,60 with the test sheet's colour for 'F'.
		EXPECT_EQ(testPixel(screen, 90, 60), testGlyphColor(Typerra::glyphIndex('F')));
	});
	script.on("options", 2).click(70, 70);
	script.on("options", 4).call([] { EXPECT_EQ(testPixel(screen, 72, 72), 0u) << "the X"; });
	script.on("options", 5).press(SDLK_RETURN, 13);
	EXPECT_TRUE(script.run(localOptions)) << script.failure();
}

// Left Ctrl (the bound escape button) and Return close the screen at the end of the frame that
// pressed them. The frame-3 step is then never reached, so the run must fail with step 2
// unreached; ADD_FAILURE reports the screen if it stayed open.
TEST_F(OptionsScreen, TheEscapeButtonAndReturnLeaveAfterTheirFrame)
{
	for (SDLKey key : {SDLK_LCTRL, SDLK_RETURN}) {
		MenuScript script;
		script.on("options", 2).press(key, key == SDLK_RETURN ? 13 : 0);
		script.on("options", 3).call([] { ADD_FAILURE() << "still open"; });
		EXPECT_FALSE(script.run(localOptions));
		EXPECT_NE(script.failure().find("the run ended before step 2"), std::string::npos) << script.failure();
	}
	// The Escape key is not the escape button.
	MenuScript script;
	// The Escape key at frame 1 leaves the screen open, and Return at frame 3 still closes it, so
	// the run succeeds.
	script.on("options", 1).press(SDLK_ESCAPE, 27);
	script.on("options", 3).press(SDLK_RETURN, 13);
	EXPECT_TRUE(script.run(localOptions)) << script.failure();
}

// A quit event is queued before the screen opens. localOptions must end the process with code 0;
// if it returned, std::exit(3) would fail the expected exit code.
TEST_F(OptionsScreen, AQuitEventEndsTheProgram)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
		{
			SDL_Event quit = input_events::quit();
			SDL_PushEvent(&quit);
			timer.setFps(50);
			localOptions();
			std::exit(3);
		},
		testing::ExitedWithCode(0), "");
}

TEST(SetBoolCallback, StoresTheValueWhenThereIsATarget)
{
	bool target = false;
	setbool_callback(&target, true);
	EXPECT_TRUE(target);
	setbool_callback(&target, false);
	EXPECT_FALSE(target);
	// A null target must be accepted without a write; this call is checked only by the test
	// running on.
	setbool_callback(nullptr, true);
}
