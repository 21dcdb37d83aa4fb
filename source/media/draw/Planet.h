#ifndef BRANTORA_MEDIA_PLANET_H
#define BRANTORA_MEDIA_PLANET_H

#include <SDL.h>

// Procedural planet pictures for the battle background: layered, smoothed
// lattice noise coloured between two colours per layer, bent round a sphere,
// cut to a disc, turned and darkened toward the rim. The pictures are in the
// display format with colour key 0 (black) outside the disc.

// A new random planet (radius parameter 5 to 256, any angle, random colours);
// the caller frees it.
SDL_Surface* randPlanetPic();
// The planet of radius parameter r (its picture is at least 2r wide), turned
// by angle degrees, from the colour pairs (c1a, c1b) and (c2a, c2b) in
// U32_Format; the first pair is laid over the second by its alpha.
SDL_Surface* makePlanetPic(int r, float angle, Uint32 c1a, Uint32 c1b, Uint32 c2a, Uint32 c2b);

// Hashed lattice noise in (-1, 1], in wrapping 32-bit arithmetic.
float perlinNoise(int x, int y, int seed);
// Fills the w x h map (index y * w + x) with smoothed noise of a new random
// seed, wrapped at its edges like a torus; values in (0, 256].
void mapNoise(float* map, int w, int h);
// The map sampled bilinearly at (x >= 0, y >= 0), wrapping at its edges.
float smoothMap(float x, float y, const float* map, int w, int h);
// Sums four octaves of the map, coarsest first with weight 1, into out.
void overlapOctaves(float* out, const float* map, int outW, int outH, int mapW, int mapH);
// Sharpens the cloud values: up to 235 become 0, the rest rise toward 255.
void expFilter(float* map, int w, int h);
// A copy of s bent as if wrapped round a sphere of radius R; frees s.
SDL_Surface* sphereWrap2d(SDL_Surface* s, float R);
// Clears every pixel of s at R or more from its centre to 0; returns s.
SDL_Surface* circleCutout(SDL_Surface* s, float R);
// A copy of s with each row squeezed toward the middle as if seen round a
// cylinder of radius R: column x moves to w/2 - cos(pi x / w) R. Frees s.
SDL_Surface* sphereWrap1d(SDL_Surface* s, float R);
// A new w x h cloud texture in U32_Format from the colour pairs (c1a, c1b)
// and (c2a, c2b), made at a sixth of the size, scaled up and dimmed by grey;
// NULL for an empty size. The caller frees it.
SDL_Surface* makePlanetSurfacePic(int w, int h, Uint32 c1a, Uint32 c1b, Uint32 c2a, Uint32 c2b);
float sqdistance(float x1, float y1, float x2, float y2);

#endif
