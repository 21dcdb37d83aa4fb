#include "media/text/Typerra.h"
#include "support/TempDir.h"
#include "support/TestFont.h"

#include <SDL_image.h>
#include <png.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const Uint32 Magenta = 0xff00ff, Ink = 0xffffff, Marker = 0x808080;

// A sheet whose top row is spelled out from x = 1: 'M' magenta, '.' a glyph pixel.
SDL_Surface* sheetFromMarkers(const std::string& markers, int h = 4)
{
	SDL_Surface* s = makeTestSurface(int(markers.size()) + 1, h);
	for (size_t i = 0; i < markers.size(); ++i)
		setTestPixel(s, int(i) + 1, 0, markers[i] == 'M' ? Magenta : Marker);
	return s;
}

struct FontSheet {
	SDL_Surface* sheet;
	Typerra font;
	explicit FontSheet(SDL_Surface* s) : sheet(s) { font.load(sheet); }
	~FontSheet() { SDL_FreeSurface(sheet); }
};

} // namespace

TEST(TyperraSheet, MarkerRunsGiveGlyphPositionsAndWidths)
{
	struct Case {
		const char* markers;
		std::vector<int> widths; // of '!', '"', '#', ... in order
		int maxWidth;
	} cases[] = {
		{"M...M..M", {3, 2, 0}, 3},
		// A lost separator merges two glyphs; every later glyph moves up one.
		{"M...M.....M.M", {3, 5, 1, 0}, 5},
		// A run touching the right edge still counts; column 0 is never read.
		{"..M....", {2, 4, 0}, 4},
		{"MMMM", {0}, 0},
	};
	for (const Case& c : cases) {
		FontSheet f(sheetFromMarkers(c.markers));
		SCOPED_TRACE(c.markers);
		EXPECT_EQ(f.font.getMaxWidth(), c.maxWidth);
		for (size_t g = 0; g < c.widths.size(); ++g)
			EXPECT_EQ(f.font.getWidth("%c", char('!' + g)), c.widths[g]) << "glyph " << g;
	}
}

TEST(TyperraSheet, GlyphPositionsMatchTheMarkerRow)
{
	// Glyph 0 at x 2 (3 wide), glyph 1 at x 6 (2 wide): drawing '"' copies column 6.
	SDL_Surface* sheet = sheetFromMarkers("M...M..M", 6);
	for (int y = 1; y < 6; ++y) {
		setTestPixel(sheet, 6, y, 0x00ff00);
		setTestPixel(sheet, 7, y, 0x0000ff);
	}
	FontSheet f(sheet);
	SDL_Surface* dest = makeTestSurface(20, 20);
	f.font.setDest(dest);
	f.font.setBaseline(3);
	f.font.draw(4, 4, "\"");
	EXPECT_EQ(testPixel(dest, 4, 4), 0x00ff00u);
	EXPECT_EQ(testPixel(dest, 5, 4), 0x0000ffu);
	SDL_FreeSurface(dest);
}

TEST(TyperraSheet, MoreRunsThanSlotsStopAtTheLastSlot)
{
	std::string markers = "M";
	for (int i = 0; i < 300; ++i)
		markers += i == 0 ? "....M" : ".M";
	FontSheet f(sheetFromMarkers(markers));
	// '!' keeps its own width; nothing past the tables was written.
	EXPECT_EQ(f.font.getWidth("!"), 4);
	EXPECT_EQ(f.font.getWidth("\xff"), 1);
	EXPECT_EQ(f.font.getMaxWidth(), 4);
}

TEST(TyperraSheet, BaselineAscentDescentAndHeight)
{
	// Letters a, b, c stand on rows 10, 10 and 11: 31 / 3 + 0.5 truncates to 10.
	SDL_Surface* sheet = makeTestSheet();
	const int x0 = 1 + 3 + 1, step = 6;
	auto glyphX = [&](char c) { return x0 + (Typerra::glyphIndex(c) - 1) * step; };
	setTestPixel(sheet, glyphX('c'), 11, testGlyphColor(Typerra::glyphIndex('c')));
	FontSheet f(sheet);
	EXPECT_EQ(f.font.getBaseline(), 10);
	EXPECT_EQ(f.font.getAscent(nullptr), 7);
	EXPECT_EQ(f.font.getDescent(nullptr), 5);
	EXPECT_EQ(f.font.getHeight(nullptr), 12);
	// Per character: 'a' rises 7 above the baseline and has nothing below it;
	// '!' reaches 4 rows under it; 'c' 1; a space has no glyph.
	EXPECT_EQ(f.font.getAscent('a'), 7);
	EXPECT_EQ(f.font.getDescent('a'), 0);
	EXPECT_EQ(f.font.getDescent('!'), 4);
	EXPECT_EQ(f.font.getDescent('c'), 1);
	EXPECT_EQ(f.font.getAscent(' '), 0);
	EXPECT_EQ(f.font.getDescent("%s", "abc"), 1);
	EXPECT_EQ(f.font.getAscent("%s", ""), 0);
}

TEST(TyperraSheet, TextDrawnAtYShowsTheHighestInkAtY)
{
	FontSheet f(makeTestSheet());
	SDL_Surface* dest = makeTestSurface(40, 40);
	f.font.setDest(dest);
	const SDL_Rect r = f.font.draw(10, 20, "!");
	EXPECT_EQ(testPixel(dest, 10, 20), testGlyphColor(0)); // sheet row 3
	EXPECT_EQ(testPixel(dest, 10, 31), testGlyphColor(0)); // sheet row 14
	EXPECT_EQ(testPixel(dest, 10, 32), 0u);
	EXPECT_EQ(r.h, 12);
	// Moving only the baseline draws from row 5 - 7: two rows above the sheet.
	EXPECT_EQ(f.font.setBaseline(5), 5);
	EXPECT_EQ(f.font.getHeight(nullptr), 12);
	SDL_FillRect(dest, nullptr, 0);
	f.font.draw(0, 0, "!");
	EXPECT_EQ(testPixel(dest, 0, 4), 0u);
	EXPECT_EQ(testPixel(dest, 0, 5), testGlyphColor(0)); // sheet row 3 lands 5 lower
	SDL_FreeSurface(dest);
}

TEST(TyperraSheet, EveryPixelDepthReadsTheSameMetrics)
{
	FontSheet reference(makeTestSheet());
	for (int bpp : {8, 16, 24}) {
		SCOPED_TRACE(bpp);
		SDL_Surface* converted = nullptr;
		if (bpp == 8) {
			// Palette: black, magenta and the glyph colours collapse to few values;
			// an 8-bit sheet with distinct indexes is made by hand instead.
			converted = SDL_CreateRGBSurface(SDL_SWSURFACE, reference.sheet->w, reference.sheet->h, 8, 0, 0, 0, 0);
			SDL_Color colors[3] = {{0, 0, 0, 0}, {255, 0, 255, 0}, {200, 200, 200, 0}};
			SDL_SetColors(converted, colors, 0, 3);
			for (int y = 0; y < converted->h; ++y)
				for (int x = 0; x < converted->w; ++x) {
					const Uint32 p = testPixel(reference.sheet, x, y);
					static_cast<Uint8*>(converted->pixels)[y * converted->pitch + x] = p == 0 ? 0
						: p == Magenta                                                        ? 1
																							  : 2;
				}
		} else {
			SDL_PixelFormat format = *reference.sheet->format;
			format.BitsPerPixel = Uint8(bpp);
			format.BytesPerPixel = Uint8(bpp / 8);
			if (bpp == 16) {
				format.Rmask = 0xf800;
				format.Gmask = 0x07e0;
				format.Bmask = 0x001f;
				format.Rshift = 11;
				format.Gshift = 5;
				format.Bshift = 0;
				format.Rloss = 3;
				format.Gloss = 2;
				format.Bloss = 3;
			}
			converted = SDL_ConvertSurface(reference.sheet, &format, SDL_SWSURFACE);
		}
		ASSERT_NE(converted, nullptr);
		FontSheet f(converted);
		EXPECT_EQ(f.font.getBaseline(), reference.font.getBaseline());
		EXPECT_EQ(f.font.getHeight(nullptr), reference.font.getHeight(nullptr));
		EXPECT_EQ(f.font.getAscent(nullptr), reference.font.getAscent(nullptr));
		EXPECT_EQ(f.font.getWidth("%s", "a!z\xa1"), reference.font.getWidth("%s", "a!z\xa1"));
		EXPECT_EQ(converted->flags & SDL_SRCCOLORKEY, Uint32(SDL_SRCCOLORKEY));
		EXPECT_EQ(converted->format->colorkey, Typerra::getPixel(converted, 0, converted->h - 1));
	}
}

TEST(TyperraSheet, AlphaSheetGetsNoColourKey)
{
	SDL_Surface* sheet =
		SDL_CreateRGBSurface(SDL_SWSURFACE | SDL_SRCALPHA, 8, 4, 32, 0xff, 0xff00, 0xff0000, 0xff000000);
	SDL_FillRect(sheet, nullptr, 0);
	setTestPixel(sheet, 1, 0, 0xffff00ff);
	setTestPixel(sheet, 4, 0, 0x00ff00ff);
	FontSheet f(sheet);
	EXPECT_EQ(sheet->flags & SDL_SRCCOLORKEY, 0u);
	EXPECT_EQ(sheet->flags & SDL_SRCALPHA, Uint32(SDL_SRCALPHA));
	// Opaque magenta separates glyphs; transparent magenta would not.
	EXPECT_EQ(f.font.getWidth("!"), 6);
}

TEST(TyperraSheet, NullSheetIsReportedAndDrawsNothing)
{
	FontSheet f(makeTestSheet());
	SDL_Surface* dest = makeTestSurface(20, 20);
	f.font.setDest(dest);
	testing::internal::CaptureStdout();
	EXPECT_FALSE(f.font.load(static_cast<SDL_Surface*>(nullptr)));
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n ERROR: Typerra given a NULL surface\n");
	EXPECT_EQ(f.font.getSurface(), nullptr);
	const SDL_Rect r = f.font.draw(3, 4, "abc");
	EXPECT_EQ(r.x, 3);
	EXPECT_EQ(r.y, 4);
	EXPECT_EQ(r.w, 0);
	EXPECT_EQ(testPixel(dest, 3, 4), 0u);
	// The metrics stay as they were, and setBaseline without a sheet keeps its value.
	EXPECT_EQ(f.font.getHeight(nullptr), 12);
	EXPECT_EQ(f.font.setBaseline(-1), 10);
	SDL_FreeSurface(dest);
}

TEST(TyperraSheet, WidthsAndHeightsOfText)
{
	FontSheet f(makeTestSheet(5, 3));
	struct Case {
		const char* text;
		int width;
		int height;
	} cases[] = {
		{"ab\ncde", 15, 24},
		{"abcd\ne", 20, 24},
		{"a b", 13, 12}, // the space is as wide as '!'
		{"a\x01\x7f\xa0"
		 "b",
			10, 12}, // characters without a glyph measure 0
		{"\xa1\xff", 10, 12},
		{"x\ny\nz", 5, 36},
		{"", 0, 12},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.text);
		EXPECT_EQ(f.font.getWidth("%s", c.text), c.width);
		EXPECT_EQ(f.font.getHeight("%s", c.text), c.height);
	}
	EXPECT_EQ(f.font.getWidth(nullptr), 0);
	EXPECT_EQ(f.font.getHeight("%d\n%d", 1, 2), 24);
	f.font.setLineSpacing(2);
	EXPECT_EQ(f.font.getHeight("%s", "x\ny\nz"), 40);
}

TEST(TyperraSheet, InitClearsTheMetricsButNotTheGlyphTables)
{
	Typerra fresh;
	EXPECT_EQ(fresh.getWidth("abc"), 0);
	FontSheet f(makeTestSheet(5, 3));
	f.font.setLineSpacing(2);
	ASSERT_EQ(f.font.getWidth("a b"), 13);
	f.font.init();
	EXPECT_EQ(f.font.getSurface(), nullptr);
	EXPECT_EQ(f.font.getHeight(nullptr), 0);
	EXPECT_EQ(f.font.getMaxWidth(), 0);
	EXPECT_EQ(f.font.getLineSpacing(), 0);
	// The glyphs measure as loaded until the next sheet is read.
	EXPECT_EQ(f.font.getWidth("a b"), 13);
	f.font.load(f.sheet);
	EXPECT_EQ(f.font.getWidth("a b"), 13);
	EXPECT_EQ(f.font.getHeight(nullptr), 12);
}

TEST(TyperraHelpers, CopyStringMakesAnArrayOfItsOwn)
{
	for (const char* text : {"RedSystem20", "", "tab\tand \xff"}) {
		char* copy = Typerra::copyString(text);
		ASSERT_NE(copy, nullptr);
		EXPECT_NE(copy, text);
		EXPECT_STREQ(copy, text);
		delete[] copy;
	}
	EXPECT_EQ(Typerra::copyString(nullptr), nullptr);
}

TEST(TyperraSheet, FormattingTruncatesToTheSharedBuffer)
{
	FontSheet f(makeTestSheet(5, 3));
	const std::string longText(3000, 'a');
	EXPECT_EQ(f.font.getWidth("%s", longText.c_str()), int(5 * (Typerra::bufferSize() - 1)));
	EXPECT_EQ(std::string(Typerra::buffer).size(), Typerra::bufferSize() - 1);
	// The buffer keeps the last text formatted, whichever font did it.
	Typerra other;
	other.getWidth("%d-%s", 42, "x");
	EXPECT_STREQ(Typerra::buffer, "42-x");
}

namespace {

struct TyperraTrueType : testing::Test {
	TTF_Font* font = nullptr;
	void SetUp() override
	{
		ASSERT_EQ(TTF_Init(), 0);
		font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 20);
		ASSERT_NE(font, nullptr) << TTF_GetError();
	}
	void TearDown() override
	{
		if (font)
			TTF_CloseFont(font);
		TTF_Quit();
	}
	static void expectSameMetrics(const Typerra& a, const Typerra& b)
	{
		EXPECT_EQ(a.getBaseline(), b.getBaseline());
		EXPECT_EQ(a.getHeight(nullptr), b.getHeight(nullptr));
		EXPECT_EQ(a.getAscent(nullptr), b.getAscent(nullptr));
		EXPECT_EQ(a.getDescent(nullptr), b.getDescent(nullptr));
		EXPECT_EQ(a.getMaxWidth(), b.getMaxWidth());
		for (int c = 33; c < 256; ++c)
			EXPECT_EQ(a.getWidth("%c", char(c)), b.getWidth("%c", char(c))) << c;
	}
};

// Writes a 32-bit RGBA surface (R in the low byte) as a PNG file, pixel for pixel.
bool writePng(SDL_Surface* s, const std::string& path)
{
	png_image image = {};
	image.version = PNG_IMAGE_VERSION;
	image.width = png_uint_32(s->w);
	image.height = png_uint_32(s->h);
	image.format = PNG_FORMAT_RGBA;
	return png_image_write_to_file(&image, path.c_str(), 0, s->pixels, s->pitch, nullptr) != 0;
}

int failAt = 0, rendered = 0;
SDL_Surface* failingRenderer(TTF_Font* font, const char* text, SDL_Color fg)
{
	return ++rendered == failAt ? nullptr : TTF_RenderText_Blended(font, text, fg);
}

} // namespace

TEST_F(TyperraTrueType, SheetHoldsEveryPrintableGlyphAtItsRenderedWidth)
{
	const SDL_Color gold = {230, 190, 40, 0};
	SDL_Surface* sheet = Typerra::buildSheet(font, gold);
	ASSERT_NE(sheet, nullptr);
	Typerra f;
	ASSERT_TRUE(f.load(sheet));
	int sum = 0, tallest = 0;
	for (int c = 33; c <= 126; ++c) {
		const char text[2] = {char(c), 0};
		int w = 0, h = 0;
		TTF_SizeText(font, text, &w, &h);
		sum += w;
		tallest = std::max(tallest, h);
		EXPECT_EQ(f.getWidth("%s", text), w) << text;
	}
	EXPECT_EQ(sheet->w, sum + 95);
	EXPECT_EQ(sheet->h, tallest);
	EXPECT_TRUE(sheet->flags & SDL_SRCALPHA);
	EXPECT_EQ(f.getWidth("%s", "\xa1\xe9\xff"), 0);
	EXPECT_GT(f.getHeight(nullptr), 0);
	EXPECT_LE(f.getHeight(nullptr), sheet->h);

	// Drawn onto a black surface, 'I' leaves gold ink and '\xe9' nothing.
	SDL_Surface* dest = makeTestSurface(100, 60);
	f.setDest(dest);
	const SDL_Rect r = f.draw(10, 10, "%s", "I\xe9");
	EXPECT_EQ(r.w, f.getWidth("I"));
	int inked = 0;
	for (int y = 0; y < dest->h; ++y)
		for (int x = 0; x < dest->w; ++x)
			if (testPixel(dest, x, y)) {
				++inked;
				EXPECT_GE(x, r.x);
				EXPECT_LT(x, r.x + r.w);
			}
	EXPECT_GT(inked, 10);
	SDL_FreeSurface(dest);
	f.freeSurface();
}

TEST_F(TyperraTrueType, SheetReadBackFromAFileGivesTheSameMetrics)
{
	TempDir dir;
	for (SDL_Color fg : {SDL_Color{255, 255, 255, 0}, SDL_Color{0, 0, 0, 0}, SDL_Color{200, 30, 30, 0}}) {
		SCOPED_TRACE(int(fg.r));
		Typerra built;
		ASSERT_TRUE(built.load(font, fg));
		// The letters stand on the baseline: 'x' has ink on it and none below.
		EXPECT_GT(built.getAscent('x'), 0);
		EXPECT_EQ(built.getDescent('x'), 0);
		EXPECT_GT(built.getDescent('g'), 0);
		const std::string path = dir.file("sheet.png");
		ASSERT_TRUE(writePng(built.getSurface(), path));
		SDL_Surface* readBack = IMG_Load(path.c_str());
		ASSERT_NE(readBack, nullptr);
		Typerra loaded;
		ASSERT_TRUE(loaded.load(readBack));
		EXPECT_TRUE(readBack->flags & SDL_SRCALPHA);
		expectSameMetrics(built, loaded);
		SDL_FreeSurface(readBack);
		built.freeSurface();
	}
}

TEST_F(TyperraTrueType, FlattenedSheetKeepsItsGlyphsThroughABitmapFile)
{
	TempDir dir;
	Typerra built;
	ASSERT_TRUE(built.load(font, SDL_Color{255, 40, 40, 0}));
	SDL_Surface* flat = Typerra::flattenSheet(built.getSurface(), SDL_Color{0, 0, 0, 0});
	ASSERT_NE(flat, nullptr);
	EXPECT_EQ(flat->format->BitsPerPixel, 24);
	Typerra flattened;
	ASSERT_TRUE(flattened.load(flat));
	const std::string path = dir.file("RedSans20.bmp");
	ASSERT_EQ(SDL_SaveBMP(flat, path.c_str()), 0);
	SDL_Surface* readBack = IMG_Load(path.c_str());
	ASSERT_NE(readBack, nullptr);
	Typerra loaded;
	ASSERT_TRUE(loaded.load(readBack));
	expectSameMetrics(flattened, loaded);
	EXPECT_TRUE(readBack->flags & SDL_SRCCOLORKEY);
	EXPECT_EQ(readBack->format->colorkey, SDL_MapRGB(readBack->format, 0, 0, 0));
	// Same glyphs as the blended sheet, and letters still on their baseline.
	for (int c = 33; c <= 126; ++c)
		EXPECT_EQ(loaded.getWidth("%c", char(c)), built.getWidth("%c", char(c))) << c;
	EXPECT_NEAR(loaded.getBaseline(), built.getBaseline(), 1);
	EXPECT_EQ(Typerra::flattenSheet(nullptr, SDL_Color{0, 0, 0, 0}), nullptr);
	SDL_FreeSurface(readBack);
	SDL_FreeSurface(flat);
	built.freeSurface();
}

TEST_F(TyperraTrueType, FailuresAreReportedNotDereferenced)
{
	const SDL_Color white = {255, 255, 255, 0};
	Typerra f;
	EXPECT_FALSE(f.load(static_cast<TTF_Font*>(nullptr), white));
	EXPECT_EQ(f.getSurface(), nullptr);

	for (int at : {1, 50, 94}) {
		failAt = at;
		rendered = 0;
		testing::internal::CaptureStdout();
		EXPECT_EQ(Typerra::buildSheet(font, white, failingRenderer), nullptr);
		EXPECT_NE(testing::internal::GetCapturedStdout().find("Unable to render TrueType glyph"), std::string::npos);
	}

	testing::internal::CaptureStdout();
	EXPECT_FALSE(f.load("no/such/font.ttf", 12, white, TTF_STYLE_NORMAL));
	EXPECT_NE(testing::internal::GetCapturedStdout().find("Unable to load TrueType font: "), std::string::npos);

	EXPECT_TRUE(f.load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 14, white, TTF_STYLE_NORMAL));
	EXPECT_GT(f.getWidth("W"), 0);
	f.freeSurface();
}

TEST(TyperraGradient, RecoloursGlyphsFromTopToBottom)
{
	// 3 x 12 without alpha, colour key 0: column 0 is the key, column 1 ink,
	// column 2 a magenta marker in row 0 and ink below. t = (y - 2) / 8.
	SDL_Surface* s = makeTestSurface(3, 12);
	SDL_SetColorKey(s, SDL_SRCCOLORKEY, 0);
	for (int y = 0; y < 12; ++y) {
		setTestPixel(s, 1, y, 0x123456);
		setTestPixel(s, 2, y, y ? 0x654321 : 0xff00ff);
	}
	EXPECT_EQ(Typerra::verticalGradient(s, 0xc80000, 0x000064, 4), s);
	struct Row {
		int y;
		Uint32 colour;
	} rows[] = {
		{0, 0xfa0000}, // t = -0.25: red 250, blue clamped to 0
		{2, 0xc80000}, {4, 0x960019}, {10, 0x000064}, {11, 0x000070}, // t = 1.125: red clamped to 0, blue 112
	};
	for (const Row& r : rows) {
		EXPECT_EQ(testPixel(s, 0, r.y), 0u) << r.y;
		EXPECT_EQ(testPixel(s, 1, r.y), r.colour) << r.y;
	}
	EXPECT_EQ(testPixel(s, 2, 0), 0xff00ffu);
	EXPECT_EQ(testPixel(s, 2, 5), testPixel(s, 1, 5));

	// Neither the key nor a marker colour is ever written.
	Typerra::verticalGradient(s, 0, 0, 4);
	EXPECT_EQ(testPixel(s, 1, 4), 1u);
	Typerra::verticalGradient(s, 0xff00ff, 0xff00ff, 4);
	EXPECT_EQ(testPixel(s, 1, 4), 0xff00feu);
	EXPECT_EQ(testPixel(s, 2, 0), 0xff00ffu);
	// A sheet as tall as the adjustment takes the top colour everywhere.
	Typerra::verticalGradient(s, 0x102030, 0x405060, 12);
	EXPECT_EQ(testPixel(s, 1, 11), 0x102030u);
	SDL_FreeSurface(s);

	// With per-pixel alpha every pixel keeps its own alpha, key or not.
	SDL_Surface* a = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 2, 32, 0xff0000, 0xff00, 0xff, 0xff000000);
	ASSERT_TRUE(a->flags & SDL_SRCALPHA);
	setTestPixel(a, 0, 0, 0);
	setTestPixel(a, 0, 1, 0x4d123456);
	Typerra::verticalGradient(a, 0x0000ff, 0x0000ff, 0);
	EXPECT_EQ(testPixel(a, 0, 0), 0x000000ffu);
	EXPECT_EQ(testPixel(a, 0, 1), 0x4d0000ffu);
	SDL_FreeSurface(a);
	EXPECT_EQ(Typerra::verticalGradient(nullptr, 0, 0, 0), nullptr);
}
