#ifndef BRANTORA_TESTS_SCREENPROBE_H
#define BRANTORA_TESTS_SCREENPROBE_H

#include <SDL.h>

// Reading back what was drawn on a 32-bit surface, the screen by default.

struct Rgb {
	Uint8 r, g, b;
};

// The colour of the pixel at (x, y).
Rgb rgbAt(SDL_Surface* s, int x, int y);
Rgb screenRgb(int x, int y);
// The pixels of the screen that are not black within [x1, x2] x [y1, y2].
int screenInk(int x1, int y1, int x2, int y2);

#endif
