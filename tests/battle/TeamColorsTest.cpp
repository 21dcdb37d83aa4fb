/*
 * Checks teamColor against env.gameMode and the team number, the 17-colour detail cycle's next and
 * previous steps, and swapScreenColor on small surfaces with and without per-pixel alpha. The
 * fixture maps expected colours through RGB_getFormat and sets the mode back to MODE_FREE_FOR_ALL
 * after each test.
 */
#include "battle/Environment.h"
#include "battle/TeamColors.h"
#include "media/core/Video.h"

#include "support/DummyScreen.h"

#include <gtest/gtest.h>

namespace {

class TeamColors : public DummyScreenTest {
protected:
	void TearDown() override { env.gameMode = MODE_FREE_FOR_ALL; }

	static Uint32 rgb(Uint8 r, Uint8 g, Uint8 b) { return SDL_MapRGB(RGB_getFormat(), r, g, b); }
};

struct TeamCase {
	int gameMode;
	int team;
	Uint8 r, g, b;
};

SDL_Color color(Uint8 r, Uint8 g, Uint8 b, Uint8 unused = 0)
{
	SDL_Color c = {r, g, b, unused};
	return c;
}

} // namespace

TEST_F(TeamColors, TeamColorByGameMode)
{
	// Team 0 is grey in modes 2 and 1 but red in mode 0. Teams 17, -1, -7 and 1000 all give the
	// same colour (128, 64, 0).
	const TeamCase cases[] = {
		{2, 0, 192, 192, 192},
		{1, 0, 192, 192, 192},
		{0, 0, 255, 0, 0},
		{2, 1, 255, 0, 0},
		{0, 1, 255, 0, 0},
		{2, 2, 0, 0, 255},
		{2, 4, 128, 0, 160},
		{2, 12, 255, 255, 255},
		{2, 13, 160, 176, 192},
		{2, 16, 139, 0, 0},
		{2, 17, 128, 64, 0},
		{2, -1, 128, 64, 0},
		{0, -7, 128, 64, 0},
		{2, 1000, 128, 64, 0},
	};
	for (const TeamCase& c : cases) {
		env.gameMode = c.gameMode;
		EXPECT_EQ(teamColor(c.team), rgb(c.r, c.g, c.b)) << "mode " << c.gameMode << " team " << c.team;
	}
}

TEST_F(TeamColors, DetailColourCycle)
{
	const SDL_Color cycle[] = {redColor, blueColor, greenColor, purpleColor, yellowColor, cyanColor, orangeColor,
		pinkColor, darkGreenColor, tanColor, tealColor, whiteColor, grayColor, darkYellowColor, periwinkleColor,
		darkRedColor, brownColor};
	const int n = sizeof(cycle) / sizeof(cycle[0]);
	ASSERT_EQ(n, 17);
	for (int i = 0; i < n; ++i) {
		// The indices wrap: after entry 16 comes entry 0, and before entry 0, (0 + 17 - 1) % 17 =
		// 16 gives brownColor.
		EXPECT_TRUE(getNextDetailColor(cycle[i]) == cycle[(i + 1) % n]) << "after " << i;
		EXPECT_TRUE(getPrevDetailColor(cycle[i]) == cycle[(i + n - 1) % n]) << "before " << i;
	}
	// Colours outside the cycle, and the fourth byte ignored.
	EXPECT_TRUE(getNextDetailColor(color(1, 2, 3)) == redColor);
	EXPECT_TRUE(getPrevDetailColor(color(1, 2, 3)) == brownColor);
	// The fourth byte 99 is ignored, so (0, 0, 255) is still matched as the entry before green.
	EXPECT_TRUE(getNextDetailColor(color(0, 0, 255, 99)) == greenColor);
	EXPECT_TRUE(color(10, 20, 30, 0) == color(10, 20, 30, 255));
	EXPECT_FALSE(color(10, 20, 30) == color(10, 20, 31));
}

TEST_F(TeamColors, SwapScreenColorOnASmallPicture)
{
	EXPECT_EQ(swapScreenColor(nullptr, 0, 0), nullptr);

	// The screen's masks make the picture's pixel values equal to what rgb() returns, so the raw
	// values in pixels can be written directly.
	SDL_Surface* picture = SDL_CreateRGBSurface(
		SDL_SWSURFACE, 3, 2, 32, screen->format->Rmask, screen->format->Gmask, screen->format->Bmask, 0);
	ASSERT_NE(picture, nullptr);
	const Uint32 magenta = rgb(255, 0, 255);
	// (255, 0, 254) differs from magenta in one channel only, showing that only exact matches are
	// swapped.
	const Uint32 pixels[6] = {magenta, rgb(1, 2, 3), magenta, rgb(0, 0, 0), rgb(255, 0, 254), magenta};
	Uint32* p = (Uint32*)picture->pixels;
	// pitch is in bytes and can be wider than three pixels, so rows are indexed in 32-bit words
	// per row, with no alpha mask.
	const int pitch = picture->pitch / 4;
	for (int i = 0; i < 6; ++i)
		p[(i / 3) * pitch + i % 3] = pixels[i];

	struct Case {
		Uint32 from;
		Uint8 r, g, b;
	} cases[] = {{magenta, 0, 155, 150}, {rgb(7, 7, 7), 255, 0, 0}};
	for (const Case& c : cases) {
		SDL_Surface* result = swapScreenColor(picture, c.from, rgb(c.r, c.g, c.b));
		ASSERT_NE(result, nullptr);
		// A new surface comes back each time and is freed at the end of each case.
		ASSERT_NE(result, picture);
		ASSERT_EQ(result->w, 3);
		ASSERT_EQ(result->h, 2);
		for (int i = 0; i < 6; ++i) {
			int x = i % 3, y = i / 3;
			Uint32 raw = ((Uint32*)((Uint8*)result->pixels + y * result->pitch))[x];
			Uint8 r, g, b;
			SDL_GetRGB(raw, result->format, &r, &g, &b);
			Uint8 er, eg, eb;
			if (pixels[i] == c.from) {
				er = c.r, eg = c.g, eb = c.b;
			} else {
				SDL_GetRGB(pixels[i], picture->format, &er, &eg, &eb);
			}
			EXPECT_EQ(r, er) << "pixel " << i;
			EXPECT_EQ(g, eg) << "pixel " << i;
			EXPECT_EQ(b, eb) << "pixel " << i;
		}
		SDL_FreeSurface(result);
	}
	// The source picture is left as it was.
	EXPECT_EQ(p[0], magenta);
	SDL_FreeSurface(picture);
}

TEST_F(TeamColors, SwapScreenColorOnAPictureWithAlpha)
{
	// A display-format picture with per-pixel alpha, as the ship pictures are
	// loaded: the colours to swap come in the screen's format, which has no alpha.
	SDL_Surface* made = SDL_CreateRGBSurface(SDL_SWSURFACE, 3, 1, 32, 0xff, 0xff00, 0xff0000, 0xff000000);
	ASSERT_NE(made, nullptr);
	SDL_Surface* picture = SDL_DisplayFormatAlpha(made);
	SDL_FreeSurface(made);
	ASSERT_NE(picture, nullptr);
	ASSERT_NE(picture->format->Amask, 0u);
	Uint32* p = (Uint32*)picture->pixels;
	p[0] = SDL_MapRGBA(picture->format, 255, 0, 255, 255);
	// The same magenta at alpha 90 is expected to stay as it is, while the opaque one at p[0] is
	// swapped and keeps alpha 255.
	p[1] = SDL_MapRGBA(picture->format, 255, 0, 255, 90);
	p[2] = SDL_MapRGBA(picture->format, 10, 20, 30, 255);

	SDL_Surface* result = swapScreenColor(picture, rgb(255, 0, 255), rgb(0, 155, 150));
	ASSERT_NE(result, nullptr);
	const struct {
		Uint8 r, g, b, a;
	} expected[] = {{0, 155, 150, 255}, {255, 0, 255, 90}, {10, 20, 30, 255}};
	for (int i = 0; i < 3; ++i) {
		Uint8 r, g, b, a;
		SDL_GetRGBA(((Uint32*)result->pixels)[i], result->format, &r, &g, &b, &a);
		EXPECT_EQ(r, expected[i].r) << "pixel " << i;
		EXPECT_EQ(g, expected[i].g) << "pixel " << i;
		EXPECT_EQ(b, expected[i].b) << "pixel " << i;
		EXPECT_EQ(a, expected[i].a) << "pixel " << i;
	}
	SDL_FreeSurface(result);
	SDL_FreeSurface(picture);
}
