#ifndef BRANTORA_FRONTEND_SHOWCONTROLS_H
#define BRANTORA_FRONTEND_SHOWCONTROLS_H

#include <SDL.h>

#include <vector>

#include "frontend/ScreenText.h"

class HumanPlayer;

// The controls overview: each player's key or joystick bindings in the
// player's view, over a tinted copy of the screen, until the escape button
// or Return.
void showControls(HumanPlayer** players, int count, SDL_Rect* views);

// The overview's title, in the band above the tinted plate.
ScreenText controlsTitle();
// A player's texts in the view, on the plate: the name, then the ten
// keyboard rows or, given the name of the player's joystick, the joystick's
// axis and button rows and its name below them.
std::vector<ScreenText> controlsTexts(const HumanPlayer& player, const SDL_Rect& view, const char* joystickName);

#endif
