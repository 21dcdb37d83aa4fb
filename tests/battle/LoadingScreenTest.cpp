#include "battle/LoadingScreen.h"
#include "media/draw/Quillo.h"
#include "media/core/Video.h"

#include "support/DummyScreen.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class Loading : public DummyScreenTest {
protected:
	static Uint32 rgb(Uint8 r, Uint8 g, Uint8 b) { return SDL_MapRGB(screen->format, r, g, b); }
	// Length of the run of `colour` on row y starting at x.
	static int runFrom(int x, int y, Uint32 colour)
	{
		int n = 0;
		while (x + n < screen->w && QLO_GetPixel(screen, (Sint16)(x + n), (Sint16)y) == colour)
			++n;
		return n;
	}
};

} // namespace

TEST_F(Loading, ProgressIsClamped)
{
	LoadingScreen loading;
	const float cases[][2] = {{150, 100}, {-3, 0}, {0, 0}, {100, 100}, {42.5f, 42.5f}, {100.01f, 100}};
	for (const auto& c : cases) {
		loading.setProgress(c[0]);
		EXPECT_FLOAT_EQ(loading.getProgress(), c[1]) << "set " << c[0];
	}
}

TEST_F(Loading, BarWidthFollowsProgress)
{
	LoadingScreen loading;
	loading.setScreen(screen);
	loading.setBGColor(rgb(17, 17, 85));
	const Uint32 red = rgb(255, 0, 0);
	const Uint32 black = rgb(0, 0, 0);
	// The bar starts at x 200 on the 800-wide screen; corners included.
	const struct {
		float progress;
		int width;
	} cases[] = {{0, 1}, {25, 101}, {50, 201}, {99.9f, 400}, {100, 401}, {250, 401}};
	for (const auto& c : cases) {
		loading.setProgress(c.progress);
		loading.draw();
		EXPECT_EQ(runFrom(200, 240, red), c.width) << "progress " << c.progress;
		EXPECT_EQ(loading.barRight(800) - 200 + 1, c.width);
	}
	// The black frame two pixels round the full bar, the background outside it.
	loading.setProgress(0);
	loading.draw();
	EXPECT_EQ(QLO_GetPixel(screen, 198, 218), black);
	EXPECT_EQ(QLO_GetPixel(screen, 602, 262), black);
	EXPECT_EQ(QLO_GetPixel(screen, 500, 240), black);
	EXPECT_EQ(QLO_GetPixel(screen, 197, 240), rgb(17, 17, 85));
	EXPECT_EQ(QLO_GetPixel(screen, 400, 263), rgb(17, 17, 85));
}

TEST_F(Loading, DrawsNothingWithoutSurfaceOrStyle)
{
	const Uint32 marker = rgb(1, 2, 3);
	SDL_FillRect(screen, nullptr, marker);
	LoadingScreen unset;
	unset.setProgress(50);
	unset.draw();
	LoadingScreen other;
	other.setScreen(screen);
	other.setStyle(0);
	other.draw();
	other.setStyle(2);
	other.draw();
	for (int x : {0, 200, 400, 799})
		EXPECT_EQ(QLO_GetPixel(screen, (Sint16)x, 240), marker);
}

TEST_F(Loading, KeepsTheColourFormatItFound)
{
	SDL_Surface* other = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 32, 0xff, 0xff00, 0xff0000, 0);
	ASSERT_NE(other, nullptr);
	RGB_setSurface(other);
	Uint32 before = SDL_MapRGB(RGB_getFormat(), 255, 0, 0);
	LoadingScreen loading;
	loading.setScreen(screen);
	loading.draw();
	// The old format is restored by value, whatever became of the surface.
	SDL_FreeSurface(other);
	EXPECT_EQ(SDL_MapRGB(RGB_getFormat(), 255, 0, 0), before);
	EXPECT_EQ(before, 0xffu);
	RGB_setFormat(nullptr);
}

TEST_F(Loading, MessageIsFormattedAndBounded)
{
	LoadingScreen loading;
	loading.setMessage("Loading\n%s %d%%", "Level", 7);
	EXPECT_STREQ(loading.getMessage(), "Loading\nLevel 7%");
	std::string longText(2000, 'x');
	loading.setMessage("%s", longText.c_str());
	EXPECT_EQ(std::string(loading.getMessage()), longText.substr(0, 511));
	// Text from a map is never taken as a format.
	loading.setMessage("%s", "100%s done");
	EXPECT_STREQ(loading.getMessage(), "100%s done");
}
