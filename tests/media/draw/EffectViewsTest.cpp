/*
 * Tests that ripple and burst effects take their screen placement and detail from an installed
 * source of views, and draw nothing without one. The fixture installs source, which returns a copy
 * of the static seen on every call, so a test that changes seen (as DetailComesFromTheViews does)
 * changes what the next query sees. SetUp rebuilds seen, so no change carries into the next test.
 */
#include "media/draw/CircleRipple.h"
#include "media/draw/EffectViews.h"
#include "media/draw/LightBurst.h"
#include "media/draw/Quillo.h"
#include "media/core/Video.h"

#include "support/DummyScreen.h"

#include <gtest/gtest.h>

namespace {

// Effects drawn in views that the test installs itself, as the battle state
// does: two views on a 3000 x 2000 world.
class EffectViewing : public DummyScreenTest {
protected:
	void SetUp() override
	{
		DummyScreenTest::SetUp();
		seen = EffectViews{1, 3000, 2000, views, camX, camY};
		setEffectViews(source);
		// Clearing to 0 lets lit() treat any non-zero pixel as drawn by the test.
		SDL_FillRect(screen, nullptr, 0);
	}
	// Uninstalling here keeps effects in later tests from drawing through this fixture's views.
	void TearDown() override { setEffectViews(nullptr); }

	static EffectViews source() { return seen; }
	static int ringCount(const CircleRipple& ripple)
	{
		CircleRipple::Ring out[CircleRipple::MaxRings];
		return ripple.rings(out);
	}
	static bool lit(int x, int y) { return QLO_GetPixel(screen, (Sint16)x, (Sint16)y) != 0; }

	static EffectViews seen;
	static SDL_Rect views[2];
	static int camX[2];
	static int camY[2];
};

EffectViews EffectViewing::seen;
SDL_Rect EffectViewing::views[2] = {{0, 0, 400, 240}, {400, 240, 400, 240}};
int EffectViewing::camX[2] = {0, 2800};
int EffectViewing::camY[2] = {0, 1900};

} // namespace

TEST_F(EffectViewing, PlacedByTheInstalledViewAndCamera)
{
	CircleRipple ripple(100, 50, 40, 1, SDL_MapRGB(screen->format, 255, 255, 255), 1);
	ripple.life = 0.5f; // radius 20
	// Argument 1 selects the second view. 720 = 400 + 300 + 20 is the ring's right edge, 680 its
	// left and 410 its bottom.
	ripple.draw(1);
	// From a camera at (2800, 1900) the world's (100, 50) lies at (300, 150)
	// in the view, which starts at (400, 240) on the screen.
	EXPECT_TRUE(lit(720, 390));
	EXPECT_TRUE(lit(680, 390));
	EXPECT_TRUE(lit(700, 410));
	// The centre is unlit: only a ring is drawn, not a disc.
	EXPECT_FALSE(lit(700, 390));
	EXPECT_FALSE(lit(120, 70));
}

TEST_F(EffectViewing, DetailComesFromTheViews)
{
	CircleRipple ripple(0, 0, 40, 1, 0, 2);
	LightBurst burst(0, 0, 40, 1, 0, 1, 2);
	LightBurst::Line lines[LightBurst::MaxLinesPerRay];
	EXPECT_EQ(ringCount(ripple), 1);
	EXPECT_EQ(burst.rayLines(burst.rays[0], 0, 0, lines), 1);
	seen.detail = 2;
	EXPECT_EQ(ringCount(ripple), 5);
	EXPECT_EQ(burst.rayLines(burst.rays[0], 0, 0, lines), 5);
}

TEST_F(EffectViewing, WithoutViewsNothingIsDrawn)
{
	setEffectViews(nullptr);
	Uint32 white = SDL_MapRGB(screen->format, 255, 255, 255);
	CircleRipple ripple(100, 100, 40, 1, white, 3);
	LightBurst burst(100, 100, 40, 1, white, 8, 3);
	ripple.life = burst.life = 0.5f;
	ripple.draw(0);
	burst.draw(0);
	for (int y = 0; y < 480; y += 3)
		for (int x = 0; x < 800; x += 3)
			ASSERT_FALSE(lit(x, y)) << x << "," << y;
	// And the detail is the lowest.
	EXPECT_EQ(ringCount(ripple), 1);
}
