#ifndef BRANTORA_MEDIA_GUIEFFECTS_H
#define BRANTORA_MEDIA_GUIEFFECTS_H

#include <SDL.h>

// Decorative drawing effects for menus: a rounded outline traced like a
// laser, a smoothing mosaic and a pixelating mosaic.

// Draws the part of rect's rounded outline (an even radius is raised by one)
// that progress (0 to 1) has reached, clockwise from the top-left, blended.
void drawLaserButtonRect(SDL_Surface* s, SDL_Rect rect, int radius, float progress, Uint32 colour, Uint8 alpha);
// Fills the square (x1, y1)-(x2, y2) with a gradient between its corner pixels.
void squareFuzz(SDL_Surface* s, int x1, int y1, int x2, int y2);
// Fills the square with the colour of its centre pixel.
void squareBlock(SDL_Surface* s, int x1, int y1, int x2, int y2);
// squareFuzz / squareBlock on every whole cell of a grid over rect; a
// remainder narrower than a cell is left as it is.
void squareFuzzer(SDL_Surface* s, SDL_Rect rect, int cellW, int cellH);
void squareBlocker(SDL_Surface* s, SDL_Rect rect, int cellW, int cellH);

#endif
