// Cross-hair styles: numbers, names, their drawings and the bit test of the
// target box.
#include "components/CrossHairs.h"

#include <gtest/gtest.h>

#include <vector>

#include "media/draw/Quillo.h"
#include "media/core/Video.h"
#include "support/DummyScreen.h"

// Numbers 0 to 2 map to the three styles and back. Any other number gives nullptr, which maps to
// -1 and the name Something.
TEST(CrossHairs, NumbersFunctionsAndNames)
{
	struct Case {
		int number;
		CrossFn fn;
		int back;
		const char* name;
	} cases[] = {
		{0, filledSquareCross, 0, "Square"},
		{1, circleCross, 1, "Circle"},
		{2, filledCircleCross, 2, "Filled Circle"},
		{3, nullptr, -1, "Something"},
		{-1, nullptr, -1, "Something"},
		{1000, nullptr, -1, "Something"},
	};
	for (const Case& c : cases) {
		EXPECT_EQ(getCrossFn(c.number), c.fn) << c.number;
		EXPECT_EQ(getCrossNum(getCrossFn(c.number)), c.back) << c.number;
		EXPECT_STREQ(getCrossName(getCrossFn(c.number)), c.name) << c.number;
	}
}

// True only when every bit of flags is set in value. 125 is 1111101 in binary: 8 and 1 + 4 + 64
// lie inside it, 2 does not, and 3 fails on its 2 bit. Empty flags always pass.
TEST(CrossHairs, HasFlagNeedsEveryBit)
{
	struct Case {
		unsigned value, flags;
		bool expected;
	} cases[] = {
		{125, 8, true},
		{125, 2, false},
		{125, 0, true},
		{0, 0, true},
		{125, 1 + 4 + 64, true},
		{125, 3, false},
	};
	for (const Case& c : cases)
		EXPECT_EQ(hasFlag(c.value, c.flags), c.expected) << c.value << " & " << c.flags;
}

namespace {

class CrossHairDrawing : public DummyScreenTest {
protected:
	// Reads one pixel of the screen.
	Uint32 at(int x, int y) { return QLO_GetPixel(screen, Sint16(x), Sint16(y)); }
};

} // namespace

TEST_F(CrossHairDrawing, EachStyleMarksItsShapeAroundTheTarget)
{
	const Uint32 red = SDL_MapRGB(screen->format, 255, 0, 0);
	const int x = 200, y = 150;
	struct Probe {
		int dx, dy;
		bool drawn;
	};
	struct Case {
		CrossFn fn;
		bool blended;
		std::vector<Probe> probes;
	} cases[] = {
		// The four bars, and nothing at the centre or outside the frame.
		{filledSquareCross, true,
			{{17, 0, true}, {-17, 0, true}, {0, -17, true}, {0, 17, true}, {0, 0, false}, {22, 0, false},
				{-18, 18, true}, {18, -18, true}}},
		// The X of lines and the ring of radius 25.
		{circleCross, false,
			{{0, 0, true}, {5, 5, true}, {-5, 5, true}, {25, 0, true}, {0, -25, true}, {15, 0, false},
				{12, 12, false}}},
		{filledCircleCross, true, {{0, 0, true}, {20, 0, true}, {0, -20, true}, {30, 0, false}}},
	};
	for (const Case& c : cases) {
		// The screen is cleared to black, so undrawn probes read 0 and translucent red reads under
		// 128.
		SDL_FillRect(screen, nullptr, 0);
		// Each style draws around (200, 150) in full red.
		c.fn(x, y, red, 3);
		for (const Probe& p : c.probes) {
			Uint32 pixel = at(x + p.dx, y + p.dy);
			Uint8 r, g, b;
			SDL_GetRGB(pixel, screen->format, &r, &g, &b);
			if (!p.drawn) {
				EXPECT_EQ(r, 0) << getCrossName(c.fn) << " at " << p.dx << "," << p.dy;
				continue;
			}
			EXPECT_GT(r, 0) << getCrossName(c.fn) << " at " << p.dx << "," << p.dy;
			// Blended styles mix the red with the black behind; the others write it at 255.
			if (c.blended) {
				EXPECT_LT(r, 128) << getCrossName(c.fn) << " is translucent";
			} else {
				EXPECT_EQ(r, 255) << getCrossName(c.fn);
			}
			EXPECT_EQ(g + b, 0);
		}
	}
}
