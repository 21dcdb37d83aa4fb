/*
 * Checks laser beams fired into a ProjectileWorld. Making and adding a beam scans the fighters at
 * once, so a hit, a push and a burst are visible as soon as beam() returns. After that, the beam's
 * vx and vy hold the vector from its start to its end rather than a speed. Later passes of
 * stepProjectiles move the start forward while the end stays put, sweep junk and walls, and drop
 * the beam once it is spent. LaserDrawing reuses the same shooter, draws beams into clipped views
 * of the dummy screen and checks single pixels.
 */
#include <cmath>

#include "battle/Environment.h"
#include "media/core/Video.h"
#include "media/draw/LightBurst.h"
#include "media/draw/Quillo.h"
#include "weapons/LaserProjectiles.h"
#include "weapons/ProjectileWorld.h"

namespace {

// Beams of 30 damage from a team-1 shooter at (500, 1000); the fighters'
// radius is 20. The argon beam's picture is 54 px wide (radius 27).
class Lasers : public ProjectileWorld {
protected:
	// Every test starts with the team-1 shooter in play; beam() passes it as owner, which is why
	// it is never hit and is the one credited as killer.
	void SetUp() override
	{
		ProjectileWorld::SetUp();
		shooter = fighter(1, 500, 1000);
	}
	// Fired as a weapon fires it: speed x direction, range 1200 at 3000 px/s (life 0.4 s).
	template <class P>
	P* beam(float x, float y, float heading, float speed = 3000)
	{
		// Degrees to radians, at 57.295779 degrees per radian: heading 90 gives a = pi/2, so a
		// speed of 3000 becomes the vector (0, 3000).
		const double a = heading / 57.295779;
		// The velocity passed here does not shape the beam: the reach test shows vx and vy come
		// out reach long along the heading for any speed, even a negative one.
		P* p = new P(x, y, (float)(speed * std::cos(a)), (float)(speed * std::sin(a)), heading, shooter, nullptr, 30,
			1200, 3000);
		env.projectiles->add(p);
		return p;
	}
	ArgonLaserProj* argon(float heading = 0) { return beam<ArgonLaserProj>(520, 1000, heading); }
	// Takes the fighters made so far, the shooter aside, out of play.
	void clearField()
	{
		// Each table case calls this first so fighters left from earlier cases are not scanned;
		// re-adding the shooter keeps the owner in the list, so the never-the-owner checks still
		// test something.
		env.fighters->clear();
		env.fighters->add(shooter);
	}
	// Length of the start-to-end vector, which is the full reach or the distance to whatever ended
	// the beam.
	float length(LaserProj* p) { return std::sqrt(p->vx * p->vx + p->vy * p->vy); }

	TestFighter* shooter = nullptr;
};

} // namespace

TEST_F(Lasers, TheScanHitsTheNearestFighterAcrossTheLineWithinReach)
{
	// Every beam starts at (520, 1000) heading 0, against radius-20 fighters. The reach counts the
	// centre's distance, so argon hits at 1199 but not at 1201, though the edge would be in reach.
	// A fighter 19 px off the line is inside the radius and one 21 px off is outside. The fighter
	// at 220 lies behind the start.
	struct Case {
		const char* what;
		ProjectileKindId kind;
		float x, y; // the fighter, or the first of two with x2
		float x2;
		bool hit;
		float ends; // beam x length
	} const cases[] = {
		{"argon at 1199", PROJ_ARGON_LASER, 520 + 1199, 1000, 0, true, 1199},
		{"argon at 1201", PROJ_ARGON_LASER, 520 + 1201, 1000, 0, false, 1200},
		{"pulse at 799", PROJ_PULSE_LASER, 520 + 799, 1000, 0, true, 799},
		{"pulse at 801", PROJ_PULSE_LASER, 520 + 801, 1000, 0, false, 800},
		{"touching the line", PROJ_ARGON_LASER, 900, 1019, 0, true, 380},
		{"clear of the line", PROJ_ARGON_LASER, 900, 1021, 0, false, 1200},
		{"the nearer of two", PROJ_ARGON_LASER, 1100, 1000, 820, true, 300},
		{"behind the shooter", PROJ_ARGON_LASER, 220, 1000, 0, false, 1200},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		clearField();
		TestFighter* far = fighter(2, c.x, c.y);
		TestFighter* near = c.x2 ? fighter(2, c.x2, c.y) : nullptr;
		LaserProj* p = c.kind == PROJ_ARGON_LASER ? (LaserProj*)beam<ArgonLaserProj>(520, 1000, 0)
												  : (LaserProj*)beam<PulseLaserProj>(520, 1000, 0);
		// With two fighters, the near one at 820 (300 px on) is the one hit, and the far one must
		// be left untouched.
		TestFighter* hit = near ? near : far;
		EXPECT_EQ(hit->damageTaken, c.hit ? 30 : 0);
		EXPECT_EQ(hit->killer, c.hit ? shooter : nullptr);
		if (near) {
			EXPECT_EQ(far->hits, 0);
		}
		// A hit shortens the beam to the victim's centre; a miss leaves the full 1200 or 800 of
		// reach.
		EXPECT_FLOAT_EQ(p->vx, c.ends);
		EXPECT_FLOAT_EQ(p->vy, c.hit ? c.y - 1000 : 0) << "ends at the fighter's centre";
		// hitState becomes 1 only after a hit; the drawing tests show that such a beam draws no
		// line.
		EXPECT_EQ(p->hitState, c.hit ? 1 : 0);
		EXPECT_EQ(shooter->hits, 0) << "never the owner";
	}
}

TEST_F(Lasers, OnlyFightersWithin75DegreesOfTheHeadingCount)
{
	// bearing places the fighter around (1000, 1000) at the given distance. At 100 px, 74 and 76
	// degrees leave it about 96 and 97 px off the line, both within radius 100, so only the
	// 75-degree cone tells them apart. At 500 px, 3 degrees is about 26 px off, beyond radius 20,
	// while 2 degrees is about 17 px off.
	struct Case {
		float heading, bearing, distance, radius;
		bool hit;
	} const cases[] = {
		{0, 74, 100, 100, true}, {0, 76, 100, 100, false}, // touches the line, outside the cone
		{179, -179, 500, 20, true}, // 2 degrees off across the half turn
		{-179, 179, 500, 20, true}, {90, 90, 500, 20, true}, // a vertical beam
		{-90, -90, 500, 20, true}, {270, -90, 500, 20, true}, {90, 93, 500, 20, false}, // 26 px off a vertical beam
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << "heading " << c.heading << ", bearing " << c.bearing);
		clearField();
		const double b = c.bearing / 57.295779;
		TestFighter* f = fighter(2, (float)(1000 + c.distance * std::cos(b)), (float)(1000 + c.distance * std::sin(b)));
		f->radius = c.radius;
		ArgonLaserProj* p = beam<ArgonLaserProj>(1000, 1000, c.heading);
		EXPECT_EQ(f->hits, c.hit ? 1 : 0);
		// Headings come back normalised to -180..180, so the case given 270 must read -90.
		EXPECT_GE(p->heading, -180);
		EXPECT_LE(p->heading, 180);
	}
}

TEST_F(Lasers, ABeamIsReachLongAlongItsHeadingHoweverFastItsOwnerFlies)
{
	// Speeds of 5000, 20 and even -400 px/s all give a beam exactly 1200 long, so the reach does
	// not scale with the speed passed in.
	for (float speed : {3000.0f, 5000.0f, 20.0f, -400.0f}) {
		for (float heading : {0.0f, 30.0f, 200.0f}) {
			ArgonLaserProj* p = beam<ArgonLaserProj>(520, 1000, heading, speed);
			EXPECT_NEAR(length(p), 1200, 1e-3) << speed << " px/s at " << heading;
			// getAngle's result is taken in radians, and heading 200 is expected back as -160.
			EXPECT_NEAR(getAngle(p->vx, p->vy) * 57.29578f, heading > 180 ? heading - 360 : heading, 1e-3);
		}
		EXPECT_NEAR(length(beam<PulseLaserProj>(520, 1000, 0, speed)), 800, 1e-3);
	}
}

TEST_F(Lasers, ATeamMateEndsTheBeamAndIsLeftAlone)
{
	// The mate at 900 is 380 px past the start at 520 and stands between the beam and the foe at
	// 1100.
	TestFighter* mate = fighter(1, 900, 1000);
	TestFighter* foe = fighter(2, 1100, 1000);
	ArgonLaserProj* p = argon();
	EXPECT_FLOAT_EQ(p->vx, 380);
	EXPECT_EQ(mate->hits, 0);
	EXPECT_EQ(mate->vx, 0);
	EXPECT_EQ(foe->hits, 0);
	// Being blocked by a mate makes no explosion animation and no burst, unlike a hit.
	EXPECT_EQ(env.animations->size(), 0);
	EXPECT_EQ(env.effects->size(), 0);
	EXPECT_EQ(p->hitState, 0) << "still drawn";
}

TEST_F(Lasers, AHitAcrossTheWorldsEdgeEndsAndPushesThroughIt)
{
	// The numbers imply a world 3000 wide, so from 2950 the fighter at 100 lies 150 px on through
	// the right edge.
	shooter->x = 2930;
	TestFighter* f = fighter(2, 100, 1000);
	ArgonLaserProj* p = beam<ArgonLaserProj>(2950, 1000, 0);
	EXPECT_EQ(f->hits, 1);
	EXPECT_FLOAT_EQ(p->vx, 150);
	EXPECT_GT(f->vx, 0) << "away from the shooter, across the edge";
	EXPECT_NEAR(f->vy, 0, 1e-5);
	ASSERT_EQ(env.effects->size(), 1);
	// The burst keeps the unwrapped end, 2950 + 150 = 3100, rather than wrapping it to 100.
	EXPECT_EQ((*env.effects)[0]->x, 3100) << "the burst at the beam's end";
}

TEST_F(Lasers, AHitPushesAwayFromTheOwnerAndBurstsWhite)
{
	TestFighter* f = fighter(2, 900, 1000);
	f->mass = 3;
	f->vy = 10;
	argon();
	// ((3 - 1) x 0 + 2 x 1) / (1 + 3) along the line, the speed across kept.
	EXPECT_FLOAT_EQ(f->vx, 0.5f);
	EXPECT_FLOAT_EQ(f->vy, 10);
	ASSERT_EQ(env.effects->size(), 1);
	LightBurst* burst = dynamic_cast<LightBurst*>((*env.effects)[0]);
	ASSERT_NE(burst, nullptr);
	EXPECT_EQ(burst->colour, 0xffffffu) << "the kind's colour comes after the scan";
	EXPECT_EQ(burst->x, 900);
	EXPECT_EQ(sounds, 0);

	TestFighter* anvil = fighter(2, 1000, 1100);
	anvil->invulnerable = true;
	anvil->immovable = true;
	// Heading 90 points down the y axis, so this beam runs from (1000, 900) straight through the
	// anvil 200 px below.
	ArgonLaserProj* p = beam<ArgonLaserProj>(1000, 900, 90);
	EXPECT_EQ(anvil->hits, 0);
	EXPECT_EQ(anvil->vy, 0);
	EXPECT_FLOAT_EQ(p->life, 0.4f) << "an invulnerable fighter does not end a beam";
}

TEST_F(Lasers, TheScanKeepsTheFightersWalk)
{
	for (int i = 0; i < 4; ++i)
		fighter(2, 900 + 100 * i, 1000);
	// There are five fighters counting the shooter; firing at the second must not move the list's
	// walk cursor, so all five are still visited.
	int visited = 0;
	env.fighters->reset();
	while (env.fighters->ready()) {
		env.fighters->iterate();
		if (++visited == 2)
			argon();
	}
	EXPECT_EQ(visited, 5);
}

TEST_F(Lasers, TheSweepHitsJunkInEveryFrameOfTheOverlap)
{
	TestObject* rock = junk(700, 1000);
	TestObject* plate = wall(800, 1000);
	ArgonLaserProj* p = argon();
	// The start moves 50 px a frame after the first: 520, 520, 570, 620, 670, 720, ...
	const int hitsAfter[] = {0, 0, 0, 1, 2, 2, 2};
	// Each pass is one frame; the rock is hit once in each of the fourth and fifth frames while
	// the start overlaps it, and not again afterwards.
	for (int frame = 0; frame < 7; ++frame) {
		stepProjectiles();
		EXPECT_EQ(rock->hits, hitsAfter[frame]) << "frame " << frame + 1;
	}
	// Two sweep hits of 30 each.
	EXPECT_EQ(rock->damageTaken, 60);
	EXPECT_GT(rock->vx, 0);
	ASSERT_EQ(env.effects->size(), 2);
	for (int i = 0; i < 2; ++i) {
		LightBurst* burst = dynamic_cast<LightBurst*>((*env.effects)[i]);
		ASSERT_NE(burst, nullptr);
		EXPECT_EQ(burst->colour, SDL_MapRGB(RGB_getFormat(), 153, 68, 68));
		// 1720 is the start at 520 plus the 1200 reach: bursts sit at the fixed end, not at the
		// rock.
		EXPECT_EQ(burst->x, 1720) << "at the beam's end";
	}
	EXPECT_FLOAT_EQ(p->x + p->vx, 1720) << "the end stays";
	EXPECT_EQ(plate->hits, 0) << "passes destructible walls";

	// An indestructible wall at 1200 ends it when its start arrives, at 1170 in frame 14.
	TestObject* armour = wall(1200, 1000, 100, true);
	// Counting resumes from the seven passes already made; the cap of 20 stops the loop if the
	// beam never leaves.
	int frames = 7;
	while (env.projectiles->size() > 0 && frames < 20) {
		stepProjectiles();
		++frames;
	}
	EXPECT_EQ(frames, 14);
	EXPECT_EQ(armour->hits, 0);
}

TEST_F(Lasers, ASpentBeamLeavesBeforeItsStartPassesItsEnd)
{
	struct Case {
		// Without a fighter the beam is 1200 long and loses 50 px a pass. With a fighter it starts
		// only as long as the distance to that fighter's centre, so a 40 px beam is gone after its
		// first pass.
		float fighterX; // 0: none
		int frames; // in the list for this many passes
	} const cases[] = {
		{0, 24}, // 1200 px: the first frame, then 23 steps to 50 px left
		{650, 3}, // 130 px: 130, 80, 30
		{560, 1}, // 40 px
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << "fighter at " << c.fighterX);
		clearField();
		if (c.fighterX)
			fighter(2, c.fighterX, 1000);
		// A range of 30000 at 3000 px/s gives a 10 s life, so only the shrinking length can take
		// this beam off the list.
		LaserProj* p = new ArgonLaserProj(520, 1000, 3000, 0, 0, shooter, nullptr, 30, 30000, 3000);
		env.projectiles->add(p);
		int frames = 0;
		while (env.projectiles->size() > 0 && frames < 100) {
			EXPECT_GT(p->vx, 0) << "frame " << frames;
			stepProjectiles();
			++frames;
		}
		// The extra pass is the one in which the beam is removed.
		EXPECT_EQ(frames, c.frames + 1);
	}
}

namespace {

// Beams from (100, 100) drawn into the views of the 800 x 480 dummy screen,
// clipped to each as the battle's drawing clips them.
class LaserDrawing : public Lasers {
protected:
	void SetUp() override
	{
		Lasers::SetUp();
		// The screen starts black, so any non-zero pixel was drawn by the beam.
		SDL_FillRect(screen, nullptr, 0);
	}
	void TearDown() override
	{
		// SDL_FillRect respects the clip rectangle, so it is reset here; otherwise a view left
		// from one test would limit the next test's clearing.
		SDL_SetClipRect(screen, nullptr);
		Lasers::TearDown();
	}
	void draw(LaserProj* p, int view = 0)
	{
		// Clipping before drawing keeps pixels outside the view black, as in battle.
		SDL_SetClipRect(screen, &env.views[view]);
		p->draw(env.camX[view], env.camY[view], env.width, env.height, env.views[view], view);
	}
	SDL_Color at(int x, int y)
	{
		SDL_Color c = {0, 0, 0, 0};
		// Reads the raw pixel and splits it into 8-bit channels through the screen's format.
		SDL_GetRGB(QLO_GetPixel(screen, Sint16(x), Sint16(y)), screen->format, &c.r, &c.g, &c.b);
		return c;
	}
	bool lit(int x, int y) { return QLO_GetPixel(screen, Sint16(x), Sint16(y)) != 0; }
	void expectBeamColour(int x, int y)
	{
		// 153, 68, 68 is the argon beam's colour; the sweep test expects the same colour for its
		// bursts.
		const SDL_Color c = at(x, y);
		EXPECT_EQ(c.r, 153) << x << ", " << y;
		EXPECT_EQ(c.g, 68);
		EXPECT_EQ(c.b, 68);
	}
};

} // namespace

TEST_F(LaserDrawing, ALineInTheBeamsColourWithASoftEdgeClippedToTheView)
{
	ArgonLaserProj* p = beam<ArgonLaserProj>(100, 100, 0);
	draw(p);
	// With the camera at the origin, the line runs from x 100 to the screen's last column, 799.
	expectBeamColour(300, 100);
	expectBeamColour(799, 100);
	// Rows 99 and 101 are dimmer than the centre row and row 102 is dark, so the soft edge is one
	// pixel wide.
	for (int y : {99, 101}) {
		const SDL_Color c = at(300, y);
		EXPECT_GT(c.r, 0) << "the blended copies one pixel aside";
		EXPECT_LT(c.r, 153);
	}
	EXPECT_FALSE(lit(300, 102));
	EXPECT_FALSE(lit(98, 100));
	EXPECT_TRUE(lit(100, 100));

	// In a quarter view whose camera looks at (50, 80) the line starts at (450, 260).
	SDL_FillRect(screen, nullptr, 0);
	// View 1 is the lower right quarter: its corner (400, 240) plus the start's offset from the
	// camera, (100 - 50, 100 - 80), puts the start at (450, 260).
	env.views[1] = {400, 240, 400, 240};
	env.camX[1] = 50;
	env.camY[1] = 80;
	draw(p, 1);
	expectBeamColour(450, 260);
	expectBeamColour(799, 260);
	EXPECT_FALSE(lit(448, 260));
	// 399 lies just left of the view, outside the clip.
	EXPECT_FALSE(lit(399, 260));
}

TEST_F(LaserDrawing, TheStartIsTakenAtItsImageNearestTheCamera)
{
	// At 2990 with the camera at 0, the nearest image of the start is at -10, so the line enters
	// at the screen's left edge.
	ArgonLaserProj* p = beam<ArgonLaserProj>(2990, 100, 0);
	draw(p);
	expectBeamColour(0, 100);
	expectBeamColour(500, 100);

	SDL_FillRect(screen, nullptr, 0);
	ArgonLaserProj* q = beam<ArgonLaserProj>(10, 300, 0);
	// From a camera at 2900, the start at 10 is nearest as 3010, which is 110 px into the view;
	// taken at 10 itself it would lie far off screen.
	env.camX[0] = 2900;
	draw(q);
	EXPECT_FALSE(lit(105, 300));
	expectBeamColour(110, 300);
}

TEST_F(LaserDrawing, ABeamThatHitsNothingIsDrawnForItsWholeLifeShorteningFromItsStart)
{
	ArgonLaserProj* p = beam<ArgonLaserProj>(100, 100, 0);
	int frames = 0;
	while (env.projectiles->size() > 0) {
		stepProjectiles();
		if (env.projectiles->size() == 0)
			break;
		++frames;
		SDL_FillRect(screen, nullptr, 0);
		draw(p);
		// The start has moved 50 px in each frame after the first.
		const int start = 100 + 50 * (frames - 1);
		// Checks are made only while the start is on screen; 790 leaves room for start + 1.
		if (start < 790) {
			EXPECT_FALSE(lit(start - 2, 100)) << "frame " << frames;
			EXPECT_TRUE(lit(start + 1, 100)) << "frame " << frames;
			EXPECT_TRUE(lit(799, 100)) << "frame " << frames;
		}
	}
	EXPECT_EQ(frames, 20) << "a life of 0.4 s";
}

TEST_F(LaserDrawing, AHitAtConstructionShowsItsBurstAndNoLine)
{
	fighter(2, 400, 100);
	ArgonLaserProj* p = beam<ArgonLaserProj>(100, 100, 0);
	ASSERT_EQ(env.effects->size(), 1);
	EXPECT_EQ(dynamic_cast<LightBurst*>((*env.effects)[0])->colour, 0xffffffu);
	stepProjectiles();
	draw(p);
	// After one pass, a beam that hit at construction draws nothing, not even at its start.
	EXPECT_FALSE(lit(200, 100));
	EXPECT_FALSE(lit(100, 100));
}

TEST_F(LaserDrawing, ABeamAtATeamMateIsDrawnUpToIt)
{
	fighter(1, 400, 100);
	ArgonLaserProj* p = beam<ArgonLaserProj>(100, 100, 0);
	stepProjectiles();
	draw(p);
	// The beam ends at the mate's centre at 400, so 390 is lit and 402 stays dark.
	expectBeamColour(390, 100);
	EXPECT_FALSE(lit(402, 100));
}

TEST_F(LaserDrawing, OnASmallWorldTheBeamStartsWhereItsObjectsWouldBeDrawn)
{
	// A world smaller than the 800 x 480 screen; with the camera at the origin, the start at x 100
	// shows at 101 with nothing at 98.
	setWorld(1000, 1000);
	env.camX[0] = env.camY[0] = 0;
	ArgonLaserProj* p = beam<ArgonLaserProj>(100, 300, 0);
	draw(p);
	expectBeamColour(101, 300);
	expectBeamColour(500, 300);
	EXPECT_FALSE(lit(98, 300));
}
