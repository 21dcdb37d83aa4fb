/*
 * Tests the two graphical effects, CircleRipple and LightBurst: which rings or lines they produce
 * for each pair of env.detail and quality, how radius and alpha follow the remaining life, how
 * decay sets the number of frames they last, and where they land on the screen in wrapping worlds.
 * The Effects fixture opens a DummyScreen before the battle state is set up, and the drawing tests
 * read pixels back from it.
 */
#include "battle/Environment.h"
#include "battle/Geometry.h"
#include "media/draw/CircleRipple.h"
#include "media/draw/LightBurst.h"
#include "media/draw/Quillo.h"
#include "media/core/Video.h"

#include "support/BattleStateFixture.h"
#include "support/DummyScreen.h"

#include <cstdlib>
#include <string>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Fixture whose display member is built before SetUp runs, so a failed dummy screen stops the test
// before the battle state is initialised.
class Effects : public BattleStateTest {
protected:
	void SetUp() override
	{
		// The check comes first because the base SetUp and every draw call need a working screen.
		ASSERT_TRUE(display.ok()) << SDL_GetError();
		BattleStateTest::SetUp();
	}
	DummyScreen display;
};

// Each pair is one ring's radius and alpha, in the order the ripple reports them.
typedef std::vector<std::pair<int, int>> Rings;

// Lets rings() fill a fixed array of MaxRings entries and keeps only the first n it reports, so
// rings can be compared as whole vectors.
Rings ringsOf(const CircleRipple& ripple)
{
	CircleRipple::Ring out[CircleRipple::MaxRings];
	int n = ripple.rings(out);
	Rings result;
	for (int i = 0; i < n; ++i)
		result.push_back({out[i].radius, out[i].alpha});
	return result;
}

} // namespace

// Only detail 2 with quality 2 or 3 adds rings around the main one. Every other quality at detail
// 2 (1, 4 and 0) and every quality at lower details gives the single main ring.
TEST_F(Effects, RippleRingsByDetailAndQuality)
{
	// maxRadius 40 at life 0.25: main ring at radius 30, alpha 200 * 0.25.
	const Rings main = {{30, 50}};
	const Rings soft = {{32, 20}, {31, 25}, {29, 50}, {28, 25}};
	const Rings inner = {{27, 25}, {26, 12}, {25, 12}, {24, 12}, {23, 12}};
	// Quality 2 adds the four soft rings after the main ring.
	Rings q2 = main;
	q2.insert(q2.end(), soft.begin(), soft.end());
	// Quality 3 puts the five inner rings between the main ring and the soft ones, so the order
	// matters.
	Rings q3 = main;
	q3.insert(q3.end(), inner.begin(), inner.end());
	q3.insert(q3.end(), soft.begin(), soft.end());
	struct Case {
		int detail, quality;
		Rings expected;
	} cases[] = {
		{2, 3, q3},
		{2, 2, q2},
		{2, 1, main},
		{2, 4, main},
		{2, 0, main},
		{1, 3, main},
		{1, 2, main},
		{0, 3, main},
	};
	for (const Case& c : cases) {
		env.detail = c.detail;
		// The arguments are x, y, maxRadius 40, decay 5, colour and quality. The life is set by
		// hand so update() plays no part.
		CircleRipple ripple(100, 100, 40, 5, 0xff0000, c.quality);
		ripple.life = 0.25f;
		EXPECT_EQ(ringsOf(ripple), c.expected) << "detail " << c.detail << " quality " << c.quality;
	}
}

TEST_F(Effects, RippleGrowsAsItFades)
{
	// Detail 1 keeps the single main ring. Radius is maxRadius times (1 - life), truncated: 70 *
	// 0.5 = 35 and 70 * 0.75 = 52.5 gives 52. Alpha is 200 * life.
	env.detail = 1;
	const struct {
		float life;
		int radius, alpha;
	} cases[] = {{1.0f, 0, 200}, {0.5f, 35, 100}, {0.25f, 52, 50}};
	for (const auto& c : cases) {
		CircleRipple ripple(0, 0, 70, 5, 0, 3);
		ripple.life = c.life;
		EXPECT_EQ(ringsOf(ripple), (Rings{{c.radius, c.alpha}})) << "life " << c.life;
	}
}

TEST_F(Effects, LightBurstLinesByDetailAndQuality)
{
	// The burst is reused for every row. Only quality and life change, and rayLines takes the
	// centre explicitly as (100, 200).
	LightBurst burst(0, 0, 100, 4, 0xffffff, 1, 3);
	QLO_Point end = QLO_MakePoint(40, -20);
	struct Case {
		int detail, quality;
		int lines;
	} cases[] = {{2, 3, 9}, {2, 2, 5}, {2, 1, 1}, {2, 7, 1}, {1, 3, 1}, {0, 2, 1}};
	for (const Case& c : cases) {
		env.detail = c.detail;
		burst.quality = c.quality;
		burst.life = 0.5f;
		LightBurst::Line lines[LightBurst::MaxLinesPerRay];
		// At life 0.5 the ray end (40, -20) is half grown, so from (100, 200) it reaches (120,
		// 190). Detail 2 gives 9 lines at quality 3 and 5 at quality 2; every other row gives 1.
		int n = burst.rayLines(end, 100, 200, lines);
		ASSERT_EQ(n, c.lines) << "detail " << c.detail << " quality " << c.quality;
		// Every line ends at the ray's half-grown end.
		for (int i = 0; i < n; ++i) {
			EXPECT_EQ(lines[i].x2, 120);
			EXPECT_EQ(lines[i].y2, 190);
			// The first line is the full-strength ray at alpha 100. The extra lines are fainter
			// copies at 25.
			EXPECT_EQ(lines[i].alpha, i == 0 ? 100 : 25);
		}
		EXPECT_EQ(lines[0].x1, 100);
		EXPECT_EQ(lines[0].y1, 200);
		if (n == 9) {
			// Diagonal starts first, then the straight ones.
			EXPECT_EQ(lines[1].x1, 101);
			EXPECT_EQ(lines[1].y1, 201);
			EXPECT_EQ(lines[5].x1, 101);
			EXPECT_EQ(lines[5].y1, 200);
		}
	}
}

TEST_F(Effects, LightBurstRaysSpreadOverASquare)
{
	// With the seed fixed, the 200 random ray ends can be checked each time against the square of
	// half-side maxRadius 100.
	std::srand(5);
	LightBurst burst(0, 0, 100, 4, 0xffffff, 200, 3);
	ASSERT_EQ(burst.rays.size(), 200u);
	for (const QLO_Point& p : burst.rays) {
		EXPECT_LE(std::abs((int)p.x), 100);
		EXPECT_LE(std::abs((int)p.y), 100);
	}
	LightBurst none(0, 0, 100, 4, 0xffffff, 0, 3);
	EXPECT_TRUE(none.rays.empty());
	// A burst without rays draws nothing.
	SDL_FillRect(screen, nullptr, 0);
	none.life = 0.5f;
	none.draw(0);
	// Samples every seventh pixel of the 800 x 480 screen rather than all of them.
	for (int y = 0; y < 480; y += 7)
		for (int x = 0; x < 800; x += 7)
			ASSERT_EQ(QLO_GetPixel(screen, (Sint16)x, (Sint16)y), 0u);
}

TEST_F(Effects, LifeRunsOutThenTheEffectIsSpent)
{
	struct Case {
		float decay;
		int frames;
		bool alive;
	} cases[] = {{2.0f, 24, true}, {2.0f, 27, false}, {0.0f, 10000, true}, {1.0f, 48, true}, {1.0f, 52, false}};
	for (const Case& c : cases) {
		CircleRipple ripple(0, 0, 10, c.decay, 0, 1);
		bool alive = true;
		// Stops at the first false from update(), so a spent effect is not updated further.
		for (int i = 0; i < c.frames && alive; ++i)
			alive = ripple.update(0.02f);
		EXPECT_EQ(alive, c.alive) << "decay " << c.decay << " after " << c.frames << " frames";
	}
}

TEST_F(Effects, DrawnAtTheWrapAroundImageInTheView)
{
	// The camera at 2800 in a 3000-wide world sees x 100 through the wrap: 3000 - 2800 + 100 =
	// 300.
	setWorld(3000, 2000);
	env.detail = 1;
	env.camX[0] = 2800;
	env.camY[0] = 0;
	Uint32 white = SDL_MapRGB(screen->format, 255, 255, 255);
	CircleRipple ripple(100, 200, 40, 1, white, 1);
	ripple.life = 0.5f; // radius 20
	SDL_FillRect(screen, nullptr, 0);
	ripple.draw(0);
	// The world's x 100 lies at screen x 300 from a camera at 2800.
	EXPECT_NE(QLO_GetPixel(screen, 320, 200), 0u);
	EXPECT_NE(QLO_GetPixel(screen, 280, 200), 0u);
	EXPECT_EQ(QLO_GetPixel(screen, 300, 200), 0u);
	// A spent effect draws nothing.
	SDL_FillRect(screen, nullptr, 0);
	ripple.life = 0;
	ripple.draw(0);
	EXPECT_EQ(QLO_GetPixel(screen, 300, 180), 0u);
}

TEST_F(Effects, SmallWorldsPlaceEffectsAsTheirObjects)
{
	// Where a view draws an object at the effect's point is where the effect goes.
	struct Case {
		int width, height, camX, camY;
		float x, y;
		int a, b;
	} const cases[] = {
		{1000, 1000, 0, 0, 100, 200, 100, 200},
		{1000, 1000, 0, 0, 990, 200, -10, 200},
		{600, 500, 300, 0, 100, 450, 400, 450},
		{3000, 2000, 2800, 0, 100, 200, 300, 200},
	};
	env.detail = 1;
	for (const Case& c : cases) {
		SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
		setWorld(c.width, c.height);
		env.camX[0] = c.camX;
		env.camY[0] = c.camY;
		int ox, oy;
		// getViewPos gives where a view would draw an object at this point. Both effects must
		// report the same spot through screenPosition.
		getViewPos(c.x, c.y, env.views[0].x, env.views[0].y, 0, ox, oy);
		const CircleRipple ripple(c.x, c.y, 40, 1, 0, 1);
		const LightBurst burst(c.x, c.y, 40, 1, 0, 3, 1);
		for (const GraphicalEffect* effect : {(const GraphicalEffect*)&ripple, (const GraphicalEffect*)&burst}) {
			int a = 0, b = 0;
			ASSERT_TRUE(effect->screenPosition(0, a, b));
			EXPECT_EQ(a, c.a);
			EXPECT_EQ(b, c.b);
			EXPECT_EQ(a, ox);
			EXPECT_EQ(b, oy);
		}
	}
	// And the ripple is drawn there: around (100, 200), not a world away.
	setWorld(1000, 1000);
	env.camX[0] = env.camY[0] = 0;
	CircleRipple ripple(100, 200, 40, 1, SDL_MapRGB(screen->format, 255, 255, 255), 1);
	ripple.life = 0.5f; // radius 20
	SDL_FillRect(screen, nullptr, 0);
	ripple.draw(0);
	EXPECT_NE(QLO_GetPixel(screen, 120, 200), 0u);
	EXPECT_NE(QLO_GetPixel(screen, 80, 200), 0u);
}
