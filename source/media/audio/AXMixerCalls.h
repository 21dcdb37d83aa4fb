#ifndef BRANTORA_MEDIA_AXMIXERCALLS_H
#define BRANTORA_MEDIA_AXMIXERCALLS_H

#include <SDL_mixer.h>

namespace AX {

// The SDL_mixer calls through which the mixer places sounds on channels:
// playing, channel volume and the panning, position and distance effects.
// They default to SDL_mixer itself; a test may install its own table to see
// (and forward) what would be played.
struct MixerCalls {
	int (*playChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks);
	int (*volume)(int channel, int volume);
	int (*setPanning)(int channel, Uint8 left, Uint8 right);
	int (*setPosition)(int channel, Sint16 angle, Uint8 distance);
	int (*setDistance)(int channel, Uint8 distance);
};

// SDL_mixer's own calls.
const MixerCalls& sdlMixerCalls();
// The calls in use.
const MixerCalls& mixerCalls();
// Installs a table (kept by pointer); null restores SDL_mixer's own.
void setMixerCalls(const MixerCalls* calls);

}

#endif
