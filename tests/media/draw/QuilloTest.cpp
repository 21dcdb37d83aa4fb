/*
 * Tests the QLO drawing routines on the game's two 32-bit layouts. It covers raw pixel access at
 * every depth; rectangles, lines, circles, arcs and polygons and how they keep to the clip
 * rectangle; alpha blending and the blend mode stack; and tinting. It also covers rotation and
 * scaling through QLO_Transform, colour replacement, pixel access on RLE-encoded pictures, and
 * agreement of the quick paths with the SDL_gfx ones. Shapes are checked as '#' and '.' strings
 * built by picture, and colours through SDL_GetRGBA. Surfaces are held in unique_ptr with
 * SDL_FreeSurface, so a failing ASSERT still frees them.
 */
#include "media/draw/DrawHelpers.h"
#include "media/draw/Quillo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct SurfaceDeleter {
	void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
typedef std::unique_ptr<SDL_Surface, SurfaceDeleter> Surface;

// The two 32-bit layouts the game draws on: its RGBA work pictures (red in
// the lowest byte) and the display format (red in bits 16-23, no alpha).
Surface rgba(int w, int h)
{
	return Surface(QLO_CreateSurface32(SDL_SWSURFACE, Uint16(w), Uint16(h)));
}

Surface display(int w, int h)
{
	// No alpha mask, so SDL_GetRGBA reports alpha 255 for every pixel of these surfaces.
	return Surface(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xff0000, 0xff00, 0xff, 0));
}

struct Rgba {
	int r, g, b, a;
};

Rgba rgbaAt(SDL_Surface* s, int x, int y)
{
	Uint8 r, g, b, a;
	// QLO_GetPixel gives the raw value, which the surface's own format then decodes.
	SDL_GetRGBA(QLO_GetPixel(s, Sint16(x), Sint16(y)), s->format, &r, &g, &b, &a);
	return {r, g, b, a};
}

Uint32 map(SDL_Surface* s, int r, int g, int b)
{
	return SDL_MapRGB(s->format, Uint8(r), Uint8(g), Uint8(b));
}

// Pixels of s whose value differs from the background, as one string of
// '#' and '.' rows, so that a failing shape is shown whole.
std::string picture(SDL_Surface* s, Uint32 background)
{
	std::string out;
	for (int y = 0; y < s->h; ++y) {
		for (int x = 0; x < s->w; ++x)
			out += QLO_GetPixel(s, Sint16(x), Sint16(y)) == background ? '.' : '#';
		out += '\n';
	}
	return out;
}

} // namespace

TEST(QuilloPixel, RawWriteAndReadAtEveryPixelSize)
{
	for (int bpp : {8, 16, 24, 32}) {
		SCOPED_TRACE(bpp);
		Surface s(SDL_CreateRGBSurface(SDL_SWSURFACE, 5, 4, bpp, 0, 0, 0, 0));
		ASSERT_TRUE(s);
		// Each value fills exactly the pixel's width: one, two or three bytes, or 32 bits with the
		// top byte 0.
		Uint32 value = bpp == 32 ? 0x00123456u : (bpp == 24 ? 0x123456u : (bpp == 16 ? 0x1234u : 0x12u));
		QLO_Pixel(s.get(), 4, 3, value);
		EXPECT_EQ(QLO_GetPixel(s.get(), 4, 3), value);
		// The neighbour staying 0 shows the write did not spill across a pixel boundary.
		EXPECT_EQ(QLO_GetPixel(s.get(), 3, 3), 0u);
		// Outside the surface nothing is written or read.
		QLO_Pixel(s.get(), 5, 0, value);
		QLO_Pixel(s.get(), -1, 0, value);
		EXPECT_EQ(QLO_GetPixel(s.get(), 5, 3), 0u);
		// Reads outside the surface answer 0.
		EXPECT_EQ(QLO_GetPixel(s.get(), -1, 3), 0u);
	}
	// The value is written as given: an RGBA pixel keeps alpha 0.
	Surface s = rgba(2, 2);
	QLO_Pixel(s.get(), 1, 1, 0x00abcdefu);
	EXPECT_EQ(QLO_GetPixel(s.get(), 1, 1), 0x00abcdefu);
}

TEST(QuilloShapes, RectanglesIncludeBothCornersInAnyOrder)
{
	Surface s = display(10, 10);
	// Both corners are included: columns 2 to 5 and rows 3 to 5, so the box is 4 by 3.
	const std::string filled = "..........\n"
							   "..........\n"
							   "..........\n"
							   "..####....\n"
							   "..####....\n"
							   "..####....\n"
							   "..........\n"
							   "..........\n"
							   "..........\n"
							   "..........\n";
	// Corners (1, 1) and (6, 4): only the border rows and columns are set.
	const std::string outline = "..........\n"
								".######...\n"
								".#....#...\n"
								".#....#...\n"
								".######...\n"
								"..........\n"
								"..........\n"
								"..........\n"
								"..........\n"
								"..........\n";
	struct Case {
		const char* name;
		std::function<void(SDL_Surface*, Uint32)> draw;
		const std::string& expected;
	};
	// Swapped corners give the same shape, and the blend forms at alpha 255 match the plain ones.
	const Case cases[] = {
		{"filled", [](SDL_Surface* t, Uint32 c) { QLO_RectFilled(t, 2, 3, 5, 5, c); }, filled},
		{"filled reversed", [](SDL_Surface* t, Uint32 c) { QLO_RectFilled(t, 5, 5, 2, 3, c); }, filled},
		{"filled blend", [](SDL_Surface* t, Uint32 c) { QLO_RectFilledBlend(t, 2, 3, 5, 5, c, 255); }, filled},
		{"outline", [](SDL_Surface* t, Uint32 c) { QLO_Rect(t, 1, 1, 6, 4, c); }, outline},
		{"outline reversed", [](SDL_Surface* t, Uint32 c) { QLO_Rect(t, 6, 4, 1, 1, c); }, outline},
		{"outline blend", [](SDL_Surface* t, Uint32 c) { QLO_RectBlend(t, 1, 1, 6, 4, c, 255); }, outline},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		QLO_Fill(s.get(), 0);
		c.draw(s.get(), map(s.get(), 255, 255, 255));
		EXPECT_EQ(picture(s.get(), 0), c.expected);
	}
}

TEST(QuilloShapes, EveryPrimitiveStaysInsideTheClipRectangle)
{
	// Corners far outside the 40 x 40 surface, so the polygon must be clipped on every side.
	const QLO_Point corners[4] = {{-50, -50}, {100, -50}, {100, 100}, {-50, 100}};
	const Uint32 colours[4] = {0xffffff, 0xffffff, 0xffffff, 0xffffff};
	struct Case {
		const char* name;
		std::function<void(SDL_Surface*, Uint32)> draw;
	};
	const Case cases[] = {
		{"pixel",
			[](SDL_Surface* t, Uint32 c) {
				for (Sint16 i = 0; i < 40; ++i)
					for (Sint16 j = 0; j < 40; ++j)
						QLO_Pixel(t, i, j, c);
			}},
		{"pixel blend",
			[](SDL_Surface* t, Uint32 c) {
				for (Sint16 i = 0; i < 40; ++i)
					for (Sint16 j = 0; j < 40; ++j)
						QLO_PixelBlend(t, i, j, c, 200);
			}},
		{"line",
			[](SDL_Surface* t, Uint32 c) {
				// Lines with x from -40 to 79 cross the clip at many slopes.
				for (Sint16 i = -40; i < 80; ++i)
					QLO_Line(t, i, -10, 40 - i, 50, c);
			}},
		{"line blend",
			[](SDL_Surface* t, Uint32 c) {
				for (Sint16 i = -40; i < 80; ++i)
					QLO_LineBlend(t, i, -10, 40 - i, 50, c, 200);
			}},
		{"lines h and v",
			[](SDL_Surface* t, Uint32 c) {
				for (Sint16 i = -5; i < 45; ++i) {
					// Spans from -20 to 60 run past the clip at both ends.
					QLO_LineH(t, -20, i, 60, c);
					QLO_LineV(t, i, -20, 60, c);
				}
			}},
		{"lines h and v blend",
			[](SDL_Surface* t, Uint32 c) {
				for (Sint16 i = -5; i < 45; ++i) {
					QLO_LineHBlend(t, -20, i, 60, c, 99);
					QLO_LineVBlend(t, i, -20, 60, c, 99);
				}
			}},
		{"rectangles",
			[](SDL_Surface* t, Uint32 c) {
				QLO_RectFilled(t, -5, -5, 50, 50, c);
				QLO_Rect(t, -3, -3, 45, 45, c);
			}},
		{"rectangles blend",
			[](SDL_Surface* t, Uint32 c) {
				QLO_RectFilledBlend(t, -5, -5, 50, 50, c, 77);
				QLO_RectBlend(t, -3, -3, 45, 45, c, 77);
			}},
		{"rounded",
			[](SDL_Surface* t, Uint32 c) {
				QLO_RectRound(t, 2, 2, 37, 37, 6, c);
				// A blended rounded box far larger than the clip.
				QLO_RectRoundFilledBlend(t, -9, -9, 48, 48, 8, c, 140);
			}},
		{"circles",
			[](SDL_Surface* t, Uint32 c) {
				for (float r = 1; r < 40; r += 1)
					QLO_Circle(t, 20, 20, r, c);
				// A disc of radius 50 covers the whole clip.
				QLO_CircleFilled(t, 20, 20, 50, c);
			}},
		{"circles blend",
			[](SDL_Surface* t, Uint32 c) {
				for (float r = 1; r < 40; r += 1)
					QLO_CircleBlend(t, 20, 20, r, c, 90);
				QLO_CircleFilledBlend(t, 20, 20, 50, c, 90);
			}},
		{"arcs",
			[](SDL_Surface* t, Uint32 c) {
				for (float r = 1; r < 40; r += 1)
					QLO_ArcBlend(t, 20, 20, r, 0, 359, c, 255);
			}},
		{"triangle", [](SDL_Surface* t, Uint32 c) { QLO_TrigonFilled(t, -30, -30, 90, 0, 0, 90, c); }},
		{"polygon", [&](SDL_Surface* t, Uint32) { QLO_PolygonFade(t, 4, corners, colours); }},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		Surface s = display(40, 40);
		// Every case draws well past the 15 x 9 clip at (10, 12).
		QLO_SetClip(s.get(), QLO_MakeRect(10, 12, 15, 9));
		c.draw(s.get(), 0xffffff);
		SDL_Rect inside = {10, 12, 15, 9};
		int drawnInside = 0;
		for (int y = 0; y < 40; ++y)
			for (int x = 0; x < 40; ++x) {
				// The clip's right and bottom ends are exclusive.
				bool in = x >= inside.x && x < inside.x + inside.w && y >= inside.y && y < inside.y + inside.h;
				Uint32 v = QLO_GetPixel(s.get(), Sint16(x), Sint16(y));
				if (in)
					drawnInside += v != 0;
				else
					ASSERT_EQ(v, 0u) << "at " << x << "," << y;
			}
		// Something must also land inside, so a shape that clips everything away fails.
		EXPECT_GT(drawnInside, 0);
	}
}

TEST(QuilloShapes, ClipRectanglePartlyOffTheSurfaceIsIntersected)
{
	Surface s = display(20, 20);
	QLO_SetClip(s.get(), QLO_MakeRect(10, 10, 500, 500));
	// Asked for 500 x 500 from (10, 10) on a 20 x 20 surface, the clip keeps 10 x 10.
	EXPECT_EQ(s->clip_rect.w, 10);
	EXPECT_EQ(s->clip_rect.h, 10);
	// 30000 still fits in a Sint16; only the clip limits the fill.
	QLO_RectFilled(s.get(), 0, 0, 30000, 30000, 0xffffff);
	QLO_Pixel(s.get(), 25, 25, 0xffffff); // inside the asked rectangle, outside the surface
	EXPECT_EQ(QLO_GetPixel(s.get(), 19, 19), 0xffffffu);
	// (9, 9) lies outside the clip, so the fill left it black.
	EXPECT_EQ(QLO_GetPixel(s.get(), 9, 9), 0u);
	QLO_RestoreClip(s.get());
	// Restoring resets the clip to the whole surface.
	EXPECT_EQ(s->clip_rect.w, 20);
	EXPECT_EQ(s->clip_rect.x, 0);
}

TEST(QuilloBlend, AlphaZeroHalfAndFullOnBothLayouts)
{
	struct Primitive {
		const char* name;
		std::function<void(SDL_Surface*, Uint32, Uint8)> draw;
	};
	const Primitive primitives[] = {
		{"pixel", [](SDL_Surface* t, Uint32 c, Uint8 a) { QLO_PixelBlend(t, 4, 4, c, a); }},
		{"line", [](SDL_Surface* t, Uint32 c, Uint8 a) { QLO_LineBlend(t, 0, 4, 8, 4, c, a); }},
		{"horizontal", [](SDL_Surface* t, Uint32 c, Uint8 a) { QLO_LineHBlend(t, 0, 4, 8, c, a); }},
		{"vertical", [](SDL_Surface* t, Uint32 c, Uint8 a) { QLO_LineVBlend(t, 4, 0, 8, c, a); }},
		{"box", [](SDL_Surface* t, Uint32 c, Uint8 a) { QLO_RectFilledBlend(t, 2, 2, 6, 6, c, a); }},
		{"rounded box", [](SDL_Surface* t, Uint32 c, Uint8 a) { QLO_RectRoundFilledBlend(t, 0, 0, 7, 7, 2, c, a); }},
		{"disc", [](SDL_Surface* t, Uint32 c, Uint8 a) { QLO_CircleFilledBlend(t, 4, 4, 3, c, a); }},
	};
	const struct {
		Uint8 alpha;
		int red; // red drawn at 200 over a red of 0
	} levels[] = {{0, 0}, {128, 100}, {255, 200}};
	for (bool withAlpha : {false, true})
		for (const Primitive& p : primitives)
			for (const auto& level : levels) {
				SCOPED_TRACE(std::string(p.name) + (withAlpha ? " rgba " : " display ") + std::to_string(level.alpha));
				Surface s = withAlpha ? rgba(9, 9) : display(9, 9);
				// Ground and colour share green 60, so green never changes; an opaque ground stays
				// opaque under normal blending.
				QLO_Fill(s.get(), SDL_MapRGBA(s->format, 0, 60, 0, 255));
				p.draw(s.get(), map(s.get(), 200, 60, 0), level.alpha);
				Rgba got = rgbaAt(s.get(), 4, 4);
				EXPECT_NEAR(got.r, level.red, 1);
				EXPECT_EQ(got.g, 60);
				EXPECT_EQ(got.a, 255);
				// (8, 8) lies outside every shape: the disc of radius 3 around (4, 4) reaches only
				// 7.
				EXPECT_EQ(rgbaAt(s.get(), 8, 8).r, 0) << "drawn outside the shape";
			}
}

TEST(QuilloBlend, KeepAlphaModeLeavesTransparentPixelsTransparent)
{
	Surface s = rgba(12, 12);
	QLO_Fill(s.get(), 0); // transparent black
	// Modes are pushed and popped as a stack; QLO_GetBlend reports the top.
	QLO_PushBlend(QLO_BLEND_KEEP_ALPHA);
	EXPECT_EQ(QLO_GetBlend(), QLO_BLEND_KEEP_ALPHA);
	QLO_CircleFilledBlend(s.get(), 6, 6, 4, map(s.get(), 255, 255, 255), 128);
	QLO_PixelBlend(s.get(), 0, 0, map(s.get(), 255, 255, 255), 128);
	QLO_PopBlend();
	Rgba centre = rgbaAt(s.get(), 6, 6);
	// White at 128 over black gives red near 128, while alpha stays 0 in this mode.
	EXPECT_NEAR(centre.r, 128, 1);
	EXPECT_EQ(centre.a, 0);
	EXPECT_EQ(rgbaAt(s.get(), 0, 0).a, 0);
	EXPECT_NEAR(rgbaAt(s.get(), 0, 0).r, 128, 1);

	// Popped: the normal mode raises alpha again, and popping an empty stack is harmless.
	QLO_PopBlend();
	EXPECT_EQ(QLO_GetBlend(), QLO_BLEND_NORMAL);
	QLO_PixelBlend(s.get(), 11, 11, map(s.get(), 255, 255, 255), 128);
	// Normal blending of 128 over a transparent pixel raises alpha to about 128.
	EXPECT_NEAR(rgbaAt(s.get(), 11, 11).a, 128, 1);
}

// A tint reaches only the picture's own pixels, on a picture with alpha and
// on one keyed on black alike, and never turns a pixel into the key.
TEST(QuilloBlend, TintChangesOnlyThePicturesOwnPixels)
{
	Surface withAlpha = rgba(4, 1);
	// Transparent, solid grey, faint grey at alpha 60, and solid grey that the clip later leaves
	// out.
	const Uint32 alphaPixels[4] = {0, SDL_MapRGBA(withAlpha->format, 100, 100, 100, 255),
		SDL_MapRGBA(withAlpha->format, 100, 100, 100, 60), SDL_MapRGBA(withAlpha->format, 100, 100, 100, 255)};
	Surface keyed = display(4, 1);
	QLO_SetColorkey(keyed.get(), 0);
	const Uint32 keyedPixels[4] = {
		0, map(keyed.get(), 100, 100, 100), map(keyed.get(), 1, 0, 0), map(keyed.get(), 100, 100, 100)};
	for (int x = 0; x < 4; ++x) {
		QLO_Pixel(withAlpha.get(), Sint16(x), 0, alphaPixels[x]);
		QLO_Pixel(keyed.get(), Sint16(x), 0, keyedPixels[x]);
	}
	// The last pixel lies outside the clip rectangle.
	for (SDL_Surface* s : {withAlpha.get(), keyed.get()}) {
		QLO_SetClip(s, QLO_MakeRect(0, 0, 3, 1));
		// Black at alpha 255: a full tint.
		QLO_TintPicture(s, map(s, 0, 0, 0), 255);
	}

	EXPECT_EQ(QLO_GetPixel(withAlpha.get(), 0, 0), 0u) << "transparent stays transparent black";
	Rgba solid = rgbaAt(withAlpha.get(), 1, 0), faint = rgbaAt(withAlpha.get(), 2, 0);
	EXPECT_EQ(solid.r + solid.g + solid.b, 0);
	EXPECT_EQ(solid.a, 255);
	EXPECT_EQ(faint.r, 0);
	EXPECT_EQ(faint.a, 60) << "alpha kept";
	EXPECT_EQ(rgbaAt(withAlpha.get(), 3, 0).r, 100) << "outside the clip";

	EXPECT_EQ(QLO_GetPixel(keyed.get(), 0, 0), 0u) << "the key stays the key";
	for (int x : {1, 2}) {
		// A full black tint would turn ink into the key; it must end up nonzero yet with blue at
		// most 1.
		EXPECT_NE(QLO_GetPixel(keyed.get(), Sint16(x), 0), 0u) << x << ": blackened ink is moved off the key";
		EXPECT_LE(rgbaAt(keyed.get(), x, 0).b, 1) << x;
	}
	EXPECT_EQ(rgbaAt(keyed.get(), 3, 0).r, 100) << "outside the clip";

	// Half a tint mixes half the colour in.
	Surface half = rgba(1, 1);
	QLO_Fill(half.get(), SDL_MapRGBA(half->format, 0, 200, 0, 255));
	QLO_TintPicture(half.get(), map(half.get(), 200, 0, 0), 128);
	// 200 * 128 / 255 gives red near 100, and the green of 200 keeps about half: 100.
	EXPECT_NEAR(rgbaAt(half.get(), 0, 0).r, 100, 1);
	EXPECT_NEAR(rgbaAt(half.get(), 0, 0).g, 100, 1);
}

TEST(QuilloShapes, ArcAnglesRunClockwiseFromPlusX)
{
	Surface s = display(21, 21);
	const struct {
		float start, end;
		int signX, signY; // the quarter the arc lies in
	} quarters[] = {{0, 90, 1, 1}, {90, 180, -1, 1}, {180, 270, -1, -1}, {270, 360, 1, -1}};
	for (const auto& q : quarters) {
		SCOPED_TRACE(q.start);
		QLO_Fill(s.get(), 0);
		QLO_ArcBlend(s.get(), 10, 10, 8, q.start, q.end, 0xffffff, 255);
		int inQuarter = 0, elsewhere = 0;
		for (int y = 0; y < 21; ++y)
			for (int x = 0; x < 21; ++x)
				if (QLO_GetPixel(s.get(), Sint16(x), Sint16(y))) {
					// >= 0 counts the axes as inside, where the arc's ends lie.
					bool in = (x - 10) * q.signX >= 0 && (y - 10) * q.signY >= 0;
					(in ? inQuarter : elsewhere)++;
				}
		EXPECT_GT(inQuarter, 8);
		EXPECT_EQ(elsewhere, 0);
	}
	// Equal angles draw nothing.
	QLO_Fill(s.get(), 0);
	QLO_ArcBlend(s.get(), 10, 10, 8, 270, 270, 0xffffff, 255);
	EXPECT_EQ(picture(s.get(), 0).find('#'), std::string::npos);
}

TEST(QuilloPolygon, FillsCornersInclusiveAndShadesBetweenThem)
{
	Surface s = rgba(12, 12);
	const QLO_Point square[4] = {{1, 1}, {10, 1}, {10, 10}, {1, 10}};
	Uint32 black = SDL_MapRGBA(s->format, 0, 0, 0, 255), white = SDL_MapRGBA(s->format, 255, 255, 255, 255);
	// Left corners black and right corners white, so the shade grows along x.
	const Uint32 colours[4] = {black, white, white, black};
	QLO_PolygonFade(s.get(), 4, square, colours);
	EXPECT_EQ(picture(s.get(), 0),
		"............\n"
		".##########.\n"
		".##########.\n"
		".##########.\n"
		".##########.\n"
		".##########.\n"
		".##########.\n"
		".##########.\n"
		".##########.\n"
		".##########.\n"
		".##########.\n"
		"............\n");
	EXPECT_EQ(QLO_GetPixel(s.get(), 1, 5), black);
	EXPECT_EQ(QLO_GetPixel(s.get(), 10, 5), white);
	int previous = -1;
	// Red must rise strictly at every step from black to white.
	for (Sint16 x = 1; x <= 10; ++x) {
		Rgba c = rgbaAt(s.get(), x, 5);
		EXPECT_GT(c.r, previous) << "at " << x;
		// Red equal to blue: the shade is grey.
		EXPECT_EQ(c.r, c.b);
		previous = c.r;
	}
	// x = 4 is 3 of the 9 steps from 1 to 10: 255 * 3 / 9 = 85.
	EXPECT_NEAR(rgbaAt(s.get(), 4, 5).r, 85, 1); // a third of the way
}

namespace {

// A 41 x 21 picture pointing along +x: a red bar from the centre to the right
// edge on a transparent ground, and one green pixel above the centre.
Surface arrowPicture()
{
	Surface s = rgba(41, 21);
	QLO_Fill(s.get(), 0);
	// The bar runs on row 10 from the centre column 20 to the edge column 40.
	QLO_RectFilled(s.get(), 20, 10, 40, 10, map(s.get(), 255, 0, 0));
	QLO_Pixel(s.get(), 20, 2, SDL_MapRGBA(s->format, 0, 255, 0, 255));
	return s;
}

} // namespace

TEST(QuilloRotate, PositiveAngleTurnsFromPlusXTowardPlusY)
{
	Surface picture = arrowPicture();
	// At 90 degrees a point (dx, dy) from the centre goes to (-dy, dx). The green pixel 8 above
	// the centre of the 41 x 21 picture ends 8 right of the centre (10, 20) of the 21 x 41 result,
	// at (18, 20). -90 agrees with 270, and 450 with 90.
	const struct {
		float angle;
		int w, h;
		int tipX, tipY; // the end of the red bar
		int greenX, greenY; // the pixel that was above the centre
	} cases[] = {
		{0, 41, 21, 40, 10, 20, 2},
		{90, 21, 41, 10, 40, 18, 20},
		{180, 41, 21, 0, 10, 20, 18},
		{-90, 21, 41, 10, 0, 2, 20},
		{270, 21, 41, 10, 0, 2, 20},
		{450, 21, 41, 10, 40, 18, 20},
	};
	for (const auto& c : cases) {
		for (int flags : {0, QLO_SMOOTH}) {
			SCOPED_TRACE(std::to_string(c.angle) + " flags " + std::to_string(flags));
			Surface r(QLO_Transform(picture.get(), 0, c.angle, 1, 1, flags));
			ASSERT_TRUE(r);
			EXPECT_EQ(r->w, c.w);
			EXPECT_EQ(r->h, c.h);
			Rgba tip = rgbaAt(r.get(), c.tipX, c.tipY);
			EXPECT_EQ(tip.r, 255);
			EXPECT_EQ(tip.a, 255);
			EXPECT_EQ(rgbaAt(r.get(), c.greenX, c.greenY).g, 255);
			// Mirroring the tip through the centre gives the bar's far side, on the transparent
			// ground.
			EXPECT_EQ(rgbaAt(r.get(), r->w - 1 - c.tipX, r->h - 1 - c.tipY).a, 0) << "the tail end is empty";
		}
	}
}

TEST(QuilloRotate, ResultIsTheBoundingBoxWithBackgroundOutsideThePicture)
{
	Surface s = display(40, 20);
	QLO_Fill(s.get(), map(s.get(), 10, 20, 30));
	// The key is magenta, the same value passed below as the background.
	SDL_SetColorKey(s.get(), SDL_SRCCOLORKEY, map(s.get(), 255, 0, 255));
	Uint32 background = map(s.get(), 255, 0, 255);
	for (int flags : {0, QLO_SMOOTH}) {
		SCOPED_TRACE(flags);
		Surface r(QLO_Transform(s.get(), background, 45, 1, 1, flags));
		ASSERT_TRUE(r);
		// 40 x 20 turned by 45 degrees spans (40 + 20) / sqrt(2) = 42.4 both ways.
		EXPECT_EQ(r->w, 43);
		EXPECT_EQ(r->h, 43);
		EXPECT_EQ(r->format->Rmask, s->format->Rmask);
		EXPECT_TRUE(r->flags & SDL_SRCCOLORKEY);
		// The result keeps the source's layout and its key, so the filled corners stay
		// see-through.
		EXPECT_EQ(r->format->colorkey, s->format->colorkey);
		// Each corner lies outside the turned rectangle and shows the background.
		for (auto corner : {std::make_pair(0, 0), std::make_pair(42, 0), std::make_pair(0, 42), std::make_pair(42, 42)})
			EXPECT_EQ(QLO_GetPixel(r.get(), Sint16(corner.first), Sint16(corner.second)), background);
		// The centre shows the picture's own fill.
		EXPECT_EQ(QLO_GetPixel(r.get(), 21, 21), map(s.get(), 10, 20, 30));
	}
	// A null picture gives null.
	EXPECT_EQ(QLO_Rotate(nullptr, 10), nullptr);
}

TEST(QuilloRotate, ScalingSizesAndSmoothing)
{
	Surface s = display(4, 2);
	for (Sint16 x = 0; x < 4; ++x) {
		// Columns alternate black and white, one pixel each.
		QLO_Pixel(s.get(), x, 0, x % 2 ? 0xffffff : 0);
		QLO_Pixel(s.get(), x, 1, x % 2 ? 0xffffff : 0);
	}
	Surface big(QLO_Scale(s.get(), 4, 2));
	ASSERT_TRUE(big);
	// 4 x 2 scaled by 4 across and 2 down.
	EXPECT_EQ(big->w, 16);
	EXPECT_EQ(big->h, 4);
	// Each source column turns into four, so the colour changes every four pixels.
	for (Sint16 x = 0; x < 16; ++x)
		EXPECT_EQ(QLO_GetPixel(big.get(), x, 1), (x / 4) % 2 ? 0xffffffu : 0u) << x;

	Surface smooth(QLO_ScaleAA(s.get(), 4, 2));
	ASSERT_TRUE(smooth);
	int between = 0;
	for (Sint16 x = 0; x < 16; ++x) {
		Rgba c = rgbaAt(smooth.get(), x, 1);
		between += c.r > 0 && c.r < 255;
	}
	// Smoothing leaves partial reds at the column borders, more than 4 of the 16.
	EXPECT_GT(between, 4);

	Surface small(QLO_Scale(s.get(), 0.5f, 0.5f));
	ASSERT_TRUE(small);
	// 4 x 2 halved is 2 x 1.
	EXPECT_EQ(small->w, 2);
	EXPECT_EQ(small->h, 1);
	// A scale of 0 still gives a surface: one pixel of background.
	Surface none(QLO_Transform(s.get(), 0x123456, 30, 0, 1, 0));
	ASSERT_TRUE(none);
	EXPECT_EQ(QLO_GetPixel(none.get(), 0, 0), 0x123456u);
}

TEST(QuilloReplaceColor, ConvertsThroughBothFormatsAndStaysInsideTheSource)
{
	const struct {
		const char* name;
		bool sourceRgba, targetRgba;
	} cases[] = {
		{"rgba onto display", true, false},
		{"display onto rgba", false, true},
		{"rgba onto rgba", true, true},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		Surface source = c.sourceRgba ? rgba(6, 4) : display(6, 4);
		Surface target = c.targetRgba ? rgba(8, 8) : display(8, 8);
		QLO_Fill(source.get(), SDL_MapRGBA(source->format, 10, 20, 200, 255));
		// Magenta is the colour to replace; (1, 1) holds a different colour that must survive.
		QLO_Fill(target.get(), map(target.get(), 255, 0, 255));
		QLO_Pixel(target.get(), 1, 1, map(target.get(), 1, 2, 3));
		SDL_SetColorKey(target.get(), SDL_SRCCOLORKEY, map(target.get(), 0, 0, 0));
		Surface out(QLO_ReplaceColor(source.get(), nullptr, target.get(), nullptr, map(target.get(), 255, 0, 255)));
		ASSERT_TRUE(out);
		// A new surface comes back, carrying the target's black key.
		ASSERT_NE(out.get(), target.get());
		EXPECT_TRUE(out->flags & SDL_SRCCOLORKEY);
		Rgba replaced = rgbaAt(out.get(), 5, 3);
		// The source's colour converts exactly between the layouts.
		EXPECT_EQ(replaced.r, 10);
		EXPECT_EQ(replaced.g, 20);
		EXPECT_EQ(replaced.b, 200);
		Rgba kept = rgbaAt(out.get(), 1, 1);
		EXPECT_EQ(kept.r, 1);
		EXPECT_EQ(kept.b, 3);
		// Beyond the source's edges the target's pixels stay.
		EXPECT_EQ(QLO_GetPixel(out.get(), 6, 0), map(target.get(), 255, 0, 255));
		EXPECT_EQ(QLO_GetPixel(out.get(), 0, 4), map(target.get(), 255, 0, 255));
		// The target itself is untouched.
		EXPECT_EQ(QLO_GetPixel(target.get(), 5, 3), map(target.get(), 255, 0, 255));
	}
}

TEST(QuilloPixel, RunLengthEncodedPicturesAreLockedForPixelAccess)
{
	// Once blitted, an RLE-accelerated picture with per-pixel alpha keeps its
	// pixels only in encoded form; they are readable only while it is locked.
	Surface s = rgba(8, 8);
	QLO_Fill(s.get(), 0);
	QLO_Pixel(s.get(), 6, 2, SDL_MapRGBA(s->format, 10, 200, 30, 255));
	SDL_SetAlpha(s.get(), SDL_SRCALPHA | SDL_RLEACCEL, 255);
	Surface target = display(8, 8);
	// Blitting makes SDL encode the RLE-flagged picture.
	SDL_BlitSurface(s.get(), nullptr, target.get(), nullptr);
	ASSERT_TRUE(s->flags & SDL_RLEACCEL);
	ASSERT_TRUE(SDL_MUSTLOCK(s.get()));

	// Read while encoded, the green written before the blit still shows.
	EXPECT_EQ(rgbaAt(s.get(), 6, 2).g, 200);
	Surface turned(QLO_Rotate(s.get(), 90, 0));
	ASSERT_TRUE(turned);
	// (6, 2), centred at (6.5, 2.5), lies (2.5, -1.5) from the centre (4, 4). Turned by 90 it
	// lands at (1.5, 2.5) from it, which is pixel (5, 6).
	EXPECT_EQ(rgbaAt(turned.get(), 5, 6).g, 200);
	Surface tinted(QLO_ReplaceColor(s.get(), nullptr, target.get(), nullptr, map(target.get(), 10, 200, 30)));
	ASSERT_TRUE(tinted);
	EXPECT_EQ(rgbaAt(tinted.get(), 6, 2).g, 200);
	// Blending writes into the encoded picture and reads back.
	QLO_PixelBlend(s.get(), 1, 1, map(s.get(), 255, 255, 255), 255);
	EXPECT_EQ(rgbaAt(s.get(), 1, 1).r, 255);
	// Every access above must unlock the picture again.
	EXPECT_EQ(s->locked, 0u) << "left locked";
}

TEST(QuilloRotate, EveryPixelShowsThePicturePointTurnedOntoIt)
{
	// Each picture pixel carries its own position (red 8x, green 8y), so a
	// turned pixel tells where it came from. A pixel well inside the turned
	// outline must show the point turned onto it, one well outside must be
	// background: no run of a row is cut short or overdrawn.
	const int w = 30, h = 20;
	Surface s = rgba(w, h);
	for (Sint16 y = 0; y < h; ++y)
		for (Sint16 x = 0; x < w; ++x)
			QLO_Pixel(s.get(), x, y, SDL_MapRGBA(s->format, Uint8(x * 8), Uint8(y * 8), 0, 255));
	// Angles in every quarter, negative ones and ones past 270.
	for (float angle : {13.0f, 45.0f, 137.0f, 200.0f, -33.0f, 301.0f})
		for (int flags : {0, QLO_SMOOTH}) {
			SCOPED_TRACE(std::to_string(angle) + " flags " + std::to_string(flags));
			Surface r(QLO_Transform(s.get(), 0, angle, 1, 1, flags));
			ASSERT_TRUE(r);
			// Each result pixel's centre is turned back by the angle to the source point it should
			// show.
			double a = angle * 3.14159265358979 / 180, c = std::cos(a), sn = std::sin(a);
			for (int j = 0; j < r->h; ++j)
				for (int i = 0; i < r->w; ++i) {
					double dx = i + 0.5 - r->w / 2.0, dy = j + 0.5 - r->h / 2.0;
					double sx = c * dx + sn * dy + w / 2.0, sy = -sn * dx + c * dy + h / 2.0;
					// A one-pixel margin each way leaves the rounding at the outline unchecked.
					bool wellInside = sx > 1 && sx < w - 1 && sy > 1 && sy < h - 1;
					bool wellOutside = sx < -1 || sx > w + 1 || sy < -1 || sy > h + 1;
					Rgba got = rgbaAt(r.get(), i, j);
					if (wellInside) {
						ASSERT_EQ(got.a, 255) << i << "," << j;
						// red / 8 is the source column and + 0.5 its centre, which must lie within
						// one pixel of the turned-back point.
						ASSERT_NEAR(got.r / 8.0 + 0.5, sx, 1.0) << i << "," << j;
						ASSERT_NEAR(got.g / 8.0 + 0.5, sy, 1.0) << i << "," << j;
					} else if (wellOutside) {
						ASSERT_EQ(QLO_GetPixel(r.get(), Sint16(i), Sint16(j)), 0u) << i << "," << j;
					}
				}
		}
}

namespace {

// Draws the same shapes on two copies of a noisy picture, once through the
// quick paths and once through SDL_gfx, and tells where they differ.
class QuickAgainstPlain : public ::testing::Test {
protected:
	// Leaves the quick paths on for whatever runs next.
	void TearDown() override { QLO_SetQuickPaths(true); }

	// The first differing pixel as "x, y: quick vs plain", or "" when none.
	static std::string compare(const std::function<void(SDL_Surface*)>& draw, const SDL_Rect& clip)
	{
		// Two 120 x 90 noise pictures, one per path.
		Surface quick = display(120, 90), plain = display(120, 90);
		// Both copies get the same seeded noise, so any difference comes from drawing alone.
		std::srand(5);
		for (int y = 0; y < 90; ++y)
			for (int x = 0; x < 120; ++x) {
				// Two rand values are combined, since one may give as few as 15 bits.
				Uint32 noise = (Uint32(std::rand()) << 16) ^ Uint32(std::rand());
				QLO_Pixel(quick.get(), Sint16(x), Sint16(y), noise);
				QLO_Pixel(plain.get(), Sint16(x), Sint16(y), noise);
			}
		for (bool on : {true, false}) {
			SDL_Surface* s = on ? quick.get() : plain.get();
			// draw runs once per copy, so it must reseed itself to draw the same shapes both
			// times, as the tests do.
			QLO_SetQuickPaths(on);
			QLO_SetClip(s, clip);
			draw(s);
		}
		QLO_SetQuickPaths(true);
		// Compares every pixel, not only those inside the clip, so writes outside it show too.
		for (int y = 0; y < 90; ++y)
			for (int x = 0; x < 120; ++x) {
				Uint32 a = QLO_GetPixel(quick.get(), Sint16(x), Sint16(y));
				Uint32 b = QLO_GetPixel(plain.get(), Sint16(x), Sint16(y));
				// Stops at the first difference; the row-major scan names the topmost, then
				// leftmost.
				if (a != b)
					return std::to_string(x) + ", " + std::to_string(y) + ": " + std::to_string(a) + " vs " +
						std::to_string(b);
			}
		return "";
	}
};

Sint16 anywhere(int span)
{
	// rand() % span - span / 4 gives -40 to 119 for 160, so shapes cross the left and right edges
	// of the 120-wide surfaces.
	return Sint16(std::rand() % span - span / 4);
}

} // namespace

TEST_F(QuickAgainstPlain, BlendedFillsLinesAndOutlines)
{
	// The whole surface, then a clip inside it.
	const SDL_Rect clips[] = {{0, 0, 120, 90}, {13, 7, 61, 49}};
	const Uint8 alphas[] = {0, 1, 64, 85, 112, 128, 254, 255};
	for (const SDL_Rect& clip : clips)
		for (Uint8 alpha : alphas) {
			SCOPED_TRACE(int(alpha));
			EXPECT_EQ(compare(
						  [&](SDL_Surface* s) {
							  // Seeding with alpha makes the quick and plain runs draw the same
							  // shapes.
							  std::srand(alpha);
							  for (int i = 0; i < 40; ++i) {
								  // Colours of 24 bits, as the display format has no alpha.
								  Uint32 c = Uint32(std::rand()) & 0xffffff;
								  Sint16 x1 = anywhere(160), y1 = anywhere(120), x2 = anywhere(160), y2 = anywhere(120);
								  QLO_RectFilledBlend(s, x1, y1, x2, y2, c, alpha);
								  // x1 + i % 4 gives outlines one to four columns wide, the
								  // narrowest a single column.
								  QLO_RectBlend(s, x1, y1, Sint16(x1 + i % 4), y2, c, alpha);
								  QLO_RectBlend(s, x2, y2, x1, y1, c, alpha);
								  QLO_LineHBlend(s, x1, y1, x2, c, alpha);
								  QLO_LineVBlend(s, x2, y1, y2, c, alpha);
							  }
						  },
						  clip),
				"");
		}
}

TEST_F(QuickAgainstPlain, CirclesDiscsAndTriangles)
{
	const SDL_Rect clips[] = {{0, 0, 120, 90}, {13, 7, 61, 49}};
	for (const SDL_Rect& clip : clips)
		for (int r = 0; r <= 70; ++r) {
			SCOPED_TRACE(r);
			EXPECT_EQ(
				compare(
					[&](SDL_Surface* s) {
						std::srand(r);
						for (int i = 0; i < 4; ++i) {
							Uint32 c = Uint32(std::rand()) & 0xffffff;
							Sint16 x = anywhere(160), y = anywhere(120);
							QLO_Circle(s, x, y, float(r), c);
							// x and y are swapped for the blended circle, giving a second
							// position.
							QLO_CircleBlend(s, y, x, float(r), c, 85);
							// + 0.3 tries a radius that is not whole.
							QLO_CircleFilled(s, Sint16(x + 9), y, float(r) + 0.3f, c);
							QLO_CircleFilledBlend(s, x, Sint16(y + 9), float(r), c, 170);
							QLO_TrigonFilled(s, x, y, anywhere(160), anywhere(120), anywhere(160), anywhere(120), c);
							// A small fixed triangle around (x, y), beside the random one.
							QLO_TrigonFilled(
								s, Sint16(x - 3), Sint16(y + 3), Sint16(x + 3), Sint16(y + 3), x, Sint16(y - 3), c);
						}
					},
					clip),
				"");
		}
}
