/*
 * Tests how a background object draws its picture on the dummy screen. Unrotated, the picture is
 * blitted with its top-left corner at the truncated drawing position. Given an angle, it is turned
 * first. Without a picture, nothing is drawn. The fixture builds a 4x2 two-colour surface in the
 * screen's own masks, so read pixels compare directly with mapped colours.
 */
#include "battle/BGObject.h"
#include "media/draw/Quillo.h"
#include "media/core/Video.h"

#include "support/DummyScreen.h"

#include <gtest/gtest.h>

namespace {

class Background : public DummyScreenTest {
protected:
	void SetUp() override
	{
		DummyScreenTest::SetUp();
		// A 4x2 picture: its left half red, its right half green.
		picture = SDL_CreateRGBSurface(
			SDL_SWSURFACE, 4, 2, 32, screen->format->Rmask, screen->format->Gmask, screen->format->Bmask, 0);
		ASSERT_NE(picture, nullptr);
		SDL_Rect left = {0, 0, 2, 2}, right = {2, 0, 2, 2};
		SDL_FillRect(picture, &left, red());
		SDL_FillRect(picture, &right, green());
		SDL_FillRect(screen, nullptr, 0);
	}
	void TearDown() override { SDL_FreeSurface(picture); }

	static Uint32 red() { return SDL_MapRGB(screen->format, 255, 0, 0); }
	static Uint32 green() { return SDL_MapRGB(screen->format, 0, 255, 0); }
	static Uint32 at(int x, int y) { return QLO_GetPixel(screen, (Sint16)x, (Sint16)y); }

	SDL_Surface* picture = nullptr;
};

} // namespace

TEST_F(Background, UnrotatedPictureIsBlittedWithItsCornerAtThePosition)
{
	BGObject planet(picture, 500, 600, 30, -40, 0);
	// 10.7 and 20.2 land at (10, 20); the fractions are dropped, as dest confirms.
	planet.draw(10.7f, 20.2f);
	EXPECT_EQ(at(10, 20), red());
	EXPECT_EQ(at(13, 21), green());
	// Columns 14 and 9 lie just outside the picture's four columns 10 to 13, so they stay black.
	EXPECT_EQ(at(14, 20), 0u);
	EXPECT_EQ(at(9, 20), 0u);
	EXPECT_EQ(planet.dest.x, 10);
	EXPECT_EQ(planet.dest.y, 20);
	// Drawing never moves it, whatever velocity it holds.
	planet.draw(100, 100);
	EXPECT_FLOAT_EQ(planet.x, 500);
	EXPECT_FLOAT_EQ(planet.y, 600);
	EXPECT_EQ(planet.anim, nullptr);
}

TEST_F(Background, RotatedPictureIsTurnedFirst)
{
	BGObject planet(picture, 0, 0, 0, 0, 180);
	planet.draw(50, 50);
	// Turned half round, the green half comes first.
	EXPECT_EQ(at(50, 50), green());
	EXPECT_EQ(at(53, 51), red());
}

TEST_F(Background, NothingToDrawWithoutPicture)
{
	BGObject empty(nullptr, 0, 0, 0, 0, 0);
	empty.draw(0, 0);
	// Both draw overloads must cope with a null picture.
	empty.draw();
	EXPECT_EQ(at(0, 0), 0u);
}
