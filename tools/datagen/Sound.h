#ifndef BRANTORA_DATAGEN_SOUND_H
#define BRANTORA_DATAGEN_SOUND_H

#include <cstdint>
#include <string>
#include <vector>

// Mono samples at 44.1 kHz, nominally -1..1.
using Samples = std::vector<float>;
constexpr int sampleRate = 44100;

// A 16-bit signed PCM mono WAV file of the samples (clipped to -1..1).
std::vector<char> wavFile(const Samples& s);
// Fades the first `in` and the last `out` seconds linearly.
void fadeEnds(Samples& s, float in, float out);
// The root mean square of the samples.
float rmsOf(const Samples& s);
// Scales the samples to an RMS of `rmsDb` dB below full scale, rounding off
// peaks that would pass `ceiling` with a soft limiter.
void levelTo(Samples& s, float rmsDb, float ceiling);
// The levels that the effects and the music are made at are the game's own,
// in media/audio/MixLevels.h.

#endif
