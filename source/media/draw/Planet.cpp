#include "media/draw/Planet.h"

#include "media/draw/DrawHelpers.h"
#include "media/core/Helpers.h"
#include "media/draw/Quillo.h"
#include "media/draw/SurfaceLock.h"
#include "media/core/Video.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

const int NoiseSize = 32;
const float Pi = 3.14159265358979f;

// The colour between a (at t = 1) and b (at t = 0), channel by channel.
Uint32 mixColours(const Uint8* a, const Uint8* b, float t)
{
	Uint8 mixed[4];
	for (int k = 0; k < 4; ++k)
		mixed[k] = Uint8(QLO_Clamp(int(a[k] * t + b[k] * (1 - t)), 0, 255));
	return SDL_MapRGBA(&U32_Format, mixed[0], mixed[1], mixed[2], mixed[3]);
}

// A w x h picture in U32_Format of one colour pair over fresh clouds from a
// noiseW x noiseH noise map.
SDL_Surface* makeLayer(int w, int h, int noiseW, int noiseH, Uint32 ca, Uint32 cb)
{
	std::vector<float> noise(size_t(noiseW) * noiseH), cloud(size_t(w) * h);
	mapNoise(noise.data(), noiseW, noiseH);
	overlapOctaves(cloud.data(), noise.data(), w, h, noiseW, noiseH);
	expFilter(cloud.data(), w, h);
	SDL_Surface* layer = QLO_CreateSurface32(SDL_SWSURFACE, Uint16(w), Uint16(h));
	if (!layer)
		return nullptr;
	SDL_SetAlpha(layer, 0, 255);
	Uint8 a[4], b[4];
	SDL_GetRGBA(ca, &U32_Format, &a[0], &a[1], &a[2], &a[3]);
	SDL_GetRGBA(cb, &U32_Format, &b[0], &b[1], &b[2], &b[3]);
	SurfaceLock lock(layer);
	for (int j = 0; j < h; ++j) {
		Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(layer->pixels) + j * layer->pitch);
		for (int i = 0; i < w; ++i)
			row[i] = mixColours(a, b, cloud[size_t(j) * w + i] / 255);
	}
	return layer;
}

// The layer of (c1a, c1b) laid by its alpha over the opaque layer of
// (c2a, c2b): one w x h picture in U32_Format, or NULL.
SDL_Surface* makeLayers(int w, int h, int noiseW, int noiseH, Uint32 c1a, Uint32 c1b, Uint32 c2a, Uint32 c2b)
{
	SDL_Surface* clouds = makeLayer(w, h, noiseW, noiseH, c1a, c1b);
	SDL_Surface* picture = makeLayer(w, h, noiseW, noiseH, c2a, c2b);
	if (clouds && picture) {
		SDL_SetAlpha(clouds, SDL_SRCALPHA, 255);
		SDL_BlitSurface(clouds, nullptr, picture, nullptr);
	} else {
		SDL_FreeSurface(picture);
		picture = nullptr;
	}
	SDL_FreeSurface(clouds);
	return picture;
}

// A copy of s in which the pixels of each row, taken from both ends toward
// the middle, are moved to column target(x, y); pixels that nothing reaches
// keep their place and the later of two arrivals wins. Frees s.
template <class Target>
SDL_Surface* moveAlongRows(SDL_Surface* s, Target target)
{
	if (!s)
		return nullptr;
	SDL_Surface* moved = SDL_ConvertSurface(s, s->format, s->flags);
	if (moved) {
		const int w = s->w;
		for (int y = 0; y < s->h; ++y)
			for (int j = 0; j < w / 2.0f; ++j)
				for (int x : {j, w - 1 - j})
					QLO_Pixel(moved, Sint16(target(x, y)), Sint16(y), QLO_GetPixel(s, Sint16(x), Sint16(y)));
	}
	SDL_FreeSurface(s);
	return moved;
}

// Four random channels drawn in the order R, G, B, A (A fixed when opaque).
Uint32 randomColour(bool opaque)
{
	const int r = rand() % 256;
	const int g = rand() % 256;
	const int b = rand() % 256;
	const int a = opaque ? 255 : rand() % 256;
	return SDL_MapRGBA(&U32_Format, Uint8(r), Uint8(g), Uint8(b), Uint8(a));
}

} // namespace

float sqdistance(float x1, float y1, float x2, float y2)
{
	return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
}

float perlinNoise(int x, int y, int seed)
{
	Uint32 n = Uint32(x) + 57u * Uint32(y) + 131u * Uint32(seed);
	n ^= n << 13;
	const Uint32 v = (n * (n * n * 15731u + 789221u) + 1376312589u) & 0x7fffffffu;
	return 1.0f - float(v) * (1.0f / 1073741824.0f);
}

void mapNoise(float* map, int w, int h)
{
	const int seed = rand() % 5000;
	const int tw = w + 2, th = h + 2;
	std::vector<float> t(size_t(tw) * th);
	auto at = [&](int x, int y) -> float& { return t[size_t(y) * tw + x]; };
	for (int y = 1; y <= h; ++y)
		for (int x = 1; x <= w; ++x)
			at(x, y) = perlinNoise(int(x * 0.25f), y, seed) * 128 + 128;
	// The border repeats the opposite edge, so the map tiles seamlessly.
	for (int y = 1; y <= h; ++y) {
		at(0, y) = at(w, y);
		at(w + 1, y) = at(1, y);
	}
	for (int x = 1; x <= w; ++x) {
		at(x, 0) = at(x, h);
		at(x, h + 1) = at(x, 1);
	}
	at(0, 0) = at(w, h);
	at(w + 1, h + 1) = at(1, 1);
	at(0, h + 1) = at(w, 1);
	at(w + 1, 0) = at(1, h);
	for (int y = 1; y <= h; ++y)
		for (int x = 1; x <= w; ++x)
			map[size_t(y - 1) * w + (x - 1)] = at(x, y) / 4 +
				(at(x + 1, y) + at(x - 1, y) + at(x, y + 1) + at(x, y - 1)) / 8 +
				(at(x + 1, y + 1) + at(x + 1, y - 1) + at(x - 1, y + 1) + at(x - 1, y - 1)) / 16;
}

float smoothMap(float x, float y, const float* map, int w, int h)
{
	const int xi = int(x), yi = int(y);
	const float fx = x - xi, fy = y - yi;
	const int x0 = xi % w, x1 = (xi + 1) % w, y0 = yi % h, y1 = (yi + 1) % h;
	auto m = [&](int cx, int cy) { return map[size_t(cy) * w + cx]; };
	const float top = m(x0, y0) + (m(x1, y0) - m(x0, y0)) * fx;
	const float bottom = m(x0, y1) + (m(x1, y1) - m(x0, y1)) * fx;
	return top + (bottom - top) * fy;
}

void overlapOctaves(float* out, const float* map, int outW, int outH, int mapW, int mapH)
{
	std::fill(out, out + size_t(outW) * outH, 0.0f);
	for (int octave = 0; octave < 4; ++octave) {
		const float scale = 1.0f / float(1 << (3 - octave));
		const float weight = 1.0f / float(1 << octave);
		for (int j = 0; j < outH; ++j)
			for (int i = 0; i < outW; ++i)
				out[size_t(j) * outW + i] += smoothMap(i * scale, j * scale, map, mapW, mapH) * weight;
	}
}

void expFilter(float* map, int w, int h)
{
	const float cover = 20, sharpness = 0.95f;
	for (size_t i = 0; i < size_t(w) * h; ++i) {
		float c = map[i] - (255 - cover);
		c = c < 0 ? 0 : (c > 255 ? 255 : c);
		map[i] = 255 - std::pow(sharpness, c) * 255;
	}
}

SDL_Surface* sphereWrap2d(SDL_Surface* s, float R)
{
	if (!s)
		return nullptr;
	const int w = s->w, h = s->h;
	const float halfW = w / 2.0f, halfH = h / 2.0f;
	std::vector<float> bend(static_cast<size_t>(h));
	for (int y = 0; y < h; ++y)
		bend[size_t(y)] = 0.5f * std::sin(Pi * (y - halfH - R) / (2 * R));
	return moveAlongRows(s, [&](int x, int y) {
		const float a = halfW + 0.4f * R * std::sin(Pi * x / w + 4.712389f);
		return int(a + (halfW - x) * bend[size_t(y)] + 0.5f);
	});
}

SDL_Surface* sphereWrap1d(SDL_Surface* s, float R)
{
	if (!s)
		return nullptr;
	const int w = s->w;
	return moveAlongRows(s, [w, R](int x, int) { return int(w / 2.0f - std::sin(Pi * x / w + Pi / 2) * R + 0.5f); });
}

SDL_Surface* circleCutout(SDL_Surface* s, float R)
{
	if (!s)
		return nullptr;
	const Uint32 clear = SDL_MapRGBA(s->format, 0, 0, 0, 0);
	const float cx = s->w / 2.0f, cy = s->h / 2.0f;
	for (int y = 0; y < s->h; ++y)
		for (int x = 0; x < s->w; ++x)
			if (sqdistance(float(x), float(y), cx, cy) >= R * R)
				QLO_Pixel(s, Sint16(x), Sint16(y), clear);
	return s;
}

SDL_Surface* makePlanetPic(int r, float angle, Uint32 c1a, Uint32 c1b, Uint32 c2a, Uint32 c2b)
{
	SDL_Surface* picture = makeLayers(2 * r, 2 * r, NoiseSize, NoiseSize, c1a, c1b, c2a, c2b);
	picture = circleCutout(sphereWrap2d(picture, r / 2.0f), r / 2.3f);
	if (!picture)
		return nullptr;
	SDL_Surface* turned = QLO_Transform(picture, 0, angle, 1, 1, QLO_SMOOTH);
	SDL_FreeSurface(picture);
	picture = QLO_DisplayFormat(turned);
	if (!picture)
		return nullptr;

	// Darker toward the rim, black from the disc's edge outward.
	const float R = r / 2.3f + 1;
	const float cx = picture->w / 2.0f, cy = picture->h / 2.0f;
	const Uint32 black = SDL_MapRGB(picture->format, 0, 0, 0);
	for (int y = 0; y < picture->h; ++y)
		for (int x = 0; x < picture->w; ++x) {
			const float d2 = sqdistance(float(x), float(y), cx, cy);
			if (d2 <= (R + 2) * (R + 2))
				QLO_PixelBlend(picture, Sint16(x), Sint16(y), black, Uint8(QLO_Clamp(int(d2 / (R * R) * 255), 0, 255)));
		}
	QLO_SetColorkey(picture, 0);
	return picture;
}

SDL_Surface* randPlanetPic()
{
	const float u = randf(0, 1);
	const int k = rand() % 9;
	int r = int(u * float((1 << k) - 1)) + 1;
	if (r <= 4)
		r = 5;
	const float angle = float(rand() % 360);
	const Uint32 c1a = randomColour(false);
	const Uint32 c1b = randomColour(false);
	const Uint32 c2a = randomColour(true);
	const Uint32 c2b = randomColour(true);
	return makePlanetPic(r, angle, c1a, c1b, c2a, c2b);
}

SDL_Surface* makePlanetSurfacePic(int w, int h, Uint32 c1a, Uint32 c1b, Uint32 c2a, Uint32 c2b)
{
	if (w <= 0 || h <= 0)
		return nullptr;
	// The clouds are made at a sixth of the size, scaled up six times with
	// smoothing (which fades the outer three pixels) and copied from (2, 2).
	// A sixth rounded to the nearest would leave the last columns or rows of
	// the texture bare or faded, so it is rounded up to cover the copied area
	// plus the fade: a sixth of size + 2 + 3.
	auto cloudSize = [](int size) { return (size + 5 + 5) / 6; };
	const int cloudW = cloudSize(w), cloudH = cloudSize(h);
	SDL_Surface* small =
		makeLayers(cloudW, cloudH, std::max(cloudW / 4, 1), std::max(cloudH / 4, 1), c1a, c1b, c2a, c2b);
	if (!small)
		return nullptr;
	SDL_Surface* scaled = QLO_ScaleAA(small, 6, 6);
	SDL_FreeSurface(small);
	SDL_Surface* texture = scaled ? QLO_CreateSurface32(SDL_SWSURFACE, Uint16(w), Uint16(h)) : nullptr;
	if (texture) {
		// A plain copy: the scaled picture's pixels, alpha included.
		SDL_SetAlpha(scaled, 0, 255);
		SDL_Rect from = QLO_MakeRect(2, 2, Uint16(w), Uint16(h));
		SDL_BlitSurface(scaled, &from, texture, nullptr);
		QLO_RectFilledBlend(texture, 0, 0, Sint16(w - 1), Sint16(h - 1), SDL_MapRGB(texture->format, 64, 64, 64), 100);
	}
	SDL_FreeSurface(scaled);
	return texture;
}
