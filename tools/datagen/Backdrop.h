#ifndef BRANTORA_DATAGEN_BACKDROP_H
#define BRANTORA_DATAGEN_BACKDROP_H

#include "Canvas.h"

#include <cstdint>

// Deep space: a dark gradient, coloured nebula wisps and stars. With tile
// set, the nebula and the stars wrap at the edges so that the picture tiles
// seamlessly (the nebula's lattice then needs the size to be a multiple of
// `cell`).
struct SpaceLook {
	Rgba top = rgba(6, 8, 22), bottom = rgba(14, 10, 30);
	Rgba nebulaA = rgba(60, 30, 110), nebulaB = rgba(20, 70, 120);
	float nebula = 0.6f;
	int stars = 400;
	int cell = 100;
	bool tile = false;
};

Canvas space(int w, int h, uint32_t seed, const SpaceLook& look);
// A lit planet with bands, shadowed on the side away from (lx, ly).
void planet(Canvas& c, float cx, float cy, float r, const Rgba& a, const Rgba& b, uint32_t seed, float lx, float ly);
// The game's emblem: a ring with swept wings and the name under it.
Canvas emblem(int w, int h, bool withName);
// A dark rounded panel with a thin light rim.
void panel(Canvas& c, float x0, float y0, float x1, float y1, const Rgba& fill, const Rgba& rim, float radius = 10);

#endif
