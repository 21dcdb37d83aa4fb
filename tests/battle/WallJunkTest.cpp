/*
 * Checks that walls and junk draw from pictures taken from the image store and that a wall gives
 * its picture back when deleted. It also checks that both move by their velocity times env.dt and
 * wrap at the world's edges, and that damage returns true only for the hit that takes positive hit
 * points to zero or below. The fixture adds two screen helpers: the pixel at a point and a colour
 * in the screen's format.
 */
#include "battle/Junk.h"
#include "battle/Wall.h"
#include "media/core/Video.h"
#include "media/draw/ImageHandler.h"
#include "media/draw/Quillo.h"

#include "BattleBodies.h"
#include "support/TempDir.h"
#include "support/TestPictures.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

class WallsAndJunk : public BattleWorld {
protected:
	Uint32 at(int x, int y) { return QLO_GetPixel(screen, (Sint16)x, (Sint16)y); }
	Uint32 rgb(Uint8 r, Uint8 g, Uint8 b) { return SDL_MapRGB(screen->format, r, g, b); }
};

} // namespace

TEST_F(WallsAndJunk, DrawnFromTheirPictures)
{
	TempDir dir(true);
	// Left half red, right half blue.
	std::vector<Uint8> pixels;
	for (int y = 0; y < 20; ++y)
		for (int x = 0; x < 40; ++x)
			for (Uint8 v : {Uint8(x < 20 ? 255 : 0), Uint8(0), Uint8(x < 20 ? 0 : 255), Uint8(255)})
				pixels.push_back(v);
	ASSERT_TRUE(writeTestPng("pics/plate.png", 40, 20, pixels));
	// The source rectangle {20, 0, 20, 20} picks the blue right half of the 40 x 20 picture, so
	// only blue is drawn, and the pixel 21 px right of the wall's left edge stays empty.
	Wall* w = new Wall(500, 500, 0, 0, 1e10f, 20, 10, 20, 20, "plate.png", SDL_Rect{20, 0, 20, 20}, 0, 0, 5);
	ASSERT_NE(w->picture, nullptr);
	EXPECT_EQ(w->picPath, "pics/plate.png");
	SDL_FillRect(screen, nullptr, 0);
	w->draw(100, 50);
	EXPECT_EQ(w->dstRect.x, 100);
	EXPECT_EQ(w->dstRect.y, 50);
	EXPECT_EQ(at(105, 55), rgb(0, 0, 255));
	EXPECT_EQ(at(121, 55), 0u);
	delete w;
	// The wall gave its picture back.
	EXPECT_FALSE(images.done("pics/plate.png", 1));

	SDL_Surface* picture = images.load("pics/plate.png");
	Junk piece(0, 0, 7, 0, 0, 1, 10, 1, picture, 0);
	EXPECT_EQ(piece.id, 7);
	// Junk draws the whole picture: red in the left half and blue 35 px in.
	piece.draw(200, 100);
	EXPECT_EQ(at(205, 105), rgb(255, 0, 0));
	EXPECT_EQ(at(235, 105), rgb(0, 0, 255));
	images.done("pics/plate.png");

	// Without a picture nothing is drawn.
	Wall* bare = wall(0, 0, 10);
	SDL_FillRect(screen, nullptr, 0);
	bare->draw(300, 300);
	EXPECT_EQ(at(305, 305), 0u);
}

TEST_F(WallsAndJunk, DriftAndWrap)
{
	env.dt = 0.5f;
	// With dt 0.5 the wall moves 20 px on each axis: x 10 - 20 wraps to 2990 and y 1990 + 20 wraps
	// to 10; the junk makes the mirror move.
	Wall* w = wall(10, 1990, 20);
	w->vx = -40;
	w->vy = 40;
	EXPECT_TRUE(w->comp());
	EXPECT_FLOAT_EQ(w->x, 2990);
	EXPECT_FLOAT_EQ(w->y, 10);
	Junk* j = junk(2990, 10, 40, -40);
	EXPECT_FALSE(j->comp());
	EXPECT_FLOAT_EQ(j->x, 10);
	EXPECT_FLOAT_EQ(j->y, 1990);
	EXPECT_EQ(w->kind, KIND_WALL);
	EXPECT_TRUE(w->immovable);
	EXPECT_FLOAT_EQ(w->dropChance, 2);
	EXPECT_EQ(j->kind, KIND_JUNK);
	EXPECT_FLOAT_EQ(j->dropChance, 10);
}

TEST_F(WallsAndJunk, DamageReportsTheHitThatDestroys)
{
	struct Case {
		int hp, amount;
		bool destroys;
	} cases[] = {{10, 5, false}, {10, 10, true}, {10, 15, true}, {0, 5, false}, {-3, 1, false}};
	for (const Case& c : cases) {
		Wall* w = wall(100, 100, 10, c.hp);
		Junk* j = junk(100, 100, 0, 0, 10, 1, c.hp);
		EXPECT_EQ(w->damage(c.amount, false), c.destroys) << c.hp << " - " << c.amount;
		EXPECT_EQ(j->damage(c.amount, false), c.destroys) << c.hp << " - " << c.amount;
		EXPECT_EQ(w->hp, c.hp - c.amount);
		EXPECT_EQ(j->getHP(), c.hp - c.amount);
	}
}
