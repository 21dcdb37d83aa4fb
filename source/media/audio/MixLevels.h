#ifndef BRANTORA_MEDIA_MIXLEVELS_H
#define BRANTORA_MEDIA_MIXLEVELS_H

// The levels of the game's sound: the data generator makes every file at
// them, and the game plays the music by them. Levels in dB are RMS below
// full scale, peaks and volumes fractions of full scale.
//
// Every sound effect is levelled to effectRmsDb and keeps no peak above
// effectPeak. Every music track is levelled to musicRmsDb, so that the
// menus and scenes, where the music plays alone, sound about as loud as a
// battle; a track whose peaks would pass musicCeiling has them rounded off.
//
// SDL_mixer adds its channels up without a limiter, and the game plays at
// most mostSoundsAtOnce sounds at once over the music. Under them the music
// is ducked to duckedMusicVolume: the sounds at their peaks over the music
// at its ceiling stay below full scale, and the sounds stand well above it.
constexpr float effectRmsDb = -26.0f;
constexpr float effectPeak = 0.135f;
constexpr int mostSoundsAtOnce = 6;
constexpr float musicRmsDb = -24.0f;
constexpr float musicCeiling = 0.48f;
// A quarter, which SDL_mixer's 128 steps of volume give exactly.
constexpr float duckedMusicVolume = 0.25f;
static_assert(mostSoundsAtOnce * effectPeak + musicCeiling * duckedMusicVolume < 0.95f, "the mix would clip");

#endif
