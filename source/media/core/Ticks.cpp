/*
 * Keeps the installed tick and delay hooks in file-local pointers; each call uses its hook when
 * set, else falls back to SDL.
 */
#include "media/core/Ticks.h"

namespace {
TickSource tickSource = nullptr;
DelayFunction delayFunction = nullptr;
} // namespace

Uint32 getTicks()
{
	return tickSource ? tickSource() : SDL_GetTicks();
}

void setTickSource(TickSource source)
{
	tickSource = source;
}

void delayTicks(Uint32 ms)
{
	if (delayFunction)
		delayFunction(ms);
	else
		SDL_Delay(ms);
}

void setDelayFunction(DelayFunction delay)
{
	delayFunction = delay;
}
