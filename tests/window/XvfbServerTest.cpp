/*
 * Checks that, while the private Xvfb server runs, SDL picks its x11 driver and opens an 800x480,
 * 32-bit window; the server must be up before SDL_Init.
 */
#include "support/XvfbServer.h"

#include <SDL.h>
#include <gtest/gtest.h>

// A real X11 window through our private Xvfb server.
TEST(XvfbServer, OpensAnX11Window)
{
	XvfbServer server;
	ASSERT_TRUE(server.running());
	ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
	char driver[32] = "";
	SDL_VideoDriverName(driver, sizeof(driver));
	EXPECT_STREQ(driver, "x11");
	SDL_Surface* surface = SDL_SetVideoMode(800, 480, 32, 0);
	ASSERT_NE(surface, nullptr) << SDL_GetError();
	EXPECT_EQ(surface->w, 800);
	EXPECT_EQ(surface->h, 480);
	SDL_Quit();
}
