#ifndef BRANTORA_TESTS_TESTFONT_H
#define BRANTORA_TESTS_TESTFONT_H

#include <SDL.h>

#include <string>

// A small synthetic glyph sheet for tests of anything that draws text: all
// 189 glyphs, each as wide as glyphWidth except '!' (which is also the width
// of a space), 16 rows high. Every glyph fills its columns with its own
// colour (testGlyphColor) from row 3 to row 10; '!' reaches down to row 14.
// Read as a font it has baseline 10, ascent 7, descent 5 and height 12, so
// the pixel drawn at the top-left of a glyph tells which glyph it is.
// 32 bits per pixel (R 0xff0000, G 0xff00, B 0xff), black background, no
// alpha. The caller frees it.
SDL_Surface* makeTestSheet(int glyphWidth = 5, int bangWidth = 3);

// The ink colour of glyph g in the test sheet.
Uint32 testGlyphColor(int glyph);

// A 32-bit surface in the test sheet's layout, filled with black.
SDL_Surface* makeTestSurface(int w, int h);

// The pixel at (x, y) of a 32-bit surface.
Uint32 testPixel(SDL_Surface* s, int x, int y);
void setTestPixel(SDL_Surface* s, int x, int y, Uint32 value);

// The text that the test sheet's glyphs (of the widths the sheet was made
// with) spell along row y of a 32-bit surface, from x to its right edge:
// glyph g reads as character g + 33; a space, and any character without a
// glyph, leaves nothing.
std::string testTextAt(SDL_Surface* s, int x, int y, int glyphWidth = 5, int bangWidth = 3);

#endif
