#ifndef BRANTORA_BENCH_FOURVIEWBATTLE_H
#define BRANTORA_BENCH_FOURVIEWBATTLE_H

#include "battle/Environment.h"
#include "media/core/Video.h"

#include <cstdlib>

// The dummy 800x480 screen and the battle state of a world of the given size
// split into four 400x240 views, their cameras at the origin.
inline void startFourViewBattle(int width, int height)
{
	setenv("SDL_VIDEODRIVER", "dummy", 0);
	if (!initSDL(800, 480, 0))
		std::abort();
	initBattleState();
	env.width = width;
	env.height = height;
	env.halfWidth = width / 2;
	env.halfHeight = height / 2;
	env.numPlayers = 4;
	const SDL_Rect quarters[4] = {{0, 0, 400, 240}, {400, 0, 400, 240}, {0, 240, 400, 240}, {400, 240, 400, 240}};
	for (int i = 0; i < 4; ++i)
		env.views[i] = quarters[i];
}

#endif
