// The key-binding screen through the harness, with no joystick attached:
// assigning keys, cancelling, the style and joystick boxes, Done, what is
// drawn where, and the ways the program ends from it.
#include "frontend/KeyBindings.h"

#include "battle/Environment.h"
#include "battle/HumanPlayer.h"
#include "media/core/FTimer.h"
#include "media/core/Video.h"
#include "media/draw/ImageHandler.h"
#include "media/input/GameButtons.h"
#include "media/text/Fonts.h"
#include "support/DummyScreen.h"
#include "support/InputEvents.h"
#include "support/MenuScript.h"
#include "support/TempDir.h"
#include "support/TestFont.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Without "pics/control.png" the areas stand where the shipped 490 x 486
// picture puts them, centred on the screen.
const int x0 = 400 - 490 / 2;
// With the picture 486 high, y0 is -3, so the picture's top lies just off the screen.
const int y0 = 240 - 486 / 2;

// The bindings of the key rows, top to bottom.
SDLKey HumanPlayer::*const rows[] = {
	&HumanPlayer::keyUp,
	&HumanPlayer::keyDown,
	&HumanPlayer::keyLeft,
	&HumanPlayer::keyRight,
	&HumanPlayer::keyWeapon1,
	&HumanPlayer::keyWeapon2,
	&HumanPlayer::keyBoost,
	&HumanPlayer::keySpecial,
	&HumanPlayer::keyRadar,
	&HumanPlayer::keyReactor,
};

// Each channel within 2 of the other's: a picture's colour after the blit.
bool nearColour(Uint32 a, Uint32 b)
{
	// Only red, green and blue (bits 0 to 23) are compared. For example, 0x0a141e against 0x0b141e
	// passes, but against 0x0d141e it fails.
	for (int shift = 0; shift < 24; shift += 8)
		if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > 2)
			return false;
	return true;
}

// Clicks on the screen, relative to the picture.
struct KeyBindingsClick {
	static MenuScript& at(MenuScript& script, int x, int y) { return script.on("controls").click(x0 + x, y0 + y); }
	// Row r is clicked at its centre: x 240, y 137 + 28 * r, so row 0 is at 137 and row 9 at 389.
	static MenuScript& row(MenuScript& script, int r) { return at(script, 240, 137 + 28 * r); }
};

class KeyBindings : public DummyScreenTest {
protected:
	void SetUp() override
	{
		DummyScreenTest::SetUp();
		bindGameButtons();
		RS20Font.load(screen, sheet);
	}
	void TearDown() override
	{
		// The font is reset before the sheet it was loaded from is freed in the destructor.
		RS20Font.init();
		images.doneAll();
	}
	~KeyBindings() override { SDL_FreeSurface(sheet); }

	// Script steps that click a place of the screen, relative to the picture.
	static MenuScript& clickAt(MenuScript& script, int x, int y) { return KeyBindingsClick::at(script, x, y); }
	static MenuScript& clickRow(MenuScript& script, int r) { return KeyBindingsClick::row(script, r); }
	// Done is the area around (40, 20) of the picture.
	static MenuScript& done(MenuScript& script) { return clickAt(script, 40, 20); }

	bool run(MenuScript& script)
	{
		// True only when the script reached all of its steps.
		return script.run([this] { controls(&player); });
	}

	TempDir dir{true};
	SDL_Surface* sheet = makeTestSheet(5, 3);
	HumanPlayer player{"Ana", 1};
};

} // namespace

TEST_F(KeyBindings, EachKeyRowTakesTheKeyPressedNext)
{
	MenuScript script;
	// Row r gets F1 + r, so the order of rows[] is checked as well as each binding.
	for (int r = 0; r < 10; ++r) {
		clickRow(script, r);
		script.on("controls-assign").press(SDLKey(SDLK_F1 + r));
	}
	done(script);
	EXPECT_TRUE(run(script)) << script.failure();
	for (int r = 0; r < 10; ++r)
		EXPECT_EQ(player.*rows[r], SDLK_F1 + r) << "row " << r;
}

TEST_F(KeyBindings, TheRowsHitAreasReachTheirEdges)
{
	MenuScript script;
	// These are the corners of the hit areas: x from 169 to 311, and from y 124 at row 0 down to
	// 151 + 28 * 9 at row 9.
	clickAt(script, 169, 124);
	script.on("controls-assign").press(SDLK_1);
	clickAt(script, 311, 151 + 28 * 9);
	script.on("controls-assign").press(SDLK_2);
	clickAt(script, 168, 124 + 28 * 4); // left of the weapon 1 row: nothing
	clickAt(script, 312, 124 + 28 * 5); // right of the weapon 2 row: nothing
	done(script);
	EXPECT_TRUE(run(script)) << script.failure();
	EXPECT_EQ(player.keyUp, SDLK_1);
	EXPECT_EQ(player.keyReactor, SDLK_2);
	// Clicks just outside the areas leave weapon 1 and weapon 2 on their defaults, h and g.
	EXPECT_EQ(player.keyWeapon1, SDLK_h);
	EXPECT_EQ(player.keyWeapon2, SDLK_g);
}

TEST_F(KeyBindings, TheEscapeButtonOrAMousePressCancelsTheWait)
{
	MenuScript script;
	clickRow(script, 0);
	// The escape button cancels the wait, so keyUp keeps its default w. The click below cancels
	// the wait for row 1 the same way, so keyDown keeps s.
	script.on("controls-assign").press(SDLK_LCTRL);
	clickRow(script, 1);
	script.on("controls-assign").click(5, 5);
	// Joystick events are enabled again after a wait cancelled by the mouse.
	script.on("controls").call([] { ASSERT_EQ(SDL_JoystickEventState(SDL_QUERY), SDL_ENABLE); });
	clickRow(script, 2);
	// The key comes on the wait's third frame, and the row still takes it.
	script.on("controls-assign", 3).press(SDLK_z); // a wait lasts until it is answered
	done(script);
	EXPECT_TRUE(run(script)) << script.failure();
	EXPECT_EQ(player.keyUp, SDLK_w);
	EXPECT_EQ(player.keyDown, SDLK_s);
	EXPECT_EQ(player.keyLeft, SDLK_z);
}

TEST_F(KeyBindings, StyleBoxSwitchesWhileTheJoystickBoxDoesNothingWithoutAJoystick)
{
	MenuScript script;
	clickAt(script, 205, 425);
	script.on("controls").call([this] { EXPECT_EQ(player.controlStyle, 1); });
	clickAt(script, 37, 425); // the joystick box
	script.on("controls").call([this] { EXPECT_EQ(player.joystick, nullptr); });
	clickRow(script, 6);
	script.on("controls-assign").press(SDLK_b);
	// A second point inside the same box switches the style back to 0.
	clickAt(script, 199, 418);
	script.on("controls").call([this] { EXPECT_EQ(player.controlStyle, 0); });
	// The arrows at the bottom corners change neither the style nor the joystick.
	clickAt(script, 17, 470); // the arrows
	clickAt(script, 478, 470);
	done(script);
	EXPECT_TRUE(run(script)) << script.failure();
	EXPECT_EQ(player.controlStyle, 0);
	EXPECT_EQ(player.keyBoost, SDLK_b) << "the key rows stay active";
	EXPECT_EQ(player.joystick, nullptr);
}

TEST_F(KeyBindings, DoneLeavesAfterItsFrame)
{
	// Both corners of Done's area close the screen after that frame, so the script's second step
	// never runs and run reports it.
	for (auto corner : {std::pair<int, int>{6, 7}, std::pair<int, int>{77, 39}}) {
		MenuScript script;
		clickAt(script, corner.first, corner.second);
		script.on("controls", 1).call([] { ADD_FAILURE() << "still open"; });
		EXPECT_FALSE(run(script));
		EXPECT_NE(script.failure().find("the run ended before step 2"), std::string::npos) << script.failure();
	}
}

TEST_F(KeyBindings, KeyNamesAndThePilotsNameAreDrawnCentred)
{
	player.keyUp = SDLK_SPACE; // "space": 5 glyphs
	player.keyDown = SDLK_F12; // "f12"
	MenuScript script;
	script.on("controls", 1).call([] {
		// The test font's glyphs are 5 wide with no spacing: a name of n
		// glyphs starts n * 5 / 2 left of the middle of its cell (169 to 311).
		struct Row {
			int row;
			const char* name;
		} drawn[] = {{0, "space"}, {1, "f12"}, {2, "a"}, {9, "u"}};
		for (const Row& r : drawn) {
			const int width = int(std::strlen(r.name)) * 5;
			// For "space", which is 25 wide, x = 155 + 240 - 12 = 383 and y = -3 + 128 = 125.
			const int x = x0 + 240 - width / 2, y = y0 + 128 + 28 * r.row;
			EXPECT_EQ(testPixel(screen, x, y), testGlyphColor(Typerra::glyphIndex(r.name[0]))) << r.name;
			EXPECT_EQ(testPixel(screen, x + width - 1, y),
				testGlyphColor(Typerra::glyphIndex(r.name[std::strlen(r.name) - 1])))
				<< r.name;
			// A black pixel just left of the first glyph shows the name starts exactly at x.
			EXPECT_EQ(testPixel(screen, x - 1, y), 0u) << r.name;
		}
		// "Ana" is 15 wide, so it starts 7 left of the name's centre at 243.
		EXPECT_EQ(testPixel(screen, x0 + 243 - 7, y0 + 59), testGlyphColor(Typerra::glyphIndex('A')));
		EXPECT_EQ(testPixel(screen, x0 + 199, y0 + 418), 0u) << "the style box's outline";
	});
	done(script);
	EXPECT_TRUE(run(script)) << script.failure();

	player.name.clear();
	MenuScript unnamed;
	unnamed.on("controls", 1).call([] {
		// The name is 14 glyphs, so the width is 68 and the text starts at x0 + 209.
		const int width = int(std::strlen("Unnamed Player")) * 5 - 2; // the space is 3 wide
		EXPECT_EQ(testPixel(screen, x0 + 243 - width / 2, y0 + 59), testGlyphColor(Typerra::glyphIndex('U')));
	});
	done(unnamed);
	EXPECT_TRUE(run(unnamed)) << unnamed.failure();
}

TEST_F(KeyBindings, TheLayoutFollowsThePicture)
{
	ASSERT_TRUE(writeSolidPng(dir.file("pics/control.png"), 500, 460, 10, 20, 30));
	ASSERT_TRUE(writeSolidPng(dir.file("pics/checkMark.png"), 10, 10, 0, 255, 0));
	// The picture is 500 x 460, so its top-left is (150, 10) instead of (x0, y0).
	const int px = 400 - 250, py = 240 - 230;
	MenuScript script;
	script.on("controls", 1).call([&] {
		// The colour is compared within 2 per channel because it may shift slightly when drawn.
		EXPECT_TRUE(nearColour(testPixel(screen, px, py), 0x0a141e)) << testPixel(screen, px, py);
		EXPECT_EQ(testPixel(screen, px - 1, py), 0u);
		EXPECT_TRUE(nearColour(testPixel(screen, px + 205, py + 425), 0x00ff00)) << "the natural style's check mark";
	});
	// Row 3 is keyRight.
	script.on("controls").click(px + 240, py + 137 + 28 * 3);
	script.on("controls-assign").press(SDLK_k);
	script.on("controls").click(px + 205, py + 425);
	// Five frames after the switch, the picture's own colour shows where the check mark stood.
	script.on("controls", 5).call([&] {
		EXPECT_TRUE(nearColour(testPixel(screen, px + 205, py + 425), 0x0a141e)) << "no check mark in the other style";
	});
	script.on("controls").click(px + 40, py + 20);
	EXPECT_TRUE(run(script)) << script.failure();
	EXPECT_EQ(player.keyRight, SDLK_k);
	EXPECT_EQ(player.controlStyle, 1);
}

TEST_F(KeyBindings, TheJoystickEventStateIsPutBack)
{
	// The state is put back to whatever it was before the screen opened, while inside the screen
	// it is enabled.
	for (int state : {SDL_IGNORE, SDL_ENABLE}) {
		SDL_JoystickEventState(state);
		MenuScript script;
		script.on("controls").call([] { EXPECT_EQ(SDL_JoystickEventState(SDL_QUERY), SDL_ENABLE); });
		done(script);
		EXPECT_TRUE(run(script)) << script.failure();
		EXPECT_EQ(SDL_JoystickEventState(SDL_QUERY), state);
	}
}

// The screen run until an event that a script step pushes on the given
// screen ends the program.
void endsWith(const char* screenName, bool waitForKey, SDL_Event ender)
{
	MenuScript script;
	// The key wait is opened first so that the ending event arrives while a key is awaited.
	if (waitForKey)
		KeyBindingsClick::row(script, 0);
	script.on(screenName).call([ender] {
		SDL_Event e = ender;
		SDL_PushEvent(&e);
	});
	HumanPlayer player("Ana", 1);
	script.run([&] { controls(&player); });
	// Reached only if controls returns; code 3 fails an expectation of exit code 0.
	std::exit(3);
}

TEST_F(KeyBindings, AQuitOrTheEscapeButtonEndsTheProgram)
{
	// The "threadsafe" style starts the child process afresh for each death test.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(endsWith("controls", false, input_events::quit()), testing::ExitedWithCode(0), "");
	EXPECT_EXIT(
		endsWith("controls", false, input_events::key(SDL_KEYDOWN, SDLK_LCTRL)), testing::ExitedWithCode(0), "");
	EXPECT_EXIT(endsWith("controls-assign", true, input_events::quit()), testing::ExitedWithCode(0), "")
		<< "a quit while a key is awaited";
}

TEST(ChooseControls, PutsPlayerOneOnTheNaturalStyle)
{
	// The battle state is set up here and released at the end, around the use of env.players.
	initBattleState();
	chooseControls(); // no player: nothing
	env.players[0] = new HumanPlayer("Ana", 1);
	env.players[0]->controlStyle = 1;
	// Player 1 is on style 1 before the call and on the natural style 0 after it.
	chooseControls();
	EXPECT_EQ(env.players[0]->controlStyle, 0);
	delete env.players[0];
	env.players[0] = nullptr;
	releaseBattleState();
}
