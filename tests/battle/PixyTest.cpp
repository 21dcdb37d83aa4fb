/*
 * Tests the particle pass and particle drawing on a dummy screen. It covers the lifetime and
 * colour jitter that addPixy gives a new particle, and how compPixys fades, moves and removes
 * particles, old distress points and spent effects as the clock advances. It also checks where
 * drawPixys puts a particle's wrapped image in a view. The fixture starts each test with fresh
 * particle and effect lists, the clock at 10000 and detail 2. Tests add particles through add or
 * addPixy and step them with run, which sets env.dt and env.clock before every pass.
 */
#include "battle/DistressPoint.h"
#include "battle/Environment.h"
#include "battle/Pixy.h"
#include "media/draw/CircleRipple.h"
#include "media/draw/Quillo.h"
#include "media/core/Helpers.h"
#include "media/core/Video.h"

#include "support/BattleStateFixture.h"
#include "support/DummyScreen.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Particles on the dummy screen with a fresh particle and effect list.
class Particles : public BattleStateTest {
protected:
	void SetUp() override
	{
		// The dummy screen is checked before the battle state is built, so a missing display fails
		// with SDL's own error text.
		ASSERT_TRUE(display.ok()) << SDL_GetError();
		BattleStateTest::SetUp();
		env.pixies = new PixyList();
		env.effects = new List<GraphicalEffect*>();
		// A clock well above zero makes the birth time of 10000 that every new particle is
		// expected to carry.
		env.clock = 10000;
		env.dt = 0;
		env.detail = 2;
	}
	void TearDown() override
	{
		env.pixies->free();
		env.effects->free();
		env.distressPoints->free();
		BattleStateTest::TearDown();
	}

	// Places a still particle at the origin and returns the last list entry, which is the one just
	// added.
	Pixy& add(int lifetime, Uint32 color = 0xffffff, bool noJitter = true)
	{
		addPixy(env.pixies, 0, 0, 0, 0, color, lifetime, noJitter);
		return *(*env.pixies)[env.pixies->size() - 1];
	}
	// Runs the pass `frames` times at a fixed frame time.
	void run(int frames, int frameMs)
	{
		for (int i = 0; i < frames; ++i) {
			// A frameMs of 0 gives a pass with no time in it, the case
			// AFrameWithoutTimeShortensTheLifetime relies on.
			env.dt = frameMs / 1000.0f;
			env.clock += frameMs;
			compPixys();
		}
	}
	// Colours go through the screen's pixel format, so expected values match what SDL maps and
	// unpacks.
	static Uint32 rgb(Uint8 r, Uint8 g, Uint8 b) { return SDL_MapRGB(screen->format, r, g, b); }
	static void channels(Uint32 c, Uint8& r, Uint8& g, Uint8& b) { SDL_GetRGB(c, screen->format, &r, &g, &b); }

	DummyScreen display;
};

} // namespace

TEST_F(Particles, LifetimesOfNewParticles)
{
	struct Case {
		int given;
		int lifetime;
		bool immortal;
	} cases[] = {{0, 2500, false}, {-5, 1000, true}, {-1, 1000, true}, {1, 1, false}, {700, 700, false}};
	for (const Case& c : cases) {
		Pixy& p = add(c.given);
		EXPECT_EQ(p.lifetime, c.lifetime) << "given " << c.given;
		EXPECT_EQ(p.immortal, c.immortal) << "given " << c.given;
		EXPECT_EQ(p.birth, 10000);
		EXPECT_EQ(p.alpha, 255);
	}
}

TEST_F(Particles, ColourJitterIsClampedPerChannel)
{
	struct Case {
		Uint8 channel;
		int lo, hi;
	} cases[] = {{240, 190, 255}, {10, 0, 59}, {128, 78, 177}};
	for (const Case& c : cases) {
		// Reseeding gives each case the same draws, and reachedEdge proves that the bounds are
		// really reached.
		std::srand(1234);
		bool reachedEdge = false;
		for (int i = 0; i < 300; ++i) {
			Uint8 r, g, b;
			channels(add(1000, rgb(c.channel, c.channel, c.channel)).color, r, g, b);
			for (Uint8 v : {r, g, b}) {
				EXPECT_GE(v, c.lo) << "from " << (int)c.channel;
				EXPECT_LE(v, c.hi) << "from " << (int)c.channel;
				reachedEdge |= v == c.lo || v == c.hi;
			}
		}
		EXPECT_TRUE(reachedEdge) << "from " << (int)c.channel;
	}
}

TEST_F(Particles, ChannelsDrawTheirJitterBlueFirst)
{
	std::srand(99);
	// These are the same three draws the particle makes, in its order: blue, then green, then red.
	int db = std::rand() % 100 - 50;
	int dg = std::rand() % 100 - 50;
	int dr = std::rand() % 100 - 50;
	std::srand(99);
	Uint8 r, g, b;
	// noJitter is true here, yet the colour still moves by the drawn offsets, so that flag leaves
	// colour jitter alone.
	channels(add(0, rgb(100, 110, 120)).color, r, g, b);
	EXPECT_EQ(r, 100 + dr);
	EXPECT_EQ(g, 110 + dg);
	EXPECT_EQ(b, 120 + db);
}

TEST_F(Particles, ZeroAlphaColourGivesAnOpaqueParticle)
{
	// Black has no alpha bits set; the particle is opaque all the same.
	EXPECT_EQ(add(0, 0).alpha, 255);
}

TEST_F(Particles, FadeOverTheLifetimeAtAFixedFrameTime)
{
	Pixy* p = &add(0);
	run(1, 20);
	// Alpha falls linearly with age over the lifetime. After 20 ms of 2500 ms it has lost about
	// 2.04.
	EXPECT_NEAR(p->alpha, 255 - 255 * 20 / 2500.0f, 0.01f);
	// 2500 ms in 20 ms frames: gone after at most one frame more.
	int frames = 1;
	// The 200-frame guard ends the loop even if the particle never goes. 2500 / 20 gives the 125
	// frames expected.
	while (env.pixies->size() > 0 && frames < 200) {
		run(1, 20);
		++frames;
	}
	EXPECT_EQ(env.pixies->size(), 0);
	EXPECT_GE(frames, 125);
	EXPECT_LE(frames, 126);
}

TEST_F(Particles, ImmortalParticlesNeverFade)
{
	Pixy& p = add(-5);
	// 500 frames of 40 ms is 20 s, far past the 1000 ms lifetime an immortal particle reports.
	run(500, 40);
	ASSERT_EQ(env.pixies->size(), 1);
	EXPECT_EQ(p.alpha, 255);
	EXPECT_EQ(p.lifetime, 1000);
}

TEST_F(Particles, AFrameWithoutTimeShortensTheLifetime)
{
	// Each timeless frame takes 1 from the lifetime: 3 becomes 2, and two more frames bring it to
	// 0.
	Pixy& p = add(3);
	run(1, 0);
	EXPECT_EQ(p.alpha, 255);
	EXPECT_EQ(p.lifetime, 2);
	run(2, 0);
	EXPECT_EQ(p.lifetime, 0);
	// Worn down to nothing, it goes on the next frame instead of lingering.
	run(1, 0);
	EXPECT_EQ(env.pixies->size(), 0);
}

TEST_F(Particles, MotionAndJitter)
{
	// Both particles are immortal with the same start and velocity; only the second one jitters.
	addPixy(env.pixies, 10, 20, 100, -50, 0xffffff, -1, true);
	addPixy(env.pixies, 10, 20, 100, -50, 0xffffff, -1, false);
	run(1, 100);
	Pixy& still = *(*env.pixies)[0];
	Pixy& jittered = *(*env.pixies)[1];
	// In 0.1 s the still particle moves by its velocity: 10 + 100 * 0.1 = 20 and 20 - 50 * 0.1 =
	// 15.
	EXPECT_FLOAT_EQ(still.x, 20);
	EXPECT_FLOAT_EQ(still.y, 15);
	EXPECT_NEAR(jittered.vx, 100, 1.0f);
	EXPECT_NEAR(jittered.vy, -50, 1.0f);
	EXPECT_NEAR(jittered.x, 20, 0.1f);
}

TEST_F(Particles, DustStaysInTheWorldThroughALongBattle)
{
	// The battle's dust: 50 immortal jittering specks with one drift, on a
	// 3000 x 2000 world, stepped for ten minutes of 20 ms frames.
	std::srand(12);
	// The two speeds and the angle, up to a full turn in radians, are drawn once and shared by
	// every speck.
	float s1 = randf(0.05f, 0.4f), s2 = randf(0.05f, 0.4f), a = randf(0, 6.2831855f);
	for (int i = 0; i < 50; ++i)
		addPixy(env.pixies, (float)(std::rand() % 3000), (float)(std::rand() % 2000), std::cos(a) * s1,
			std::sin(a) * s2, 0x444444, -1, false);
	int crossings = 0;
	for (int second = 0; second < 600; ++second) {
		std::vector<float> before;
		for (int i = 0; i < 50; ++i)
			before.push_back((*env.pixies)[i]->x);
		run(50, 20);
		ASSERT_EQ(env.pixies->size(), 50);
		for (int i = 0; i < 50; ++i) {
			const Pixy& p = *(*env.pixies)[i];
			ASSERT_GE(p.x, 0) << "after " << second + 1 << " s";
			ASSERT_LE(p.x, 3000) << "after " << second + 1 << " s";
			ASSERT_GE(p.y, 0) << "after " << second + 1 << " s";
			ASSERT_LE(p.y, 2000) << "after " << second + 1 << " s";
			// A jump of more than half the world's width in one second is far beyond the drift, so
			// it counts as a wrap across an edge.
			crossings += std::fabs(p.x - before[i]) > 1500;
		}
	}
	// The specks did wander across the edges, and came back in.
	EXPECT_GT(crossings, 10);
}

TEST_F(Particles, PassRetiresDistressPointsAndSpentEffects)
{
	struct Case {
		int age;
		bool kept;
	} cases[] = {{0, true}, {20000, true}, {20001, false}, {50000, false}};
	for (const Case& c : cases) {
		DistressPoint* d = new DistressPoint();
		d->time = (int)env.clock - c.age;
		env.distressPoints->add(d);
	}
	// The first ripple decays by 2 per second; the second, with no decay, is never spent.
	env.effects->add(new CircleRipple(0, 0, 40, 2.0f, 0, 1));
	env.effects->add(new CircleRipple(0, 0, 40, 0.0f, 0, 1));
	// The pass removes old distress points even with dt still 0.
	compPixys();
	ASSERT_EQ(env.distressPoints->size(), 2);
	EXPECT_EQ((*env.distressPoints)[0]->time, (int)env.clock);
	// decay 2 per second: spent after half a second of frames.
	run(24, 20);
	EXPECT_EQ(env.effects->size(), 2);
	run(3, 20);
	EXPECT_EQ(env.effects->size(), 1);
	run(1000, 20);
	EXPECT_EQ(env.effects->size(), 1);
}

TEST_F(Particles, DrawnAtTheirWrapAroundImage)
{
	setWorld(3000, 2000);
	// The camera spans world x 2700..3000, so the particle at x 10 wraps to screen x 3000 - 2700 +
	// 10 = 310.
	env.camX[0] = 3000 - 300;
	env.camY[0] = 0;
	SDL_FillRect(screen, nullptr, 0);
	addPixy(env.pixies, 10, 100, 0, 0, rgb(200, 200, 200), -1, true);
	Uint32 drawn = (*env.pixies)[0]->color;
	// Detail 1 lights the centre and its edge neighbours but not the diagonal. Detail 2 lights a 3
	// x 3 block and nothing two pixels away.
	struct Case {
		int detail;
		int dx, dy;
		bool lit;
	} cases[] = {{1, 0, 0, true}, {1, 1, 0, true}, {1, 0, -1, true}, {1, 1, 1, false}, {2, 0, 0, true}, {2, 1, 1, true},
		{2, -1, 0, true}, {2, 2, 0, false}};
	for (const Case& c : cases) {
		SDL_FillRect(screen, nullptr, 0);
		env.detail = c.detail;
		drawPixys(1, env.pixies, env.camX, env.camY, env.views);
		Uint32 at = QLO_GetPixel(screen, (Sint16)(310 + c.dx), (Sint16)(100 + c.dy));
		EXPECT_EQ(at != 0, c.lit) << "detail " << c.detail << " offset " << c.dx << "," << c.dy;
		// Only the detail 1 centre is compared with the particle's colour.
		if (c.detail == 1 && c.lit) {
			EXPECT_EQ(at, drawn);
		}
	}
	// A particle off every view draws nothing.
	SDL_FillRect(screen, nullptr, 0);
	(*env.pixies)[0]->x = 1500;
	// World x 1500 lies outside the camera's span and its wrap, so screen x 310 stays black.
	drawPixys(1, env.pixies, env.camX, env.camY, env.views);
	EXPECT_EQ(QLO_GetPixel(screen, 310, 100), 0u);
}
