#ifndef BRANTORA_MEDIA_MIXLEVELS_H
#define BRANTORA_MEDIA_MIXLEVELS_H

// The levels of the game's sound, which the data generator makes every file
// at. Levels in dB are RMS below full scale, peaks fractions of full scale.
//
// Every sound effect is levelled to effectRmsDb and keeps no peak above
// effectPeak; every music track peaks at musicPeak. SDL_mixer adds its
// channels up without a limiter, and the game plays at most
// mostSoundsAtOnce sounds at once over the music: the sounds at their peaks
// over the music at its peak stay below full scale.
constexpr float effectRmsDb = -26.0f;
constexpr float effectPeak = 0.135f;
constexpr int mostSoundsAtOnce = 6;
constexpr float musicPeak = 0.12f;
static_assert(mostSoundsAtOnce * effectPeak + musicPeak < 0.95f, "the mix would clip");

#endif
