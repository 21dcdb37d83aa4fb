// The scene passes: cameras and placement on the wrapping world, the tiled
// background, the star pluses of detail 0, fighters hidden by stealth,
// finished animations, junk without a picture, and the split-screen lines.
#include "battle/Views.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/Junk.h"
#include "battle/Pixy.h"
#include "media/draw/ImageTables.h"

#include "support/SceneFixture.h"

namespace {

// A fighter that records where it was drawn and whether as the focus.
class DrawnFighter : public FightingObject {
public:
	// One entry per draw call: the screen position passed and whether the fighter was drawn as its
	// view's focus.
	struct Call {
		int x, y;
		bool focus;
	};
	std::vector<Call> calls;
	bool stealthy = false;

	// Records the call instead of drawing, so tests check positions without reading pixels.
	void draw(int x, int y, SDL_Rect, bool isFocus) override { calls.push_back({x, y, isFocus}); }
	bool isStealthyToSight() override { return stealthy; }
	bool damage(int, bool) override { return false; }
	void saveToXML(TiXmlElement*) override {}
};

// Owns the fighters it adds, while env.fighters holds only their raw pointers; TearDown takes them
// out of that list before the base teardown, and the unique_ptrs free them later, when the fixture
// is destroyed.
class Views : public SceneTest {
protected:
	DrawnFighter* addDrawn(float x, float y)
	{
		drawn.emplace_back(new DrawnFighter());
		DrawnFighter* f = drawn.back().get();
		f->x = x;
		f->y = y;
		env.fighters->add(f);
		return f;
	}
	void TearDown() override
	{
		for (auto& f : drawn)
			env.fighters->remove(f.get());
		SceneTest::TearDown();
	}
	std::vector<std::unique_ptr<DrawnFighter>> drawn;
};

} // namespace

// By view count: 2 adds the vertical line at x 400, 3 and 4 add the horizontal one too, and only 3
// fills the fourth quarter and puts the logo in it.
TEST_F(Views, SplitScreenLinesAndTheEmptyQuarter)
{
	const Uint32 white = 0xFFFFFF, filler = rgb(8, 8, 21);
	// A 20 x 10 logo centred on (600, 360) spans x 590 to 609, so x 589 is just left of it and
	// shows the filler.
	SDL_Surface* logo = SDL_CreateRGBSurface(SDL_SWSURFACE, 20, 10, 32, 0xFF0000, 0xFF00, 0xFF, 0);
	SDL_FillRect(logo, nullptr, rgb(200, 0, 0));
	struct Case {
		int views;
		bool vertical, horizontal, filled;
	} cases[] = {{1, false, false, false}, {2, true, false, false}, {3, true, true, true}, {4, true, true, false}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.views);
		SDL_FillRect(screen, nullptr, 0);
		drawSplitScreen(c.views, logo);
		EXPECT_EQ(at(400, 100) == white, c.vertical);
		EXPECT_EQ(at(400, 479) == white, c.vertical);
		EXPECT_EQ(at(100, 240) == white, c.horizontal);
		EXPECT_EQ(at(700, 300) == filler, c.filled);
		EXPECT_EQ(at(600, 360) == rgb(200, 0, 0), c.filled) << "the logo centred on (600, 360)";
		EXPECT_EQ(at(589, 360) == filler, c.filled);
		// (100, 100) lies inside the first view and stays black in every case.
		EXPECT_EQ(at(100, 100), 0u);
	}
	SDL_FillRect(screen, nullptr, 0);
	drawSplitScreen(3, nullptr);
	EXPECT_EQ(at(600, 360), filler) << "without a logo the quarter is only filled";
	SDL_FreeSurface(logo);
}

// Two views, the first focus at (2990, 1000.7) and the second at x 100; each camera sits half a
// view, 200 across and 240 down, up and to the left of its focus.
TEST_F(Views, CamerasFollowTheFocusAndTheWrapBringsNeighboursClose)
{
	setViews(2, 2990, 1000.7f);
	focus(1)->x = 100;
	DrawnFighter* near = addDrawn(10, 1000);
	drawBGWallsJunkPlanets(nullptr, 2, env.camX, env.camY, env.views, env.playerShips);
	EXPECT_EQ(env.camX[0], 2990 - 200);
	// 1000.7 - 240 comes out as 760, with the fraction dropped.
	EXPECT_EQ(env.camY[0], 1000 - 240);
	// A focus near the world's left edge gives a negative camera, -100.
	EXPECT_EQ(env.camX[1], 100 - 200);
	drawShips(2, env.camX, env.camY, env.views);
	ASSERT_EQ(near->calls.size(), 2u);
	// In view 0 the fighter at x 10 lies 20 px past the focus at 2990 across the edge, so it is
	// drawn at the view's centre, 200, plus 20.
	EXPECT_EQ(near->calls[0].x, 200 + 20) << "20 px right of the focus across the edge";
	EXPECT_EQ(near->calls[0].y, 240);
	// View 1 starts at x 400 with its camera at -100: 10 - (-100) = 110, and 400 + 110 = 510.
	EXPECT_EQ(near->calls[1].x, 400 + 200 - 90);
	EXPECT_FALSE(near->calls[0].focus);
}

// A 1000 x 1000 world with the single focus at (400, 240) puts the camera at the origin, so world
// and screen coordinates match.
TEST_F(Views, SmallWorldsDrawThingsWhereTheyAre)
{
	setWorld(1000, 1000);
	setViews(1, 400, 240);
	DrawnFighter* f = addDrawn(100, 100);
	// Camera at the origin: (100, 100) lies in plain view.
	drawBGWallsJunkPlanets(nullptr, 1, env.camX, env.camY, env.views, env.playerShips);
	ASSERT_EQ(env.camX[0], 0);
	drawShips(1, env.camX, env.camY, env.views);
	ASSERT_EQ(f->calls.size(), 1u);
	EXPECT_EQ(f->calls[0].x, 100);
	EXPECT_EQ(f->calls[0].y, 100);
	// Across the edge it still comes to the near side.
	f->calls.clear();
	f->x = 990;
	drawShips(1, env.camX, env.camY, env.views);
	// 990 is 10 px left of 0 across the edge of the 1000-wide world, so it is drawn at -10 rather
	// than at 990.
	EXPECT_EQ(f->calls[0].x, -10);
}

// hidden and seen share one place, so only the stealth flag tells them apart; the player's own
// stealthy ship is still drawn, as the focus, at the view's centre x 400.
TEST_F(Views, StealthyFightersAreHiddenButNotTheFocus)
{
	setViews(1);
	DrawnFighter* hidden = addDrawn(1100, 1000);
	hidden->stealthy = true;
	DrawnFighter* seen = addDrawn(1100, 1000);
	DrawnFighter* me = addDrawn(1000, 1000);
	me->stealthy = true;
	env.playerShips[0] = me;
	placeCameras();
	drawShips(1, env.camX, env.camY, env.views);
	EXPECT_TRUE(hidden->calls.empty());
	ASSERT_EQ(seen->calls.size(), 1u);
	ASSERT_EQ(me->calls.size(), 1u);
	EXPECT_TRUE(me->calls[0].focus);
	EXPECT_EQ(me->calls[0].x, 400);
}

// Each tile pixel carries its own column in red and its row in green, so every screen pixel shows
// which tile pixel landed there.
TEST_F(Views, ScrollTilesFromTheWorldOriginAlsoAtNegativeCameras)
{
	// 64 x 32 tiles whose red is the column and green the row.
	SDL_Surface* tile = SDL_CreateRGBSurface(SDL_SWSURFACE, 64, 32, 32, 0xFF0000, 0xFF00, 0xFF, 0);
	for (int y = 0; y < 32; ++y)
		for (int x = 0; x < 64; ++x)
			setTestPixel(tile, x, y, rgb(Uint8(x), Uint8(y), 1));
	struct Case {
		int camX, camY;
	} cases[] = {{0, 0}, {-10, -7}, {-64, -32}, {100, 50}, {-130, 33}};
	SDL_Rect view = {400, 240, 400, 240};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.camX << ", " << c.camY);
		SDL_FillRect(screen, nullptr, 0);
		drawScroll(tile, c.camX, c.camY, view);
		for (int sx : {0, 5, 63, 200, 399})
			for (int sy : {0, 31, 100, 239}) {
				// The double modulo maps negative sums into the tile: camX -10 with sx 5 gives -5,
				// and then 59.
				int wx = ((c.camX + sx) % 64 + 64) % 64, wy = ((c.camY + sy) % 32 + 32) % 32;
				ASSERT_EQ(at(view.x + sx, view.y + sy), rgb(Uint8(wx), Uint8(wy), 1)) << sx << ", " << sy;
			}
		// (399, 300) lies left of the view, which starts at x 400, and (500, 239) lies above it,
		// since it starts at y 240.
		EXPECT_EQ(at(399, 300), 0u) << "nothing outside the view";
		EXPECT_EQ(at(500, 239), 0u);
	}
	SDL_FreeSurface(tile);
}

// At detail 0 a particle is drawn as a plus of five pixels: its centre and one pixel each way.
TEST_F(Views, DetailZeroDrawsEveryParticleAsAPlus)
{
	setViews(1, 400, 240);
	env.detail = 0;
	addPixy(env.pixies, 100, 50, 0, 0, 0xFFFFFF, -1, true);
	// The second particle lies at x 2999, outside this view.
	addPixy(env.pixies, 2999, 50, 0, 0, 0x00FF00, -1, true);
	// Each particle's colour is jittered from the one asked for.
	const Uint32 white = (*env.pixies)[0]->color;
	drawBGWallsJunkPlanets(nullptr, 1, env.camX, env.camY, env.views, env.playerShips);
	for (auto [x, y] : {std::pair{100, 50}, {99, 50}, {101, 50}, {100, 49}, {100, 51}})
		EXPECT_EQ(at(x, y), white);
	EXPECT_EQ(at(101, 51), 0u);
	EXPECT_EQ(at(102, 50), 0u);
	EXPECT_EQ(at(0, 50), 0u) << "the world's far edge is not in this view";
	// Five inked pixels in all, so only the first particle's plus is drawn.
	EXPECT_EQ(inkIn(0, 0, 799, 479), 5);
}

// drawAnimations takes out the animation with loops 0 and keeps the one with -1.
TEST_F(Views, FinishedAnimationsLeaveTheList)
{
	setViews(2);
	placeCameras();
	ASSERT_GT(animationNumFrames[0], 0);
	AnimationXYT* done = new AnimationXYT(animation[0], animationNumFrames[0], 1000, 1000, 1);
	done->loops = 0;
	AnimationXYT* running = new AnimationXYT(animation[0], animationNumFrames[0], 1000, 1000, -1);
	env.animations->add(done);
	env.animations->add(running);
	drawAnimations(2, env.views);
	ASSERT_EQ(env.animations->size(), 1);
	EXPECT_EQ((*env.animations)[0], running);
}

TEST_F(Views, JunkWithoutAPictureIsSkipped)
{
	setViews(1);
	// The junk is built with a null picture.
	Junk* blank = new Junk(1000, 1000, 1, 0, 0, 1, 10, 5, nullptr, 0);
	env.junk->add(blank);
	drawBGWallsJunkPlanets(nullptr, 1, env.camX, env.camY, env.views, env.playerShips);
	EXPECT_EQ(inkIn(0, 0, 799, 479), 0);
	env.junk->remove(blank);
	// Taken out of env.junk before it is deleted, so the list holds no freed pointer.
	delete blank;
}

TEST_F(Views, RectAndIsTheOverlap)
{
	// out starts with values that must be overwritten; a spans x 0 to 9 and b x 9 to 18, so they
	// share only column 9, and rows 5 to 9.
	SDL_Rect a = {0, 0, 10, 10}, b = {9, 5, 10, 10}, c = {10, 0, 5, 5}, out = {1, 2, 3, 4};
	EXPECT_TRUE(RectAND(&a, &b, &out));
	EXPECT_EQ(out.x, 9);
	EXPECT_EQ(out.w, 1);
	EXPECT_EQ(out.h, 5);
	// c starts at x 10, where a ends, so the overlap has width 0 and RectAND returns false.
	EXPECT_FALSE(RectAND(&a, &c, &out)) << "touching edges do not overlap";
	EXPECT_EQ(out.w, 0);
	// A null rectangle also gives false and a width of 0.
	EXPECT_FALSE(RectAND(&a, nullptr, &out));
	EXPECT_EQ(out.w, 0);
}
