/*
 * Reads pixels back through testPixel: colours are split with the surface's own format, and ink
 * counts each nonzero screen pixel in an inclusive box.
 */
#include "support/ScreenProbe.h"

#include "media/core/Video.h"
#include "support/TestFont.h"

Rgb rgbAt(SDL_Surface* s, int x, int y)
{
	Rgb c;
	SDL_GetRGB(testPixel(s, x, y), s->format, &c.r, &c.g, &c.b);
	return c;
}

Rgb screenRgb(int x, int y)
{
	return rgbAt(screen, x, y);
}

int screenInk(int x1, int y1, int x2, int y2)
{
	int n = 0;
	// Both bounds are inclusive, so (0,0)-(1,1) checks four pixels.
	for (int y = y1; y <= y2; ++y)
		for (int x = x1; x <= x2; ++x)
			n += testPixel(screen, x, y) != 0;
	return n;
}
