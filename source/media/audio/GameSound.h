#ifndef BRANTORA_MEDIA_GAMESOUND_H
#define BRANTORA_MEDIA_GAMESOUND_H

#include <string>
#include <vector>

#include "media/audio/AXMusicID.h"
#include "media/audio/AXSoundID.h"

// The game's audio: three tables of handles loaded once at start-up, the mute
// flag and the battle's positional sound. The index of each entry is fixed
// (other parts of the game take entries by index):
//   hit   0 blast on an object, 1 ship crash, 2 plasma, 3 blast on an opponent
//   shot  0 cannon, 1 gun shot, 2 laser 1, 3 laser 2, 4 missile launch, 5 gatling
//   music 0 dialog scenes, 1 theme, 2 results screen
// A file that cannot be loaded keeps its index with a bad handle, which plays
// nothing.
extern std::vector<AX::SoundID> hit;
extern std::vector<AX::SoundID> shot;
extern std::vector<AX::MusicID> music;
extern bool muted;

// Load through the mixer; a file that fails prints
// " Error loading sound (<path>): <SDL error>" on standard output.
AX::SoundID loadSound(const std::string& path);
AX::MusicID loadMusic(const std::string& path);
// Appends the thirteen entries above, from "data/sound/..." and "data/music/...".
void loadSounds();
// Frees every sound and music track of the mixer and empties the tables;
// shutdown calls it.
void releaseSounds();

bool isMuted();
// Mutes and halts every channel and the music.
void mute();
// Unmutes and plays the track from its start, looping forever.
void unmute(AX::MusicID track);
// Plays the track looping forever, unless muted.
void playMusic(AX::MusicID track);
// Ducks the music to duckedMusicVolume (media/audio/MixLevels.h), under a
// mix of many sounds, or brings it back to full volume. The volume holds for
// the track playing and every track played after it.
void setMusicDucked(bool ducked);

// Where battle sounds are heard from: the first human player's ship and the
// size of the wrapping world. The sound tables do not know the battle state;
// start-up installs a source that reads them from it (env.players[0]'s ship,
// env.width and env.height) and reports present = false while there is no
// such ship. Until a source is installed there is no listener.
struct SoundListener {
	bool present;
	float x, y; // the listener's world position
	int width, height; // world size in pixels
};
typedef SoundListener (*SoundListenerSource)();
// Installs the source; null removes it.
void setSoundListener(SoundListenerSource source);
// What the installed source reports now.
SoundListener soundListener();

// Plays a sound at world position (x, y) as heard from the listener, from the
// position's wrap-around image nearest to it: panned by the horizontal offset
// and faded to silence at 1200 pixels. Nothing while muted or without a
// listener. The battle's sounds are kept from piling up past full scale: a
// sound started again less than 30 ms (of getTicks) after the same sound,
// while that play goes on, joins it; one started while three plays of it go
// on takes the place of the farthest of them, and one started while six
// battle sounds go on the place of the farthest of those. Either way the
// play starts afresh from the new place when that is nearer, and nothing
// changes otherwise.
void playBattleSound(AX::SoundID sound, float x, float y);

#endif
