#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>

// The game is written for the classic SDL 1.2 (1.2.15), not the SDL 2 based
// compatibility layer, which is slower at colour-keyed blits.
TEST(SdlVersion, LinkedLibraryIsClassicSdl12)
{
	const SDL_version* linked = SDL_Linked_Version();
	std::printf("SDL linked version %d.%d.%d\n", linked->major, linked->minor, linked->patch);
	EXPECT_EQ(linked->major, 1);
	EXPECT_EQ(linked->minor, 2);
	EXPECT_LT(linked->patch, 50);
}
