#ifndef BRANTORA_FRONTEND_SCREENEND_H
#define BRANTORA_FRONTEND_SCREENEND_H

#include <SDL.h>

// Whether an event ends a front-end screen: a press of the escape button or
// of Return. A quit event ends the program at once.
bool endsScreen(const SDL_Event& event);

#endif
