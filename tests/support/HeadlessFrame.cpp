/*
 * Moves env one 20 ms frame on through every battle pass in turn, then frees the frame's effects
 * and animations, which nothing draws.
 */
#include "support/HeadlessFrame.h"

#include "battle/BattleLoop.h"
#include "battle/Environment.h"
#include "media/draw/AnimationXYT.h"
#include "media/draw/GraphicalEffect.h"

void headlessFrame()
{
	env.dt = 0.02f;
	env.clock += 20;
	for (int i = 0; i < battlePassCount; ++i)
		battlePasses[i].run(env.players, 0);
	env.effects->free();
	env.animations->free();
}
