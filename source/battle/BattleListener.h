#ifndef BRANTORA_BATTLE_BATTLELISTENER_H
#define BRANTORA_BATTLE_BATTLELISTENER_H

#include "media/audio/GameSound.h"

// Where battle sounds are heard from, read from the battle state: the world
// size, and the first human player's ship while there is one.
SoundListener battleSoundListener();

#endif
