#include "media/core/Video.h"

#include "support/DummyScreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

Uint32 pixelAt(SDL_Surface* s, int x, int y)
{
	return ((Uint32*)((Uint8*)s->pixels + y * s->pitch))[x];
}

SDL_Surface* u32Surface(int w, int h)
{
	return SDL_CreateRGBSurface(
		SDL_SWSURFACE, w, h, 32, U32_Format.Rmask, U32_Format.Gmask, U32_Format.Bmask, U32_Format.Amask);
}

} // namespace

class Video : public DummyScreenTest {};

TEST_F(Video, InitSdlGivesThe32BitScreen)
{
	ASSERT_NE(screen, nullptr);
	EXPECT_EQ(screen, SDL_GetVideoSurface());
	EXPECT_EQ(screen->w, 800);
	EXPECT_EQ(screen->h, 480);
	EXPECT_EQ(screen->format->BitsPerPixel, 32);
	EXPECT_TRUE(globalFlags == 0 || globalFlags == 1);
}

TEST_F(Video, U32FormatIsRgbaWithRedInTheLowByte)
{
	EXPECT_EQ(U32_Format.palette, nullptr);
	EXPECT_EQ(U32_Format.BytesPerPixel, 4);
	EXPECT_EQ(U32_Format.Ashift, 24);
	EXPECT_EQ(U32_Format.alpha, 255);
	EXPECT_EQ(SDL_MapRGBA(&U32_Format, 1, 2, 3, 4), 0x04030201u);

	// Any record can be filled with the same layout; its address comes back.
	SDL_PixelFormat other;
	std::memset(&other, 0x5a, sizeof(other));
	EXPECT_EQ(setU32_Format(other), &other);
	EXPECT_EQ(other.palette, nullptr);
	EXPECT_EQ(other.Rloss + other.Gloss + other.Bloss + other.Aloss, 0);
	EXPECT_EQ(other.colorkey, 0u);
	EXPECT_EQ(SDL_MapRGBA(&other, 1, 2, 3, 4), 0x04030201u);
}

TEST_F(Video, MappingFormatFollowsTheScreenAndRestoresByValue)
{
	SDL_PixelFormat* first = RGB_getFormat();
	ASSERT_NE(first, nullptr);
	EXPECT_NE(first, screen->format); // a copy, not the screen's own record
	EXPECT_EQ(SDL_MapRGB(first, 255, 0, 0), 0xff0000u);

	// Remember, switch to another surface's format, restore.
	SDL_Surface* other = u32Surface(4, 4);
	RGB_setSurface(other);
	EXPECT_EQ(SDL_MapRGB(RGB_getFormat(), 255, 0, 0), 0x000000ffu | 0xff000000u);
	EXPECT_EQ(first->Rmask, 0xff0000u); // the remembered pointer still holds the old format
	RGB_setFormat(first);
	EXPECT_EQ(SDL_MapRGB(RGB_getFormat(), 255, 0, 0), 0xff0000u);

	// Setting a format gives back an equal one.
	RGB_setFormat(other->format);
	EXPECT_EQ(RGB_getFormat()->Rmask, other->format->Rmask);
	EXPECT_EQ(RGB_getFormat()->Amask, other->format->Amask);
	SDL_FreeSurface(other);

	// Clearing it takes the video surface's format again.
	RGB_setFormat(nullptr);
	EXPECT_EQ(RGB_format, nullptr);
	EXPECT_EQ(RGB_getFormat()->Rmask, screen->format->Rmask);
}

TEST_F(Video, DrawImgClipsAtTheScreenEdge)
{
	SDL_Surface* red = u32Surface(20, 20);
	SDL_FillRect(red, nullptr, SDL_MapRGB(red->format, 255, 0, 0));
	SDL_FillRect(screen, nullptr, 0);
	DrawIMG(red, -10, 20);
	const Uint32 r = 0xff0000;
	struct Probe {
		int x, y;
		Uint32 colour;
	};
	const Probe probes[] = {{0, 20, r}, {9, 39, r}, {10, 20, 0}, {0, 19, 0}, {0, 40, 0}};
	for (const Probe& p : probes)
		EXPECT_EQ(pixelAt(screen, p.x, p.y), p.colour) << p.x << "," << p.y;

	// The part form blits only the chosen part.
	SDL_FillRect(screen, nullptr, 0);
	DrawIMG(red, 100, 100, 5, 5, 3, 2);
	EXPECT_EQ(pixelAt(screen, 102, 101), r);
	EXPECT_EQ(pixelAt(screen, 103, 101), 0u);
	EXPECT_EQ(pixelAt(screen, 102, 102), 0u);
	SDL_FreeSurface(red);

	DrawPIC("no-such-picture.png", 0, 0); // draws nothing, no crash
}

TEST(VideoNoScreen, FailuresReportAndLeaveNoScreen)
{
	// No mode set: no mapping format.
	RGB_setFormat(nullptr);
	EXPECT_EQ(RGB_getFormat(), nullptr);

	std::string saved = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
	setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
	testing::internal::CaptureStdout();
	bool ok = initSDL(800, 480, 0);
	std::string out = testing::internal::GetCapturedStdout();
	setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
	EXPECT_FALSE(ok);
	EXPECT_EQ(out.rfind("Couldn't initialize SDL: ", 0), 0u) << out;
	SDL_Quit();
}
