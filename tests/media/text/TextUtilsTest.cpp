#include "media/text/TextUtils.h"
#include "media/text/Typerra.h"
#include "support/DummyScreen.h"
#include "support/TestFont.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Letters 5 wide, the space 3, line height 12.
struct TestFont {
	SDL_Surface* sheet = makeTestSheet(5, 3);
	Typerra font{sheet};
	~TestFont() { SDL_FreeSurface(sheet); }
};

std::string wrapped(Typerra& font, const char* text, int width)
{
	std::unique_ptr<char[]> result(wrapText(font, text, width));
	return result ? std::string(result.get()) : std::string("(null)");
}

} // namespace

TEST(TextUtils, WrapTextBreaksBeforeTheWordThatOverflows)
{
	TestFont f;
	struct Case {
		const char* text;
		int width;
		const char* expected;
	} cases[] = {
		{"aa bb cc", 25, "aa \nbb cc"}, // "aa bb " is 26 wide, "bb cc" 23
		{"aa bb cc", 26, "aa bb \ncc"},
		{"aa bb cc", 100, "aa bb cc"},
		{"aaaaaaa bb", 20, "aaaaaaa \nbb"}, // a first word wider than the width, no empty line before it
		{"b aaaaaaa c", 20, "b \naaaaaaa \nc"},
		{"abcdefghijklmn", 10, "abcdefghijklmn"}, // no spaces: an identical copy
		{"aa\nbb cc dd", 30, "aa\nbb cc \ndd"}, // the newline does not restart the measure
		{"", 10, ""},
		{"aa", 0, "(null)"},
	};
	for (const Case& c : cases)
		EXPECT_EQ(wrapped(f.font, c.text, c.width), c.expected) << c.text << " / " << c.width;
	EXPECT_EQ(wrapText(f.font, nullptr, 10), nullptr);
}

TEST(TextUtils, StringCopiesAndFormatting)
{
	EXPECT_EQ(copyString(static_cast<const char*>(nullptr)), nullptr);
	std::unique_ptr<char[]> empty(copyString(""));
	EXPECT_EQ(empty[0], '\0');
	std::unique_ptr<char[]> copy(copyString(std::string("pilot")));
	EXPECT_STREQ(copy.get(), "pilot");

	std::string out = "old";
	EXPECT_EQ(&strprintf(out, "%s has %d credits", "Ada", 1200), &out);
	EXPECT_EQ(out, "Ada has 1200 credits");
	// Player text goes through "%s": a percent sign in it stays as it is.
	EXPECT_EQ(strprintf(out, "%s", "100% %n %s"), "100% %n %s");
	const std::string longName(5000, 'x');
	EXPECT_EQ(strprintf(out, "[%s]", longName.c_str()).size(), 1999u);
	EXPECT_EQ(out.substr(0, 2), "[x");
	EXPECT_STREQ(getColorName(0xff0000), "No color");
}

TEST(TextUtils, PrintColorAndMakeRect)
{
	SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 32, 0xff0000, 0xff00, 0xff, 0xff000000);
	SDL_Surface* opaque = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 32, 0xff, 0xff00, 0xff0000, 0);
	testing::internal::CaptureStdout();
	printColor(s->format, 0x80112233);
	printColor(nullptr, 0x80112233);
	printColor(opaque->format, 0x80112233);
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "r=17, g=34, b=51, a=128r=51, g=34, b=17, a=0");
	SDL_FreeSurface(s);
	SDL_FreeSurface(opaque);

	const SDL_Rect r = makeRect(70000, -1, 65537, -2);
	EXPECT_EQ(r.x, 4464);
	EXPECT_EQ(r.y, -1);
	EXPECT_EQ(r.w, 1);
	EXPECT_EQ(r.h, 65534);
}

class TextBox : public DummyScreenTest {};

TEST_F(TextBox, LaysWordsOutInRowsOnATransparentSurface)
{
	TestFont f;
	SDL_Surface* before = makeTestSurface(4, 4);
	f.font.setDest(before);
	struct Case {
		const char* text;
		int w;
		std::vector<std::pair<int, int>> glyphAt; // (row, x) of the start of each drawn glyph 'a'..
	} cases[] = {
		// "ab cd " is 26 wide: "ab " stays on row 0 and "cd ef" fits row 1 in 25.
		{"ab cd ef", 25, {{0, 0}, {0, 5}, {1, 0}, {1, 5}, {1, 13}, {1, 18}}},
		// The last word that does not fit goes on the next row.
		{"ab cd ef", 20, {{0, 0}, {0, 5}, {1, 0}, {1, 5}, {2, 0}, {2, 5}}},
		// A text without spaces stays on row 0 however wide (and is clipped).
		{"abcdefghi", 20, {{0, 0}, {0, 5}, {0, 10}, {0, 15}}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.text);
		SDL_Surface* box = textBox(&f.font, c.text, c.w, 40);
		ASSERT_NE(box, nullptr);
		EXPECT_EQ(box->w, c.w);
		EXPECT_EQ(box->h, 40);
		EXPECT_EQ(f.font.getDest(), before);
		SDL_Surface* shown = makeTestSurface(c.w, 40);
		SDL_BlitSurface(box, nullptr, shown, nullptr);
		std::string glyphs;
		for (const char* p = c.text; *p; ++p)
			if (*p != ' ')
				glyphs += *p;
		for (size_t i = 0; i < c.glyphAt.size(); ++i)
			EXPECT_EQ(testPixel(shown, c.glyphAt[i].second, c.glyphAt[i].first * 12),
				testGlyphColor(Typerra::glyphIndex(glyphs[i])))
				<< "glyph " << i;
		EXPECT_EQ(Typerra::getPixel(box, c.w - 1, 39) & box->format->Amask, 0u);
		SDL_FreeSurface(shown);
		SDL_FreeSurface(box);
	}
	EXPECT_EQ(textBox(nullptr, "a", 10, 10), nullptr);
	EXPECT_EQ(textBox(&f.font, nullptr, 10, 10), nullptr);
	EXPECT_EQ(textBox(&f.font, "a", 0, 10), nullptr);
	EXPECT_EQ(textBox(&f.font, "a", 10, -1), nullptr);
	SDL_FreeSurface(before);
}

TEST_F(TextBox, QuickBoxPaintsItsBackgroundThenTheText)
{
	TestFont f;
	SDL_Surface* screen = display.surface();
	struct Case {
		Uint32 colour;
		Uint32 expected; // the box's pixel over black
	} cases[] = {
		{0x20406000, 0x204060}, {0x80808000 | 128, 0x3f3f3f}, // alpha 127: about half of 0x80
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.colour);
		SDL_FillRect(screen, nullptr, 0);
		qTextBox(f.font, "ab", 100, 50, 40, 20, c.colour, true);
		const Uint32 box = testPixel(screen, 139, 69);
		for (int shift : {0, 8, 16})
			EXPECT_NEAR(int(box >> shift & 0xff), int(c.expected >> shift & 0xff), 2);
		EXPECT_EQ(testPixel(screen, 140, 70), box); // the far corner is included
		EXPECT_EQ(testPixel(screen, 141, 71), 0u);
		EXPECT_EQ(testPixel(screen, 100, 50), testGlyphColor(Typerra::glyphIndex('a')));
		EXPECT_EQ(testPixel(screen, 105, 50), testGlyphColor(Typerra::glyphIndex('b')));
	}
	SDL_FillRect(screen, nullptr, 0);
	qTextBox(f.font, nullptr, 0, 0, 10, 10, 0xffffff00, false);
	qTextBox(f.font, "a", 0, 0, 0, 10, 0xffffff00, false);
	EXPECT_EQ(testPixel(screen, 0, 0), 0u);
}
