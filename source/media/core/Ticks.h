#ifndef BRANTORA_MEDIA_TICKS_H
#define BRANTORA_MEDIA_TICKS_H

#include <SDL.h>

// The program's one clock: milliseconds from SDL_GetTicks. Animations and the
// battle clock read it through getTicks so that tests can step time by hand.
typedef Uint32 (*TickSource)();

// The current tick count from the installed source (SDL_GetTicks by default).
Uint32 getTicks();
// Installs a tick source; a null source restores SDL_GetTicks.
void setTickSource(TickSource source);

#endif
