#include "media/core/Ticks.h"

namespace {
TickSource tickSource = nullptr;
}

Uint32 getTicks()
{
	return tickSource ? tickSource() : SDL_GetTicks();
}

void setTickSource(TickSource source)
{
	tickSource = source;
}
