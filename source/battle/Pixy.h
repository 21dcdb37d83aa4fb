#ifndef BRANTORA_BATTLE_PIXY_H
#define BRANTORA_BATTLE_PIXY_H

#include <SDL.h>

#include "media/core/List.h"

// A particle: one coloured speck of dust, star, debris, exhaust or spark that
// drifts and fades out over its lifetime.
struct Pixy {
	// Pixel value in the screen's format.
	Uint32 color = 0;
	// Opacity 0 to 255.
	float alpha = 255;
	// Battle clock (ms) at creation.
	int birth = 0;
	// Milliseconds over which the particle fades out.
	int lifetime = 0;
	bool immortal = false;
	// The velocity is not jittered.
	bool noJitter = false;
	float x = 0;
	float y = 0;
	// Pixels per second.
	float vx = 0;
	float vy = 0;
};

// Appends a new particle born at the battle clock. A negative lifetime makes
// it immortal, 0 gives 2500 ms. Each colour channel is moved at random by -50
// to +49 and clamped.
void addPixy(List<Pixy*>* list, float x, float y, float vx, float vy, Uint32 color, int lifetime, bool noJitter);
// The per-frame ageing pass: drops distress points 20 s after their time,
// ages the visual effects and deletes the spent ones, then moves (wrapping
// them into the world), fades and retires the particles of env.pixies.
void compPixys();
// Draws the particles into each of the first numViews views: a plain plus at
// detail 1 and below, a soft blended 3x3 dot at detail 2.
void drawPixys(int numViews, List<Pixy*>* list, int* camX, int* camY, SDL_Rect* views);

#endif
