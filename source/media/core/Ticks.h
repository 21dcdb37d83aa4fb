#ifndef BRANTORA_MEDIA_TICKS_H
#define BRANTORA_MEDIA_TICKS_H

#include <SDL.h>

// The program's one clock and its one way of sleeping: milliseconds from
// SDL_GetTicks, and SDL_Delay. Animations, the battle clock and every wait
// go through getTicks and delayTicks so that tests can step time by hand.
typedef Uint32 (*TickSource)();
typedef void (*DelayFunction)(Uint32 ms);

// The current tick count from the installed source (SDL_GetTicks by default).
Uint32 getTicks();
// Installs a tick source; a null source restores SDL_GetTicks.
void setTickSource(TickSource source);

// Sleeps ms milliseconds through the installed function (SDL_Delay by default).
void delayTicks(Uint32 ms);
// Installs a sleeping function; null restores SDL_Delay.
void setDelayFunction(DelayFunction delay);

#endif
