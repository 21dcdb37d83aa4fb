// The title screen: leaving only after the last page has shown, the escape
// path, the fade of the first showing and the page timing on the frame
// timer's work time.
#include "frontend/TitleScreen.h"

#include "battle/Environment.h"
#include "media/core/Video.h"
#include "media/input/GameButtons.h"
#include "media/text/Fonts.h"
#include "support/DummyScreen.h"
#include "support/MenuScript.h"
#include "support/TempDir.h"
#include "support/TestFont.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace {

// Inside the first page's box (100, 10)-(700, 60), the second's
// (100, 370)-(700, 470), and clear of every box.
const int firstBoxX = 150, firstBoxY = 55;
const int secondBoxX = 150, secondBoxY = 460;
const int clearX = 400, clearY = 200;

class TitleScreenRun : public DummyScreenTest {
protected:
	TempDir dir{true};
	SDL_Surface* sheet = makeTestSheet(5, 3);

	void SetUp() override
	{
		DummyScreenTest::SetUp();
		bindGameButtons();
		BC14Font.load(screen, sheet);
		std::srand(7);
	}
	~TitleScreenRun() override
	{
		BC14Font.setDest(nullptr);
		SDL_FreeSurface(sheet);
	}

	// A title picture of one colour (a bitmap under the picture's name: the
	// image loader goes by its contents). Without one the screen is never
	// cleared, and every page drawn stays.
	void writeTitle(Uint32 colour)
	{
		SDL_Surface* picture = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 480, 32, 0xff0000, 0xff00, 0xff, 0);
		SDL_FillRect(picture, nullptr, colour);
		dir.write("pics/.keep", "");
		SDL_SaveBMP(picture, "pics/title.jpg");
		SDL_FreeSurface(picture);
	}

	static int grey(int x, int y)
	{
		Uint8 r, g, b;
		SDL_GetRGB(testPixel(screen, x, y), screen->format, &r, &g, &b);
		return r;
	}
	// Whether a page box covers the point (white at alpha 150 over black).
	static bool boxAt(int x, int y) { return grey(x, y) > 100; }
};

} // namespace

TEST_F(TitleScreenRun, LeavesOnlyOnAPressAfterTheLastPageShowed)
{
	MenuScript script;
	script.on("title", 0).press(SDLK_RETURN);
	script.on("title", 1).press(SDLK_SPACE);
	script.on("title", 2).call([] { EXPECT_TRUE(boxAt(clearX - 300, 335)); }).press(SDLK_RETURN);
	int result = 0;
	ASSERT_TRUE(script.run([&] { result = titleScreen(false); })) << script.failure();
	EXPECT_EQ(result, 2);
	EXPECT_EQ(script.lastFrame(), 2);
}

TEST_F(TitleScreenRun, PressesPastTheLastPageInOneFrameShowNoBoxUntilThePageTimeRunsOut)
{
	writeTitle(0);
	MenuScript script;
	script.on("title", 0).press(SDLK_RETURN).press(SDLK_RETURN).press(SDLK_RETURN);
	script.on("title", 5).call([] {
		EXPECT_FALSE(boxAt(firstBoxX, firstBoxY));
		EXPECT_FALSE(boxAt(secondBoxX, secondBoxY));
	});
	// 5 s of work time later the first page is back, and the third has
	// never shown, so a press only turns the page.
	script.on("title", 260).call([] { EXPECT_TRUE(boxAt(firstBoxX, firstBoxY)); }).press(SDLK_RETURN);
	script.on("title", 262).call([] { EXPECT_TRUE(boxAt(secondBoxX, secondBoxY)); }).press(SDLK_RETURN);
	script.on("title", 264).press(SDLK_RETURN);
	int result = 0;
	ASSERT_TRUE(script.run([&] { result = titleScreen(false); })) << script.failure();
	EXPECT_EQ(result, 2);
}

TEST_F(TitleScreenRun, EscapeReturnsMinusOne)
{
	MenuScript script;
	script.on("title", 3).press(SDLK_LCTRL);
	int result = 0;
	ASSERT_TRUE(script.run([&] { result = titleScreen(true); })) << script.failure();
	EXPECT_EQ(result, -1);
}

TEST_F(TitleScreenRun, FadesInOnlyAtTheFirstShowing)
{
	writeTitle(0xffffff);
	std::map<int, int> seen;
	auto probe = [&](int frame) { return [&, frame] { seen[frame] = grey(clearX, clearY); }; };
	MenuScript first;
	first.on("title", 1).call(probe(1));
	first.on("title", 30).call(probe(30)).press(SDLK_LCTRL);
	ASSERT_TRUE(first.run([] { titleScreen(true); })) << first.failure();
	EXPECT_EQ(seen[1], 0);
	// 0.002 per ms of work, 20 ms a frame: 29 frames leave 1 - 1.16 < 0.
	EXPECT_EQ(seen[30], 255);

	MenuScript again;
	again.on("title", 1).call(probe(100)).press(SDLK_LCTRL);
	ASSERT_TRUE(again.run([] { titleScreen(false); })) << again.failure();
	EXPECT_EQ(seen[100], 255);
}

TEST_F(TitleScreenRun, PagesTurnAfterTwoSecondsThenEveryFive)
{
	writeTitle(0);
	// A probe sees the frame before it, and the first frame reads the work
	// time the timer last measured, so the probes keep a few frames off the
	// turns. Which page shows: "1" first, "2" second, "3" third (its notice box
	// reaches below the first page's box).
	auto page = [] {
		if (boxAt(firstBoxX, 72))
			return std::string("3");
		if (boxAt(secondBoxX, secondBoxY))
			return std::string("2");
		return std::string(boxAt(firstBoxX, firstBoxY) ? "1" : "none");
	};
	std::map<int, std::string> pages;
	MenuScript script;
	for (int frame : {95, 110, 340, 360, 590, 615})
		script.on("title", frame).call([&, frame] { pages[frame] = page(); });
	script.on("title", 616).press(SDLK_LCTRL);
	ASSERT_TRUE(script.run([] { titleScreen(false); })) << script.failure();
	const std::map<int, std::string> expected = {{95, "1"}, {110, "2"}, {340, "2"}, {360, "3"}, {590, "3"}, {615, "1"}};
	EXPECT_EQ(pages, expected);
}
