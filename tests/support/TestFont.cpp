/*
 * Builds a synthetic glyph sheet and reads drawn text back from it. Each glyph's colour encodes
 * its index: makeTestSheet paints every glyph into a 32-bit surface in its own colour. testTextAt
 * decodes a row of any surface drawn with that sheet back into characters using the same colours.
 */
#include "support/TestFont.h"

namespace {
const int SheetHeight = 16, InkTop = 3, InkBottom = 10, BangBottom = 14, Glyphs = 189;
const Uint32 Magenta = 0xff00ff;
}

Uint32 testGlyphColor(int glyph)
{
	// The glyph index plus one sits in bits 4 to 11, above a fixed 0x40 in the red byte: glyph 0
	// gives 0x400010 and glyph 188 gives 0x400BD0.
	return 0x400000u | Uint32(glyph + 1) << 4;
}

SDL_Surface* makeTestSurface(int w, int h)
{
	SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xff0000, 0xff00, 0xff, 0);
	SDL_FillRect(s, nullptr, 0);
	return s;
}

Uint32 testPixel(SDL_Surface* s, int x, int y)
{
	// pitch is in bytes, so dividing by 4 gives the row length in 32-bit pixels; the surface must
	// be 32 bits per pixel.
	return static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x];
}

void setTestPixel(SDL_Surface* s, int x, int y, Uint32 value)
{
	static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = value;
}

std::string testTextAt(SDL_Surface* s, int x, int y, int glyphWidth, int bangWidth)
{
	std::string text;
	// A run of one glyph's colour holds as many glyphs as fill it: glyphs
	// drawn without spacing touch.
	int glyph = -1, run = 0;
	auto flush = [&] {
		const int w = glyph == 0 ? bangWidth : glyphWidth;
		// Characters are the run length divided by the glyph width, rounded up: a 10-pixel run of
		// a 5-wide glyph reads as two, a 3-pixel run as one.
		for (int n = 0; glyph >= 0 && n < (run + w - 1) / w; ++n)
			text += char(glyph + 33);
	};
	for (; x < s->w; ++x) {
		const Uint32 p = testPixel(s, x, y) & 0xffffff;
		// The mask keeps the fixed marker bits and the low nibble, which must be zero; any other
		// pixel, black included, counts as no glyph (-1).
		const int g = (p & 0xfff00f) == 0x400000 ? int((p >> 4) & 0xff) - 1 : -1;
		if (g == glyph && g >= 0) {
			++run;
			continue;
		}
		flush();
		glyph = g < Glyphs ? g : -1;
		run = 1;
	}
	flush();
	return text;
}

SDL_Surface* makeTestSheet(int glyphWidth, int bangWidth)
{
	// One magenta column before the first glyph and one after each glyph: with widths 5 and 3 this
	// is 1 + (3 + 1) + 188 x 6 = 1133 pixels.
	const int width = 1 + bangWidth + 1 + (Glyphs - 1) * (glyphWidth + 1);
	SDL_Surface* s = makeTestSurface(width, SheetHeight);
	setTestPixel(s, 0, 0, Magenta);
	int x = 1;
	for (int g = 0; g < Glyphs; ++g) {
		const int w = g == 0 ? bangWidth : glyphWidth;
		const int bottom = g == 0 ? BangBottom : InkBottom;
		for (int i = 0; i < w; ++i) {
			// Row 0 carries the glyph's colour across its columns, with magenta columns between
			// glyphs marking where each one starts and ends.
			setTestPixel(s, x + i, 0, testGlyphColor(g));
			for (int y = InkTop; y <= bottom; ++y)
				setTestPixel(s, x + i, y, testGlyphColor(g));
		}
		setTestPixel(s, x + w, 0, Magenta);
		x += w + 1;
	}
	return s;
}
