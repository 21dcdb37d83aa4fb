#include "media/draw/Planet.h"
#include "media/core/Video.h"
#include "support/DummyScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

TEST(PlanetNoise, LatticeNoiseWrapsIn32Bits)
{
	// The hash overflows 32 bits for all but the smallest inputs; the values
	// are those of unsigned wrapping arithmetic.
	struct Case {
		int x, y, seed;
		unsigned v;
	} cases[] = {
		{0, 0, 0, 1376312589u},
		{1, 0, 0, 1316808037u},
		{8, 32, 4999, 987525309u},
		{2000000000, 2000000000, 4999, 631422733u},
		{-7, -3, 12, 76877151u},
	};
	for (const Case& c : cases)
		EXPECT_FLOAT_EQ(perlinNoise(c.x, c.y, c.seed), 1.0f - float(c.v) / 1073741824.0f) << c.x << "," << c.y;
	EXPECT_NEAR(perlinNoise(0, 0, 0), -0.2818f, 1e-4f);
}

TEST(PlanetNoise, MapsSamplesOctavesAndFilter)
{
	// Bilinear sampling wraps at the right and bottom edges.
	const float map[4] = {0, 10, 20, 30}; // 2 x 2: (0,0)=0 (1,0)=10 (0,1)=20 (1,1)=30
	EXPECT_FLOAT_EQ(smoothMap(0.5f, 0, map, 2, 2), 5);
	EXPECT_FLOAT_EQ(smoothMap(0, 0.5f, map, 2, 2), 10);
	EXPECT_FLOAT_EQ(smoothMap(1.5f, 0, map, 2, 2), 5);
	EXPECT_FLOAT_EQ(smoothMap(1, 1.25f, map, 2, 2), 25);

	// Four octaves of a flat map weigh 1 + 1/2 + 1/4 + 1/8.
	std::vector<float> flat(32 * 32, 100), cloud(10 * 6);
	overlapOctaves(cloud.data(), flat.data(), 10, 6, 32, 32);
	for (float v : cloud)
		EXPECT_FLOAT_EQ(v, 187.5f);

	float values[] = {0, 235, 236, 300, 490, 1000};
	expFilter(values, 6, 1);
	EXPECT_FLOAT_EQ(values[0], 0);
	EXPECT_FLOAT_EQ(values[1], 0);
	EXPECT_NEAR(values[2], 12.75f, 1e-3f);
	EXPECT_NEAR(values[3], 255 - std::pow(0.95f, 65.0f) * 255, 1e-3f);
	EXPECT_FLOAT_EQ(values[4], values[5]);
	EXPECT_LT(values[5], 255);

	// The noise map lies in (0, 256] and follows the random seed.
	std::vector<float> a(32 * 32), b(32 * 32);
	srand(11);
	mapNoise(a.data(), 32, 32);
	srand(11);
	mapNoise(b.data(), 32, 32);
	EXPECT_EQ(a, b);
	for (float v : a) {
		EXPECT_GT(v, 0);
		EXPECT_LE(v, 256);
	}
}

class Planet : public DummyScreenTest {};

namespace {

bool samePixels(SDL_Surface* a, SDL_Surface* b)
{
	if (a->w != b->w || a->h != b->h || a->format->BytesPerPixel != b->format->BytesPerPixel)
		return false;
	for (int y = 0; y < a->h; ++y)
		if (memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch,
				size_t(a->w) * a->format->BytesPerPixel) != 0)
			return false;
	return true;
}

Uint32 pixelAt(SDL_Surface* s, int x, int y)
{
	return *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4);
}

} // namespace

TEST_F(Planet, PictureIsADiscOnATransparentKey)
{
	const Uint32 c1a = SDL_MapRGBA(&U32_Format, 250, 250, 250, 120), c1b = SDL_MapRGBA(&U32_Format, 90, 40, 20, 60);
	const Uint32 c2a = SDL_MapRGBA(&U32_Format, 40, 120, 220, 255), c2b = SDL_MapRGBA(&U32_Format, 20, 200, 60, 255);
	for (int r : {5, 40}) {
		for (float angle : {0.0f, 33.0f}) {
			SCOPED_TRACE(r);
			SDL_Surface* p = makePlanetPic(r, angle, c1a, c1b, c2a, c2b);
			ASSERT_NE(p, nullptr);
			EXPECT_GE(p->w, 2 * r);
			EXPECT_GE(p->h, 2 * r);
			EXPECT_EQ(p->format->BitsPerPixel, screen->format->BitsPerPixel);
			EXPECT_TRUE(p->flags & SDL_SRCCOLORKEY);
			EXPECT_EQ(p->format->colorkey, 0u);
			// Outside the disc every pixel is the key; the centre is coloured.
			const float cx = p->w / 2.0f, cy = p->h / 2.0f, rim = r / 2.3f + 1;
			for (int y = 0; y < p->h; ++y)
				for (int x = 0; x < p->w; ++x) {
					if (std::hypot(x - cx, y - cy) > rim + 1) {
						ASSERT_EQ(pixelAt(p, x, y), 0u) << x << "," << y;
					}
				}
			EXPECT_NE(pixelAt(p, p->w / 2, p->h / 2), 0u);
			SDL_FreeSurface(p);
		}
	}
}

TEST_F(Planet, SameSeedSamePlanet)
{
	for (unsigned seed : {1u, 77u, 4242u}) {
		SCOPED_TRACE(seed);
		srand(seed);
		SDL_Surface* a = randPlanetPic();
		srand(seed);
		SDL_Surface* b = randPlanetPic();
		ASSERT_NE(a, nullptr);
		ASSERT_NE(b, nullptr);
		EXPECT_GE(a->w, 10);
		EXPECT_TRUE(samePixels(a, b));
		SDL_FreeSurface(a);
		SDL_FreeSurface(b);
	}
}

TEST_F(Planet, CutoutAndSphereWrapKeepTheSize)
{
	SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 10, 10, 32, 0xff, 0xff00, 0xff0000, 0xff000000);
	SDL_FillRect(s, nullptr, 0xffffffff);
	s = sphereWrap2d(s, 5);
	ASSERT_NE(s, nullptr);
	EXPECT_EQ(s->w, 10);
	EXPECT_EQ(pixelAt(s, 4, 4), 0xffffffffu); // a flat picture stays flat
	EXPECT_EQ(circleCutout(s, 3), s);
	EXPECT_EQ(pixelAt(s, 5, 5), 0xffffffffu);
	EXPECT_EQ(pixelAt(s, 5, 7), 0xffffffffu); // distance 2
	EXPECT_EQ(pixelAt(s, 8, 5), 0u); // distance 3: cut
	EXPECT_EQ(pixelAt(s, 0, 0), 0u);
	SDL_FreeSurface(s);
	EXPECT_FLOAT_EQ(sqdistance(1, 2, 4, 6), 25);
}

TEST_F(Planet, RowWrapSqueezesColumnsTowardTheMiddle)
{
	// Ten columns numbered 1 to 10, R = 3: column x goes to
	// trunc(5 - cos(pi x / 10) * 3 + 0.5). Columns 0 and 1 both land on 2 (the
	// later wins); nothing reaches 0, 1 and 9, which keep the copied content.
	SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 10, 2, 32, 0xff, 0xff00, 0xff0000, 0xff000000);
	for (int y = 0; y < 2; ++y)
		for (int x = 0; x < 10; ++x)
			*reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4) = Uint32(x + 1);
	s = sphereWrap1d(s, 3);
	ASSERT_NE(s, nullptr);
	const Uint32 expected[10] = {1, 2, 2, 4, 5, 6, 7, 8, 10, 10};
	for (int y = 0; y < 2; ++y)
		for (int x = 0; x < 10; ++x)
			EXPECT_EQ(pixelAt(s, x, y), expected[x]) << x << "," << y;
	SDL_FreeSurface(s);
	EXPECT_EQ(sphereWrap1d(nullptr, 3), nullptr);
}

TEST_F(Planet, SurfaceTextureIsCoveredAndDimmed)
{
	const Uint32 c1a = SDL_MapRGBA(&U32_Format, 255, 255, 255, 200), c1b = SDL_MapRGBA(&U32_Format, 0, 0, 0, 30);
	const Uint32 c2a = SDL_MapRGBA(&U32_Format, 255, 0, 0, 255), c2b = SDL_MapRGBA(&U32_Format, 0, 0, 255, 255);
	// Sizes that are and are not multiples of six, down to a single pixel.
	for (auto size : {std::pair<int, int>{60, 36}, {64, 7}, {1, 1}, {13, 2}}) {
		SCOPED_TRACE(testing::Message() << size.first << "x" << size.second);
		srand(5);
		SDL_Surface* a = makePlanetSurfacePic(size.first, size.second, c1a, c1b, c2a, c2b);
		srand(5);
		SDL_Surface* b = makePlanetSurfacePic(size.first, size.second, c1a, c1b, c2a, c2b);
		ASSERT_NE(a, nullptr);
		ASSERT_NE(b, nullptr);
		EXPECT_EQ(a->w, size.first);
		EXPECT_EQ(a->h, size.second);
		EXPECT_EQ(a->format->BitsPerPixel, 32);
		EXPECT_TRUE(samePixels(a, b));
		// Grey at alpha 100 over every pixel keeps each channel between
		// 64 * 100 / 255 and 255 - 191 * 100 / 255; a pixel the clouds did not
		// reach, or reached only with their faded edge, is far from opaque.
		for (int y = 0; y < a->h; ++y)
			for (int x = 0; x < a->w; ++x) {
				Uint8 c[4];
				SDL_GetRGBA(pixelAt(a, x, y), a->format, &c[0], &c[1], &c[2], &c[3]);
				for (int k = 0; k < 3; ++k) {
					ASSERT_GE(c[k], 24) << x << "," << y;
					ASSERT_LE(c[k], 181) << x << "," << y;
				}
				ASSERT_GE(c[3], 200) << x << "," << y;
			}
		SDL_FreeSurface(a);
		SDL_FreeSurface(b);
	}
	EXPECT_EQ(makePlanetSurfacePic(0, 10, c1a, c1b, c2a, c2b), nullptr);
}
