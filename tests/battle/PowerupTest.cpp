// The power-up base: a free power-up's drift, wrap, ripples and drawing.
#include "battle/Powerup.h"

#include <cmath>

#include "media/draw/ImageTables.h"
#include "PowerupFixture.h"

TEST_F(PowerupTest, ConstructionDefaults)
{
	// The arguments are x, y, vx and vy. Mass 100 and radius 20 come from the base, and that
	// radius is the power-up's share of the 23 px reach in the pick-up pass.
	PDefense p(10, 20, 30, 40);
	EXPECT_EQ(p.kind, KIND_POWERUP);
	EXPECT_FLOAT_EQ(p.x, 10);
	EXPECT_FLOAT_EQ(p.y, 20);
	EXPECT_FLOAT_EQ(p.vx, 30);
	EXPECT_FLOAT_EQ(p.vy, 40);
	EXPECT_FLOAT_EQ(p.mass, 100);
	EXPECT_FLOAT_EQ(p.radius, 20);
	EXPECT_TRUE(p.radarHighlight);
	EXPECT_FALSE(p.held);
	EXPECT_EQ(p.lastRipple, 0);
	EXPECT_TRUE(p.damage(1000, true)) << "takes no damage";
}

TEST_F(PowerupTest, EveryKindHasItsPictureAndColour)
{
	const struct {
		PowerupKindId id;
		Uint8 r, g, b;
	} kinds[] = {{PU_POWER, 255, 0, 0}, {PU_DEFENSE, 128, 0, 160}, {PU_SPEED, 255, 128, 0}, {PU_RANGE, 255, 128, 255},
		{PU_ENERGY, 0, 255, 0}, {PU_SHIELD, 0, 0, 255}, {PU_STEALTH, 64, 128, 255}, {PU_DASH, 255, 255, 255},
		{PU_LAUNCH, 192, 192, 192}, {PU_CREDITS, 255, 255, 0}};
	for (const auto& k : kinds) {
		// newPowerup returns a new object of the class for the id, owned here by the unique_ptr.
		// Its imageIndex is the id and its picture is the table entry for that id.
		std::unique_ptr<Powerup> p(newPowerup(k.id, 0, 0, 0, 0));
		EXPECT_EQ(p->imageIndex, k.id);
		EXPECT_EQ(p->picture, powerupImage[k.id]) << k.id;
		EXPECT_NE(p->picture, nullptr) << k.id;
		EXPECT_EQ(p->color, rgb(k.r, k.g, k.b)) << k.id;
	}
	std::unique_ptr<Powerup> dash(newPowerup(PU_DASH, 0, 0, 0, 0)), launch(newPowerup(PU_LAUNCH, 0, 0, 0, 0));
	EXPECT_NE(dynamic_cast<PDash*>(dash.get()), nullptr);
	EXPECT_NE(dynamic_cast<PLaunch*>(launch.get()), nullptr);
	// A launch kind made by default sits at the origin, at rest.
	PLaunch still;
	EXPECT_FLOAT_EQ(still.x, 0);
	EXPECT_FLOAT_EQ(still.vy, 0);
	EXPECT_EQ(still.imageIndex, PU_LAUNCH);
}

TEST_F(PowerupTest, ADropComesToRestAfterHalfASecond)
{
	PDefense* p = drop<PDefense>(100, 100, 150, 0);
	int frames = 0;
	// The frame cap only ends the loop if vx never reaches exactly 0.
	while (p->vx != 0 && frames < 100) {
		p->compFree();
		++frames;
	}
	EXPECT_EQ(frames, 25) << "150 px/s less 6 px/s a frame";
	// The move comes before the slow-down: 0.02 x (150 + 144 + ... + 6).
	EXPECT_NEAR(p->x - 100, 39, 1e-3);
	EXPECT_FLOAT_EQ(p->vy, 0);

	// The slow-down keeps the direction.
	PDefense* slanted = drop<PDefense>(100, 100, 30, -40);
	// The speed is 50 along (0.6, -0.8), and the 6 px/s cut is shared between the axes in that
	// proportion.
	slanted->compFree();
	EXPECT_NEAR(slanted->vx, 30 - 0.6f * 6, 1e-4);
	EXPECT_NEAR(slanted->vy, -40 + 0.8f * 6, 1e-4);
}

TEST_F(PowerupTest, AFreePowerupWrapsIntoTheWorld)
{
	// World 3000 x 2000, one frame of 0.02 s.
	const struct {
		const char* what;
		float x, y, vx, vy;
		float wantX, wantY;
	} cases[] = {
		{"beyond the right edge", 3005, 10, 0, 0, 5, 10},
		{"at x = width it stays", 3000, 10, 0, 0, 3000, 10},
		{"and moves on across the edge", 3000, 10, 50, 0, 1, 10},
		{"beyond the bottom edge", 10, 2001, 0, 0, 10, 1},
		{"before both edges", -3, -4, 0, 0, 2997, 1996},
		{"moving out at the top", 10, 0.5f, 0, -50, 10, 1999.5f},
	};
	for (const auto& c : cases) {
		PDefense* p = drop<PDefense>(c.x, c.y, c.vx, c.vy);
		// One compFree moves by the velocity times 0.02 s and then wraps. A coordinate equal to
		// the width or height stays, one past it loses the width, and one below 0 gains it. So
		// 3000 moving at 50 px/s reaches 3001 and becomes 1.
		p->compFree();
		EXPECT_FLOAT_EQ(p->x, c.wantX) << c.what;
		EXPECT_FLOAT_EQ(p->y, c.wantY) << c.what;
	}
}

TEST_F(PowerupTest, AFreePowerupRipplesEveryTwoSeconds)
{
	env.clock = 1500;
	PSpeed* p = drop<PSpeed>(50, 60);
	p->compFree();
	EXPECT_TRUE(ripples().empty()) << "not before 2000 ms of the battle clock";

	// lastRipple starts at 0, so the first ripple needs more than 2000 ms on the clock. The ripple
	// records the clock as a whole number, 2000 here.
	env.clock = 2000.5;
	p->compFree();
	ASSERT_EQ(ripples().size(), 1u) << "the first step past 2000 ms";
	CircleRipple* r = ripples()[0];
	EXPECT_FLOAT_EQ(r->x, 50);
	EXPECT_FLOAT_EQ(r->y, 60);
	EXPECT_FLOAT_EQ(r->maxRadius, 300);
	EXPECT_FLOAT_EQ(r->decay, 0.7f);
	// The ripple takes the kind's own colour, here the speed kind's.
	EXPECT_EQ(r->colour, rgb(255, 128, 0));
	EXPECT_EQ(r->quality, 3);
	EXPECT_EQ(p->lastRipple, 2000);

	// Exactly 2000 ms after the last ripple is not enough; 4001 is.
	env.clock = 4000;
	p->compFree();
	EXPECT_EQ(ripples().size(), 1u);
	env.clock = 4001;
	p->compFree();
	EXPECT_EQ(ripples().size(), 2u);
	EXPECT_EQ(p->lastRipple, 4001);
}

TEST_F(PowerupTest, AHeldPowerupNeitherDriftsNorIsDrawnFree)
{
	env.clock = 5000;
	PDefense* p = drop<PDefense>(300, 200, 100, 0);
	p->held = true;
	// At clock 5000, long past the ripple interval, a held power-up still neither moves nor
	// ripples, and drawFree paints nothing.
	p->compFree();
	p->drawFree(0);
	EXPECT_FLOAT_EQ(p->x, 300);
	EXPECT_FLOAT_EQ(p->vx, 100);
	EXPECT_TRUE(ripples().empty());
	EXPECT_FALSE(lit(300, 200));
}

TEST_F(PowerupTest, AFreePowerupIsDrawnCentredInEveryView)
{
	// Two views side by side; the second one's camera looks across the
	// world's right edge.
	env.views[0] = {0, 0, 400, 480};
	env.views[1] = {400, 0, 400, 480};
	env.camX[0] = 0;
	env.camY[0] = 0;
	// Camera 2900 puts the world's x 50.7 at 150.7 in view 1, reached across the edge, and that
	// view starts at screen x 400. Fractions are dropped, which gives 550 and 100.
	env.camX[1] = 2900;
	env.camY[1] = 0;
	PRange* p = drop<PRange>(50.7f, 100.9f);
	const struct {
		int view;
		int x, y;
	} expected[] = {{0, 50, 100}, {1, 400 + 150, 100}};
	for (const auto& e : expected) {
		SDL_FillRect(screen, nullptr, 0);
		setClip(env.views[e.view]);
		p->drawFree(e.view);
		restoreClip();
		// The 6 x 6 picture with its magenta border covers x - 3 .. x + 2.
		SDL_Color corner = colourAt(e.x - 3, e.y - 3), far = colourAt(e.x + 2, e.y + 2);
		EXPECT_EQ(corner.r, 255) << e.view;
		EXPECT_EQ(corner.b, 255) << e.view;
		EXPECT_EQ(far.r, 255) << e.view;
		EXPECT_FALSE(lit(e.x - 4, e.y - 4)) << e.view;
		EXPECT_FALSE(lit(e.x + 3, e.y + 3)) << e.view;
	}
}
