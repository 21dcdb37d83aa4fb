/*
 * Calls the game's initSDL on a private Xvfb display and checks the global screen surface it
 * leaves behind, along with the colour format that RGB_setFormat and RGB_getFormat expose.
 */
#include "media/core/Video.h"

#include "support/XvfbServer.h"

#include <SDL.h>
#include <gtest/gtest.h>

// The game's own mode, 800x480x32 full screen, on a real X11 display.
TEST(VideoWindow, InitSdlOpensTheFullScreenMode)
{
	XvfbServer server;
	ASSERT_TRUE(server.running());
	ASSERT_TRUE(initSDL(800, 480, SDL_FULLSCREEN)) << SDL_GetError();
	char driver[32] = "";
	SDL_VideoDriverName(driver, sizeof(driver));
	EXPECT_STREQ(driver, "x11");
	ASSERT_NE(screen, nullptr);
	EXPECT_EQ(screen->w, 800);
	EXPECT_EQ(screen->h, 480);
	EXPECT_EQ(screen->format->BitsPerPixel, 32);
	EXPECT_TRUE(screen->flags & SDL_FULLSCREEN);
	EXPECT_TRUE(globalFlags == 0 || globalFlags == 1);

	// After a reset with nullptr, the getter must still hand back a format.
	RGB_setFormat(nullptr);
	SDL_PixelFormat* f = RGB_getFormat();
	ASSERT_NE(f, nullptr);
	Uint8 r = 0, g = 0, b = 0;
	// Pure red mapped through that format and read back through the screen's format must stay pure
	// red, so the two formats agree.
	SDL_GetRGB(SDL_MapRGB(f, 255, 0, 0), screen->format, &r, &g, &b);
	EXPECT_EQ(r, 255);
	EXPECT_EQ(g + b, 0);

	RGB_setFormat(nullptr);
	SDL_Quit();
	// The surface is gone after SDL_Quit, so the global is cleared for later tests.
	screen = nullptr;
}
