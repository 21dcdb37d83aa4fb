#ifndef BRANTORA_BENCH_FOURVIEWBATTLE_H
#define BRANTORA_BENCH_FOURVIEWBATTLE_H

#include "battle/Environment.h"
#include "media/core/Video.h"
#include "media/draw/DrawHelpers.h"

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

// A 40 x 40 ship: a hull shape on a clear ground with a magenta detail stripe.
inline SDL_Surface* shipPicture()
{
	SDL_Surface* s = QLO_CreateSurface32(SDL_SWSURFACE, 40, 40);
	QLO_Fill(s, 0);
	QLO_CircleFilled(s, 20, 20, 16, SDL_MapRGBA(s->format, 150, 150, 170, 255));
	QLO_RectFilled(s, 20, 17, 39, 23, SDL_MapRGBA(s->format, 255, 0, 255, 255));
	return s;
}

#endif
