#ifndef BRANTORA_FRONTEND_OPTIONSSCREEN_H
#define BRANTORA_FRONTEND_OPTIONSSCREEN_H

#include <SDL.h>

#include "frontend/ScreenText.h"

// The options screen: one check box, "Fade all Escape Pods", bound to the
// battle state's flag. It runs until the escape button or Return; a quit
// event ends the program.
void localOptions();

// Where the check box stands, and its label beside it on the plate.
extern const SDL_Rect optionsBox;
ScreenText optionsLabel();

// Stores the value when there is a target.
void setbool_callback(bool* target, bool value);

#endif
