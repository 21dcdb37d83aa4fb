/*
 * Holds the process-wide table of mixer calls: SDL_mixer's own by default, replaceable by a
 * caller's table, with null restoring the default.
 */
#include "media/audio/AXMixerCalls.h"

namespace AX {

namespace {

const MixerCalls sdlCalls = {
	Mix_PlayChannelTimed,
	Mix_Volume,
	Mix_SetPanning,
	Mix_SetPosition,
	Mix_SetDistance,
};

const MixerCalls* current = &sdlCalls;

}

const MixerCalls& sdlMixerCalls()
{
	return sdlCalls;
}

const MixerCalls& mixerCalls()
{
	return *current;
}

void setMixerCalls(const MixerCalls* calls)
{
	current = calls ? calls : &sdlCalls;
}

}
