#ifndef BRANTORA_BATTLE_BATTLELISTENER_H
#define BRANTORA_BATTLE_BATTLELISTENER_H

#include "media/audio/GameSound.h"
#include "media/draw/EffectViews.h"

// What the media layer learns of the battle, read from the battle state,
// which installs these sources when it is filled.

// Where battle sounds are heard from: the world size, and the first human
// player's ship while there is one.
SoundListener battleSoundListener();
// What the visual effects are drawn in: the detail level, the world size
// and the views with their cameras.
EffectViews battleEffectViews();

#endif
