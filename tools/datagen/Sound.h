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
// Scales the samples so that the loudest one reaches `peak`.
void normalise(Samples& s, float peak);
// Fades the first `in` and the last `out` seconds linearly.
void fadeEnds(Samples& s, float in, float out);
// The root mean square of the samples.
float rmsOf(const Samples& s);
// Scales the samples to an RMS of `rmsDb` dB below full scale, rounding off
// peaks that would pass `ceiling` with a soft limiter.
void levelTo(Samples& s, float rmsDb, float ceiling);
// The levels of the battle mix, which SDL_mixer adds up without a limiter:
// the RMS that every sound effect is levelled to (dB below full scale), the
// highest peak it keeps and the peak of the music. The game plays at most
// six battle sounds at once, and six effects at their peaks over the music
// at its peak stay below full scale.
constexpr float effectRmsDb = -26.0f;
constexpr float effectPeak = 0.135f;
constexpr float musicPeak = 0.12f;
static_assert(6 * effectPeak + musicPeak < 0.95f, "the battle mix would clip");

#endif
