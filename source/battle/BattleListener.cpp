#include "battle/BattleListener.h"

#include "battle/Environment.h"

SoundListener battleSoundListener()
{
	SoundListener l;
	// No human player can hold a ship yet, so there is nobody to hear.
	l.present = false;
	l.x = 0;
	l.y = 0;
	l.width = env.width;
	l.height = env.height;
	return l;
}

EffectViews battleEffectViews()
{
	return EffectViews{env.detail, env.width, env.height, env.views, env.camX, env.camY};
}
