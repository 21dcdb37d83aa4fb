#ifndef BRANTORA_FRONTEND_SHOWCONTROLS_H
#define BRANTORA_FRONTEND_SHOWCONTROLS_H

#include <SDL.h>

class HumanPlayer;

// The controls overview: each player's key or joystick bindings in the
// player's view, over a tinted copy of the screen, until the escape button
// or Return.
void showControls(HumanPlayer** players, int count, SDL_Rect* views);

#endif
