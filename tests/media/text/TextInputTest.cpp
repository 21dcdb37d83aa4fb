/*
 * Tests the single-event editors textInput and numberInput, and the blocking line editor input, by
 * feeding them hand-built SDL key events. The table test applies each event to a fresh copy of the
 * text and cursor, then checks the return code, the text and the cursor. The LineEditor fixture
 * pushes its events onto the SDL queue before input() runs, and input() reads them from there. The
 * events left after editing ends stay in the queue.
 */
#include "media/text/TextInput.h"
#include "media/text/Typerra.h"
#include "media/core/Video.h"
#include "support/DummyScreen.h"
#include "support/TestFont.h"
#include "support/TextScreenTest.h"

#include <gtest/gtest.h>

namespace {

// Builds a zeroed key-down event; a unicode of 0 marks a key with no character, as the "unicode 0"
// case relies on.
SDL_Event keyDown(SDLKey sym, Uint16 unicode = 0)
{
	SDL_Event e = {};
	e.type = SDL_KEYDOWN;
	e.key.keysym.sym = sym;
	e.key.keysym.unicode = unicode;
	return e;
}

// Every typed character uses SDLK_a as its sym, so the editors must act on the unicode field;
// going through unsigned char keeps bytes above 127 from sign-extending.
SDL_Event typed(char c)
{
	return keyDown(SDLK_a, Uint16(static_cast<unsigned char>(c)));
}

// One table row: the starting text and cursor, the length limit, the event, the expected return
// code and the text and cursor afterwards.
struct Edit {
	const char* name;
	std::string text;
	int cursor;
	int maxLen;
	SDL_Event event;
	int result;
	std::string after;
	int cursorAfter;
};

} // namespace

TEST(TextInput, OneEventAtTheCursor)
{
	SDL_Event keyUp = typed('x');
	keyUp.type = SDL_KEYUP;
	// The return code is 0 for an insert or an ignored event, 1 when backspace deleted a
	// character, and -1 when return or escape ends editing. A cursor out of range is clamped: 9 on
	// "abcd" becomes 4, and -3 becomes 0, so 'x' lands in front.
	const Edit cases[] = {
		{"insert", "abcde", 2, 10, typed('x'), 0, "abxcde", 3},
		{"full", "abcde", 2, 5, typed('x'), 0, "abcde", 2},
		{"backspace when full", "abcde", 5, 5, keyDown(SDLK_BACKSPACE, 8), 1, "abcd", 4},
		{"backspace mid", "abcde", 2, 5, keyDown(SDLK_BACKSPACE, 8), 1, "acde", 1},
		{"backspace at 0", "abc", 0, 5, keyDown(SDLK_BACKSPACE, 8), 0, "abc", 0},
		{"return", "abcde", 5, 5, keyDown(SDLK_RETURN, 13), -1, "abcde", 5},
		{"escape", "ab", 1, 5, keyDown(SDLK_ESCAPE, 27), -1, "ab", 1},
		{"cursor clamped", "abcd", 9, 10, keyUp, 0, "abcd", 4},
		{"negative cursor", "abcd", -3, 10, typed('x'), 0, "xabcd", 1},
		{"unicode 0", "ab", 2, 10, keyDown(SDLK_LSHIFT, 0), 0, "ab", 2},
		{"unicode 128", "ab", 2, 10, keyDown(SDLK_WORLD_0, 128), 0, "ab", 2},
		{"unicode 0x141", "ab", 2, 10, keyDown(SDLK_WORLD_1, 0x141), 0, "ab", 2},
		{"percent", "", 0, 10, typed('%'), 0, "%", 1},
		{"not a key press", "ab", 1, 10, keyUp, 0, "ab", 1},
	};
	for (const Edit& c : cases) {
		SCOPED_TRACE(c.name);
		// Working copies, so each case starts from the table's own values.
		std::string text = c.text;
		int cursor = c.cursor;
		EXPECT_EQ(textInput(c.event, cursor, c.maxLen, text, false), c.result);
		EXPECT_EQ(text, c.after);
		EXPECT_EQ(cursor, c.cursorAfter);
	}
}

TEST(TextInput, FileNamesRefuseTheReservedCharacters)
{
	// Each reserved character is refused when the fileName flag is set and appended when it is
	// not.
	for (char c : std::string("\\/:*?<>|\"")) {
		std::string text = "ab";
		int cursor = 2;
		EXPECT_EQ(textInput(typed(c), cursor, 10, text, true), 0);
		EXPECT_EQ(text, "ab") << c;
		textInput(typed(c), cursor, 10, text, false);
		EXPECT_EQ(text, std::string("ab") + c);
	}
	std::string text;
	int cursor = 0;
	// Letters, digits, '-', space, '.' and '_' all pass the file-name filter.
	for (char c : std::string("Ada-7 .x_"))
		textInput(typed(c), cursor, 20, text, true);
	EXPECT_EQ(text, "Ada-7 .x_");
}

TEST(TextInput, NumbersTakeDigitsOnly)
{
	std::string text;
	int cursor = 0;
	// Only 1, 2 and 3 are kept; the limit of 3 would refuse a fourth digit.
	for (char c : std::string("1a2 -3.4"))
		EXPECT_EQ(numberInput(typed(c), cursor, 3, text), 0);
	EXPECT_EQ(text, "123");
	EXPECT_EQ(cursor, 3);
	EXPECT_EQ(numberInput(keyDown(SDLK_BACKSPACE, 8), cursor, 3, text), 1);
	EXPECT_EQ(text, "12");
	// With the cursor at 0, backspace deletes nothing and returns 0, and the next digit goes in at
	// the front.
	cursor = 0;
	EXPECT_EQ(numberInput(keyDown(SDLK_BACKSPACE, 8), cursor, 3, text), 0);
	EXPECT_EQ(numberInput(typed('9'), cursor, 3, text), 0);
	EXPECT_EQ(text, "912");
	EXPECT_EQ(numberInput(keyDown(SDLK_RETURN, 13), cursor, 3, text), -1);
}

namespace {

class LineEditor : public TextScreenTest {
protected:
	static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 0); }
	// In the key string, '\b' stands for backspace and '\r' for return; every other character is
	// typed.
	static void type(const std::string& keys)
	{
		for (char c : keys)
			push(c == '\b' ? keyDown(SDLK_BACKSPACE, 8) : c == '\r' ? keyDown(SDLK_RETURN, 13) : typed(c));
	}
};

} // namespace

TEST_F(LineEditor, EditsUntilReturnOrAClick)
{
	// Three backspaces on "pilot" leave "pi" before 'x' is added; an initial "longname" with
	// maxLen 4 comes back as "long".
	struct Case {
		std::string keys;
		int maxLen;
		std::string initial;
		bool fileName;
		std::string result;
	} cases[] = {
		{"abcd\r", 3, "", false, "abd"},
		{"abcd\b\r", 3, "", false, "ab"},
		{"\b\b\bx\r", 5, "pilot", false, "pix"},
		{"a:b/c\r", 10, "", true, "abc"},
		{"\r", 4, "longname", false, "long"},
		{"%d\r", 0, "", false, "d"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.keys);
		type(c.keys);
		// Stdout is captured and thrown away because input echoes the text.
		testing::internal::CaptureStdout();
		const std::string result = input(10, 10, c.maxLen, &font, c.initial, c.fileName);
		testing::internal::GetCapturedStdout();
		EXPECT_EQ(result, c.result);
	}
	// A left click ends editing as return does, so the "zz" pushed after it must still be queued.
	SDL_Event click = {};
	click.type = SDL_MOUSEBUTTONDOWN;
	click.button.button = SDL_BUTTON_LEFT;
	type("%s");
	push(click);
	type("zz");
	testing::internal::CaptureStdout();
	const std::string result = input(10, 10, 8, &font, "", false);
	// The echo is "%s" as typed, which shows that typed text is never used as a format string.
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "%s");
	EXPECT_EQ(result, "%s");
	// The percent sign is drawn as it was typed; the cursor stands after it.
	EXPECT_EQ(testPixel(screen, 10, 10), testGlyphColor(Typerra::glyphIndex('%')));
	EXPECT_EQ(testPixel(screen, 15, 10), testGlyphColor(Typerra::glyphIndex('s')));
	EXPECT_EQ(testPixel(screen, 20, 15), 0xff0000u);
	// Events after the end stay queued for the caller.
	SDL_Event left;
	ASSERT_EQ(SDL_PollEvent(&left), 1);
	EXPECT_EQ(left.key.keysym.unicode, 'z');
}

TEST_F(LineEditor, QuitEndsTheProgram)
{
	// EXPECT_EXIT runs the block in a child process, so the exit that SDL_QUIT triggers does not
	// end the test run.
	EXPECT_EXIT(
		{
			SDL_Event quit = {};
			quit.type = SDL_QUIT;
			SDL_PushEvent(&quit);
			input(0, 0, 5, &font, "", false);
		},
		testing::ExitedWithCode(0), "");
}
