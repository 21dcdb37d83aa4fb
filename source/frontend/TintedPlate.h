#ifndef BRANTORA_FRONTEND_TINTEDPLATE_H
#define BRANTORA_FRONTEND_TINTEDPLATE_H

#include <SDL.h>

// The ground of the controls overview and the options screen: the whole
// surface tinted blue, with a darkened plate 30 pixels inside its edges on
// which the screen's texts stand.
void tintWithPlate(SDL_Surface* s);
// The plate on a surface of that size.
SDL_Rect tintedPlate(int w, int h);

#endif
