// The question box: its layout, drawing, choices by key and click, the
// screen put back afterwards, and the quit path.
#include "frontend/Popup.h"

#include "battle/Startup.h"
#include "media/core/FTimer.h"
#include "media/core/Video.h"
#include "media/input/GameButtons.h"
#include "media/text/Fonts.h"
#include "media/text/Typerra.h"
#include "support/DummyScreen.h"
#include "support/InputEvents.h"
#include "support/MenuScript.h"
#include "support/TestFont.h"
#include "support/TextScreenTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Letters 5 wide, the space 3, line height 12: a label "b" makes a button
// 11 wide and 32 high.
const int fh = 12;

// Binds the game buttons so that left Ctrl acts as the escape button in the tests below.
class Popup : public TextScreenTest {
protected:
	void SetUp() override
	{
		TextScreenTest::SetUp();
		bindGameButtons();
	}

	static Uint32 pixel(int x, int y) { return testPixel(screen, x, y); }
	// A screen of many colours, so that anything left behind shows.
	static void paintPattern()
	{
		// The multipliers give neighbouring pixels different colours, so a pixel that is not
		// restored almost surely differs from its old value.
		for (int y = 0; y < screen->h; ++y)
			for (int x = 0; x < screen->w; ++x)
				setTestPixel(screen, x, y, Uint32(x * 7919 + y * 104729) & 0xffffff);
	}
	// Copies pitch × h bytes, row padding included, so a comparison covers the whole pixel buffer.
	static std::vector<Uint8> screenBytes()
	{
		const Uint8* p = static_cast<const Uint8*>(screen->pixels);
		return std::vector<Uint8>(p, p + screen->pitch * screen->h);
	}
	// The screen point of a place inside button i.
	static SDL_Rect onButton(const PopupLayout& box, int i)
	{
		// Layout buttons are relative to the box's origin; this adds x0 and y0 and keeps the size.
		const SDL_Rect& b = box.buttons[i];
		return {Sint16(box.x0 + b.x), Sint16(box.y0 + b.y), b.w, b.h};
	}
	int pauseMenu() { return genPop(font, "Paused", 3, "Resume", "Mute", "Quit"); }
};

// The expected box size, each button's x relative to the box, and the y shared by the whole button
// row.
struct Geometry {
	const char* name;
	std::string message;
	std::vector<std::string> labels;
	int w, h;
	std::vector<int> buttonX;
	int buttonY;
};

} // namespace

TEST_F(Popup, LayoutCentresTheBoxAndItsButtonRow)
{
	const std::string a40(40, 'a'), a41(41, 'a'), b10(10, 'b');
	const Geometry cases[] = {
		// Buttons 36, 26, 26 wide: the row (100 + 4) is wider than "Paused" (30 + 10).
		{"pause menu", "Paused", {"Resume", "Mute", "Quit"}, 104, fh + fh + 50, {2, 42, 72}, fh + 20},
		{"message wider than the row", a40, {"b"}, 210, 74, {98}, 32},
		// W / 2.0 - total / 2.0 = 100.0: the row stays centred in an odd width.
		{"odd width", a41, {"b"}, 215, 74, {100}, 32},
		{"row wider than the message", "a", {b10, b10, b10}, 184, 74, {2, 62, 122}, 32},
		{"two lines move the buttons down by fh", "a\nb", {"b"}, 19, 2 * fh + fh + 50, {2}, 2 * fh + 20},
		{"empty message", "", {"b"}, 19, 74, {2}, 32},
		// A format is text like any other: 5 characters of 5 and 3 pixels.
		{"percent signs", "%d %s", {"%n"}, 10 + 23, 74, {7}, 32},
	};
	for (const Geometry& c : cases) {
		SCOPED_TRACE(c.name);
		const PopupLayout box = layOutPopup(font, c.message, c.labels);
		EXPECT_EQ(box.w, c.w);
		EXPECT_EQ(box.h, c.h);
		// The box is centred on 400,240 with integer halves. For w 215, x0 is 400 − 107 = 293.
		EXPECT_EQ(box.x0, 400 - c.w / 2);
		EXPECT_EQ(box.y0, 240 - c.h / 2);
		ASSERT_EQ(box.buttons.size(), c.labels.size());
		for (size_t i = 0; i < c.labels.size(); ++i) {
			EXPECT_EQ(box.buttons[i].x, c.buttonX[i]) << i;
			EXPECT_EQ(box.buttons[i].y, c.buttonY) << i;
			EXPECT_EQ(box.buttons[i].w, font.textWidth(c.labels[i].c_str()) + 6) << i;
			EXPECT_EQ(box.buttons[i].h, fh + 20) << i;
		}
	}
}

// At frame 1, the frame colour sits at both x0,y0 and x0+w,y0+h, but not at x0+w+1. The box
// therefore covers w+1 pixels, both edges included. "%d" is 10 wide, so mid−5 holds '%', mid holds
// 'd', and "ab" starts one fh lower. "Yes" is 15 wide, so its 'Y' starts 7 left of the button's
// middle.
TEST_F(Popup, DrawsBoxButtonsAndTextsWhereTheLayoutPutsThem)
{
	const PopupLayout box = layOutPopup(font, "%d\nab", {"Yes", "No"});
	MenuScript script;
	// At frame 1 the screen holds what frame 0 drew.
	script.on("popup", 1).call([&] {
		const int x0 = box.x0, y0 = box.y0;
		EXPECT_EQ(pixel(x0, y0), 0x885577u);
		EXPECT_EQ(pixel(x0 + box.w, y0 + box.h), 0x885577u);
		EXPECT_EQ(pixel(x0 + box.w + 1, y0 + box.h), 0u);
		EXPECT_EQ(pixel(x0 + 1, y0 + 1), 0x555577u);
		// The message as it stands, each line centred on the box's middle.
		const int mid = x0 + box.w / 2;
		EXPECT_EQ(pixel(mid - 5, y0 + 10), testGlyphColor(Typerra::glyphIndex('%')));
		EXPECT_EQ(pixel(mid, y0 + 10), testGlyphColor(Typerra::glyphIndex('d')));
		EXPECT_EQ(pixel(mid - 5, y0 + 10 + fh), testGlyphColor(Typerra::glyphIndex('a')));
		for (int i = 0; i < 2; ++i) {
			const SDL_Rect b = onButton(box, i);
			EXPECT_EQ(pixel(b.x, b.y), 0x112211u) << i;
			EXPECT_EQ(pixel(b.x + b.w, b.y + b.h), 0x112211u) << i;
			EXPECT_EQ(pixel(b.x + 1, b.y + b.h - 1), 0x778877u) << i;
		}
		const SDL_Rect yes = onButton(box, 0);
		EXPECT_EQ(pixel(yes.x + yes.w / 2 - 15 / 2, yes.y + 10), testGlyphColor(Typerra::glyphIndex('Y')));
	});
	// A click just inside "No" at frame 2 returns index 1; the "%d" shown above proves the message
	// is drawn as plain text.
	script.on("popup", 2).click(onButton(box, 1).x + 1, onButton(box, 1).y + 1);
	int chosen = -1;
	EXPECT_TRUE(script.run([&] { chosen = genPop(font, "%d\nab", 2, "Yes", "No"); })) << script.failure();
	EXPECT_EQ(chosen, 1);
}

// Every case chooses on frame 0, and the popup closes at the end of that frame. The frame-1 step
// is therefore unreached, and the run fails naming step 2. The right mouse button also chooses.
TEST_F(Popup, OneButtonClosesOnTheEscapeButtonReturnOrAClickOnIt)
{
	const PopupLayout box = layOutPopup(font, "Saved", {"OK"});
	const SDL_Rect ok = onButton(box, 0);
	struct Case {
		const char* name;
		std::function<void(MenuScript&)> act;
	} cases[] = {
		{"left Ctrl", [](MenuScript& s) { s.press(SDLK_LCTRL); }},
		{"Return", [](MenuScript& s) { s.press(SDLK_RETURN, 13); }},
		{"click", [&](MenuScript& s) { s.click(ok.x + ok.w / 2, ok.y + ok.h / 2); }},
		{"right button", [&](MenuScript& s) { s.click(ok.x, ok.y, SDL_BUTTON_RIGHT); }},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		MenuScript script;
		c.act(script.on("popup", 0));
		// The popup closes after the frame that chose.
		script.on("popup", 1).call([] { ADD_FAILURE() << "still open"; });
		int chosen = -1;
		EXPECT_FALSE(script.run([&] { chosen = genPop(font, "Saved", 1, "OK"); }));
		EXPECT_NE(script.failure().find("the run ended before step 2"), std::string::npos) << script.failure();
		EXPECT_EQ(chosen, 0);
	}
}

// Each case acts at frame 0 and must not close the box. A single pixel past the right edge or
// above the top misses the button, and quit.x − 2 lands in the 4-pixel gap before "Quit". With
// three buttons, left Ctrl and Return do nothing. A click on the last button at frame 2 then
// closes it, returning count − 1.
TEST_F(Popup, WhatDoesNotChoose)
{
	const PopupLayout one = layOutPopup(font, "Saved", {"OK"});
	const SDL_Rect ok = onButton(one, 0);
	const PopupLayout three = layOutPopup(font, "Paused", {"Resume", "Mute", "Quit"});
	const SDL_Rect quit = onButton(three, 2);
	struct Case {
		const char* name;
		int count;
		std::function<void(MenuScript&)> act;
	} cases[] = {
		{"click beside the button", 1, [&](MenuScript& s) { s.click(ok.x + ok.w + 1, ok.y); }},
		{"click above the button", 1, [&](MenuScript& s) { s.click(ok.x, ok.y - 1); }},
		{"the Escape key is not the escape button", 1, [](MenuScript& s) { s.press(SDLK_ESCAPE, 27); }},
		{"keypad Enter", 1, [](MenuScript& s) { s.press(SDLK_KP_ENTER, 13); }},
		{"left Ctrl with three buttons", 3, [](MenuScript& s) { s.press(SDLK_LCTRL); }},
		{"Return with three buttons", 3, [](MenuScript& s) { s.press(SDLK_RETURN, 13); }},
		{"between two buttons", 3, [&](MenuScript& s) { s.click(quit.x - 2, quit.y + 5); }},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		MenuScript script;
		c.act(script.on("popup", 0));
		// Still open two frames later; a click on the last button ends it.
		const SDL_Rect last = c.count == 1 ? ok : quit;
		script.on("popup", 2).click(last.x, last.y);
		int chosen = -1;
		EXPECT_TRUE(script.run([&] { chosen = c.count == 1 ? genPop(font, "Saved", 1, "OK") : pauseMenu(); }))
			<< script.failure();
		EXPECT_EQ(chosen, c.count - 1);
	}
}

// Each corner and the centre of every button choose that button, confirming both edges are inside.
// mx and my are expected to hold the clicked point afterwards.
TEST_F(Popup, ThreeButtonsAnswerByTheButtonClickedEdgesIncluded)
{
	const PopupLayout box = layOutPopup(font, "Paused", {"Resume", "Mute", "Quit"});
	for (int i = 0; i < 3; ++i) {
		const SDL_Rect b = onButton(box, i);
		const std::pair<int, int> points[] = {
			{b.x, b.y}, {b.x + b.w, b.y + b.h}, {b.x + b.w, b.y}, {b.x, b.y + b.h}, {b.x + b.w / 2, b.y + b.h / 2}};
		for (auto [x, y] : points) {
			SCOPED_TRACE(testing::Message() << "button " << i << " at " << x << "," << y);
			MenuScript script;
			script.on("popup").click(x, y);
			int chosen = -1;
			EXPECT_TRUE(script.run([&] { chosen = pauseMenu(); })) << script.failure();
			EXPECT_EQ(chosen, i);
			EXPECT_EQ(mx, x);
			EXPECT_EQ(my, y);
		}
	}
}

// Counts of 0 and −3 behave as one button, so Return chooses index 0.
TEST_F(Popup, ACountBelowOneIsOneButton)
{
	for (int count : {0, -3}) {
		MenuScript script;
		script.on("popup").press(SDLK_RETURN, 13);
		int chosen = -1;
		EXPECT_TRUE(script.run([&] { chosen = genPop(font, "Saved", count, "OK"); })) << script.failure();
		EXPECT_EQ(chosen, 0) << count;
	}
}

// The 200-letter message makes a box 1010 wide, more than the screen. The parts outside the screen
// are clipped and must still leave every on-screen byte as painted.
TEST_F(Popup, TheScreenIsPutBackByteForByte)
{
	const std::string wide(200, 'a');
	// The last box is wider than the screen: the part outside is neither
	// saved nor restored.
	for (const std::string& message : {std::string("Quit Brantora?"), std::string("two\nlines"), wide}) {
		SCOPED_TRACE(message.substr(0, 20));
		paintPattern();
		const std::vector<Uint8> before = screenBytes();
		const PopupLayout box = layOutPopup(font, message, {"Yes", "No"});
		const SDL_Rect no = onButton(box, 1);
		MenuScript script;
		// This check proves the popup drew over the pattern, so the final equality is not met
		// merely because nothing changed.
		script.on("popup", 1).call([&] { EXPECT_NE(screenBytes(), before) << "nothing was drawn"; });
		script.on("popup", 2).click(no.x + 1, no.y + 1);
		int chosen = -1;
		EXPECT_TRUE(script.run([&] { chosen = genPop(font, message.c_str(), 2, "Yes", "No"); })) << script.failure();
		EXPECT_EQ(chosen, 1);
		const std::vector<Uint8> after = screenBytes();
		size_t first = 0;
		while (first < after.size() && after[first] == before[first])
			++first;
		// Turns the first differing byte offset into a row and a column of 4-byte pixels for the
		// message.
		EXPECT_EQ(first, after.size()) << "first difference at x " << first % screen->pitch / 4 << ", y "
									   << first / screen->pitch;
	}
}

// The rectangle runs from 10,20 to 30,40 with all four edges inside. Each point one pixel beyond
// an edge is outside.
TEST_F(Popup, MouseAtIncludesAllFourEdges)
{
	const struct {
		int x, y;
		bool inside;
	} cases[] = {
		{10, 20, true},
		{30, 40, true},
		{10, 40, true},
		{30, 20, true},
		{20, 30, true},
		{9, 30, false},
		{31, 30, false},
		{20, 19, false},
		{20, 41, false},
	};
	for (const auto& c : cases) {
		mx = c.x;
		my = c.y;
		EXPECT_EQ(mouseAt(10, 20, 30, 40), c.inside) << c.x << "," << c.y;
	}
}

// The quit event is already queued when genPop starts; it must exit with code 0, and reaching
// std::exit(3) would fail the test.
TEST_F(Popup, AQuitEventEndsTheProgramAtOnce)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
		{
			SDL_Event quit = input_events::quit();
			SDL_PushEvent(&quit);
			timer.setFps(50);
			genPop(font, "Paused", 3, "Resume", "Mute", "Quit");
			std::exit(3);
		},
		testing::ExitedWithCode(0), "");
}

// Runs in a copy of the game with the menu font. The layout is computed inside the run, once the
// font is in use, and frame 1 checks that the box's corner was drawn. At frame 2, the mouse is
// warped to the bottom-right edge of "Yes" and a left-button press is pushed directly, which must
// choose index 0.
TEST(PopupInTheGame, TheQuitQuestionInTheMenuFontAnswersAClick)
{
	int chosen = -1;
	PopupLayout box;
	MenuScript script;
	script.on("popup", 1).call([&] {
		box = layOutPopup(RS20Font, "Quit Brantora?", {"Yes", "No"});
		EXPECT_EQ(testPixel(screen, box.x0, box.y0), 0x885577u);
	});
	script.on("popup", 2).call([&] {
		const SDL_Rect& yes = box.buttons[0];
		SDL_WarpMouse(Uint16(box.x0 + yes.x + yes.w), Uint16(box.y0 + yes.y + yes.h));
		SDL_Event click = input_events::mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
		SDL_PushEvent(&click);
	});
	EXPECT_TRUE(script.runInGameCopy([&] {
		EXPECT_EQ(runGameInProcess([&] { chosen = genPop(RS20Font, "Quit Brantora?", 2, "Yes", "No"); }), 0);
	})) << script.failure();
	EXPECT_EQ(chosen, 0);
}
