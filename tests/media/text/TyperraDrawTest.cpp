#include "media/text/Typerra.h"
#include "support/TestFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Letters 5 wide, '!' and the space 3, line height 12, drawn onto 200 x 100.
struct TyperraDraw : testing::Test {
	SDL_Surface* sheet = makeTestSheet(5, 3);
	SDL_Surface* dest = makeTestSurface(200, 100);
	Typerra font{dest, sheet};

	~TyperraDraw() override
	{
		SDL_FreeSurface(dest);
		SDL_FreeSurface(sheet);
	}
	// The glyph whose top-left pixel is at (x, y), or -1.
	int glyphAt(int x, int y) const
	{
		const Uint32 p = testPixel(dest, x, y);
		for (int g = 0; g < 189; ++g)
			if (p == testGlyphColor(g))
				return g;
		return -1;
	}
	int glyphOf(char c) const { return Typerra::glyphIndex(static_cast<unsigned char>(c)); }
	// The glyphs whose left edges stand on row y, scanning from x = 0.
	std::string rowText(int y) const
	{
		std::string text;
		for (int x = 0; x < dest->w; ++x) {
			const int g = glyphAt(x, y);
			if (g >= 0 && (x == 0 || glyphAt(x - 1, y) != g))
				text += char(g + 33);
		}
		return text;
	}
};

void expectRect(const SDL_Rect& r, int x, int y, int w, int h)
{
	EXPECT_EQ(r.x, x);
	EXPECT_EQ(r.y, y);
	EXPECT_EQ(r.w, w);
	EXPECT_EQ(r.h, h);
}

struct Seen {
	int index, letterNum, wordNum, lineNum, x, y;
};
std::vector<Seen> seen;
void record(int& x, int& y, Typerra::AnimData& d)
{
	seen.push_back({d.index, d.letterNum, d.wordNum, d.lineNum, x, y});
}
void lift(int&, int& y, Typerra::AnimData& d)
{
	if (d.index == 1)
		y += 5;
}
void centre(int& x, int&, Typerra::AnimData& d)
{
	x -= d.font->textWidth(d.text) / 2;
}

} // namespace

TEST_F(TyperraDraw, DrawPlacesGlyphsAndReturnsTheDirtyRectangle)
{
	expectRect(font.draw(10, 20, "%d", 5), 10, 20, 5, 12);
	EXPECT_EQ(glyphAt(10, 20), glyphOf('5'));
	EXPECT_EQ(glyphAt(14, 27), glyphOf('5'));
	EXPECT_EQ(glyphAt(14, 28), -1);
	EXPECT_EQ(Typerra::data.dirtyRect.w, 5);

	// Two lines: the union of both, the second line height pixels lower.
	expectRect(font.draw(0, 40, "ab c\nd"), 0, 40, 18, 24);
	EXPECT_EQ(rowText(40), "abc");
	EXPECT_EQ(glyphAt(13, 40), glyphOf('c'));
	EXPECT_EQ(glyphAt(0, 52), glyphOf('d'));

	// Clipped at the bottom edge of the destination.
	expectRect(font.draw(0, 95, "x"), 0, 95, 5, 5);
	// Nothing to draw: the empty rectangle at the position.
	expectRect(font.draw(7, 8, "%s", ""), 7, 8, 0, 0);
	expectRect(font.draw(7, 8, nullptr), 7, 8, 0, 0);
	expectRect(font.draw(7, 8, " \x01\xa0"), 7, 8, 0, 0);
}

TEST_F(TyperraDraw, TextPastTheRightEdgeStopsAndTheNextLineStartsAgain)
{
	std::string text(50, 'a');
	text += "\nb";
	const SDL_Rect r = font.draw(3, 0, "%s", text.c_str());
	EXPECT_EQ(glyphAt(198, 0), glyphOf('a'));
	EXPECT_EQ(glyphAt(3, 12), glyphOf('b'));
	expectRect(r, 3, 0, 197, 24);
	// Printf-style text with a percent sign reaches the screen as it was given.
	SDL_FillRect(dest, nullptr, 0);
	font.draw(0, 0, "%s", "50%");
	EXPECT_EQ(rowText(0), "50%");
}

TEST_F(TyperraDraw, CentredAndRightAlignedLines)
{
	// "ab" is 10 wide, "cde" 15: centred on 100 they start at 95 and 93.
	expectRect(font.drawCenter(100, 10, "ab\n%s", "cde"), 93, 22, 15, 12);
	EXPECT_EQ(glyphAt(95, 10), glyphOf('a'));
	EXPECT_EQ(glyphAt(93, 22), glyphOf('c'));
	SDL_FillRect(dest, nullptr, 0);
	expectRect(font.drawRight(100, 10, "ab\ncde"), 85, 22, 15, 12);
	EXPECT_EQ(glyphAt(90, 10), glyphOf('a'));
	EXPECT_EQ(glyphAt(85, 22), glyphOf('c'));
	// A trailing newline leaves an empty last line whose rectangle is empty.
	expectRect(font.drawCenter(50, 0, "ab\n"), 50, 12, 0, 0);
	expectRect(font.drawRight(50, 0, nullptr), 50, 0, 0, 0);
}

TEST_F(TyperraDraw, DrawRectWrapsWordsAndRestoresTheClip)
{
	SDL_Rect original = {5, 6, 150, 80};
	SDL_SetClipRect(dest, &original);
	struct Case {
		const char* text;
		int width;
		std::vector<std::string> rows;
	} cases[] = {
		// "abcd efgh" is 43 wide: it fits 43 exactly and wraps at 42.
		{"abcd efgh", 43, {"abcdefgh"}},
		{"abcd efgh", 42, {"abcd", "efgh"}},
		{"ab cd ef\n\ngh", 30, {"abcd", "ef", "", "gh"}},
		// A word wider than the box stands alone and is cut at the box's edge.
		{"abcdefghij k", 20, {"abcd", "k"}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.text);
		SDL_SetClipRect(dest, nullptr);
		SDL_FillRect(dest, nullptr, 0);
		SDL_SetClipRect(dest, &original);
		const SDL_Rect box = {0, 0, Uint16(c.width), 100};
		expectRect(font.drawRect(box, "%s", c.text), 0, 0, c.width, 100);
		for (size_t i = 0; i < c.rows.size(); ++i)
			EXPECT_EQ(rowText(int(i) * 12), c.rows[i]) << "row " << i;
		SDL_Rect clip;
		SDL_GetClipRect(dest, &clip);
		expectRect(clip, 5, 6, 150, 80);
	}
	const SDL_Rect box = {10, 10, 50, 50};
	font.drawRect(box, "%s", "");
	SDL_Rect clip;
	SDL_GetClipRect(dest, &clip);
	expectRect(clip, 5, 6, 150, 80);
	expectRect(font.drawRect(box, nullptr), 10, 10, 0, 0);
}

TEST_F(TyperraDraw, PositionCallbackSeesEveryGlyph)
{
	seen.clear();
	font.drawPos(10, 20, record, "ab %s\ne", "cd");
	struct Expected {
		int index, letterNum, wordNum, lineNum, x, y;
	} expected[] = {
		{0, 1, 1, 1, 10, 20},
		{1, 2, 1, 1, 15, 20},
		{3, 2, 2, 1, 23, 20},
		{4, 3, 2, 1, 28, 20},
		{6, 2, 1, 2, 10, 32},
	};
	ASSERT_EQ(seen.size(), std::size(expected));
	for (size_t i = 0; i < seen.size(); ++i) {
		SCOPED_TRACE(i);
		EXPECT_EQ(seen[i].index, expected[i].index);
		EXPECT_EQ(seen[i].letterNum, expected[i].letterNum);
		EXPECT_EQ(seen[i].wordNum, expected[i].wordNum);
		EXPECT_EQ(seen[i].lineNum, expected[i].lineNum);
		EXPECT_EQ(seen[i].x, expected[i].x);
		EXPECT_EQ(seen[i].y, expected[i].y);
	}
	EXPECT_EQ(Typerra::data.font, &font);
	EXPECT_EQ(Typerra::data.startX, 10);
	EXPECT_STREQ(Typerra::data.text, "ab cd\ne");

	// A callback that lowers one glyph moves only that glyph.
	SDL_FillRect(dest, nullptr, 0);
	expectRect(font.drawPos(0, 0, lift, "abc"), 0, 0, 15, 17);
	EXPECT_EQ(glyphAt(0, 0), glyphOf('a'));
	EXPECT_EQ(glyphAt(5, 5), glyphOf('b'));
	EXPECT_EQ(glyphAt(5, 0), -1);
	EXPECT_EQ(glyphAt(10, 0), glyphOf('c'));

	// Measuring the text from the callback leaves the buffer intact.
	SDL_FillRect(dest, nullptr, 0);
	font.drawPos(100, 0, centre, "%s", "abcd");
	EXPECT_EQ(rowText(0), "abcd");
	EXPECT_EQ(glyphAt(90, 0), glyphOf('a'));

	int marker = 0;
	Typerra::setAnimData(&marker);
	font.drawPos(0, 0, nullptr, "x");
	EXPECT_EQ(Typerra::data.userVar, &marker);
	expectRect(font.drawPos(4, 5, record, nullptr), 4, 5, 0, 0);
}

TEST_F(TyperraDraw, DrawAllCallsBackOnceAndDrawsNothing)
{
	const SDL_Rect before = font.draw(10, 20, "a");
	SDL_FillRect(dest, nullptr, 0);
	seen.clear();
	expectRect(font.drawAll(30, 40, record, "%s%d", "xy", 7), before.x, before.y, before.w, before.h);
	ASSERT_EQ(seen.size(), 1u);
	EXPECT_EQ(seen[0].x, 30);
	EXPECT_EQ(seen[0].y, 40);
	EXPECT_EQ(Typerra::data.font, &font);
	EXPECT_STREQ(Typerra::data.text, "xy7");
	for (int y = 0; y < dest->h; ++y)
		ASSERT_EQ(rowText(y), "") << y;

	expectRect(font.drawAll(1, 2, nullptr, "x"), before.x, before.y, before.w, before.h);
	seen.clear();
	expectRect(font.drawAll(4, 5, record, nullptr), 4, 5, 0, 0);
	EXPECT_TRUE(seen.empty());
}

TEST(TyperraWidths, IndexWhereTheRunningWidthIsReached)
{
	// Letters 5 wide; glyph 0 ('!', also the space) 3.
	int widths[Typerra::GlyphSlots];
	std::fill(std::begin(widths), std::end(widths), 5);
	widths[0] = 3;
	struct Case {
		const char* text;
		int width, index;
	} cases[] = {
		{"abc", 10, 1}, // exactly reached at 'b'
		{"abc", 11, 2},
		{"a bc", 8, 1}, // the space counts as glyph 0
		{"!!a", 6, 1},
		{"a\x01"
		 "b",
			10, 2}, // a character without a glyph adds nothing
		{"abc", 16, 0}, // never reached
		{"", 1, 0},
		{nullptr, 1, 0},
	};
	for (const Case& c : cases)
		EXPECT_EQ(getIndexPastWidth(c.text, c.width, widths), c.index)
			<< (c.text ? c.text : "NULL") << " / " << c.width;
	EXPECT_EQ(getIndexPastWidth("abc", 5, nullptr), 0);
}

TEST(TyperraRects, UnionHoldsBoth)
{
	const SDL_Rect a = {10, 20, 5, 5}, b = {-4, 22, 2, 10};
	expectRect(Typerra::rectUnion(a, b), -4, 20, 19, 12);
	EXPECT_EQ(explode("a,,b", ',').size(), 3u);
	EXPECT_EQ(explode("", ',').size(), 1u);
	EXPECT_EQ(explode(",", ',').front(), "");
}
