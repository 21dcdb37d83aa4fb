#ifndef BRANTORA_COMPONENTS_CROSSHAIRS_H
#define BRANTORA_COMPONENTS_CROSSHAIRS_H

#include <SDL.h>

// The radar's cross-hair styles: drawing functions that mark a target on the
// screen, centred on (x, y) in a pixel colour of the screen format. The last
// argument is the view index, which no style uses.
typedef void (*CrossFn)(int x, int y, Uint32 colour, int view);

// Style 0: a 40-pixel square frame of four translucent bars set like a pinwheel.
void filledSquareCross(int x, int y, Uint32 colour, int view);
// Style 1: an X of two short lines inside a circle of radius 25.
void circleCross(int x, int y, Uint32 colour, int view);
// Style 2: a translucent disc of radius 25.
void filledCircleCross(int x, int y, Uint32 colour, int view);

// The style of a number (0, 1, 2), null for any other number.
CrossFn getCrossFn(int number);
// The number of a style, -1 for anything else (null included).
int getCrossNum(CrossFn fn);
// The style's name in a radar's statistics: "Square", "Circle", "Filled Circle", "Something".
const char* getCrossName(CrossFn fn);

// True when every bit of flags is set in value.
bool hasFlag(unsigned value, unsigned flags);

#endif
