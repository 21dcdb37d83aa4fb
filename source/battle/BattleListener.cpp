/*
 * Builds the sound listener and the effect views from the global battle state, for the media
 * layer.
 */
#include "battle/BattleListener.h"

#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/HumanPlayer.h"

SoundListener battleSoundListener()
{
	SoundListener l;
	// With no players array or no first player, the listener is absent and sits at the origin.
	const FightingObject* ship = env.players && env.players[0] ? env.players[0]->object : nullptr;
	l.present = ship != nullptr;
	l.x = ship ? ship->x : 0;
	l.y = ship ? ship->y : 0;
	l.width = env.width;
	l.height = env.height;
	return l;
}

EffectViews battleEffectViews()
{
	return EffectViews{env.detail, env.width, env.height, env.views, env.camX, env.camY};
}
