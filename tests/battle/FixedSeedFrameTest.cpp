#include "battle/BattleLoop.h"
#include "battle/Environment.h"
#include "media/core/PngWriter.h"
#include "media/core/Video.h"

#include "support/BattleHarness.h"
#include "support/StartedGame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// FNV-1a over the screen's colours, row by row.
std::uint64_t screenHash()
{
	std::uint64_t h = 1469598103934665603ull;
	SDL_LockSurface(screen);
	for (int y = 0; y < screen->h; ++y) {
		const Uint32* row =
			reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(screen->pixels) + y * screen->pitch);
		for (int x = 0; x < screen->w; ++x) {
			Uint32 c = row[x] & 0xFFFFFF;
			for (int k = 0; k < 3; ++k, c >>= 8) {
				h ^= c & 0xFF;
				h *= 1099511628211ull;
			}
		}
	}
	SDL_UnlockSurface(screen);
	return h;
}

class FixedSeedFrame : public StartedGame {};

} // namespace

// A frame of the seeded stress battle in four views, drawn after 120 frames
// of play undrawn (quick under the sanitizers too; the human ships flying
// and firing; particles, effects, flames, explosions, smoke, arrows, target
// boxes and messages all on the screen), as it was drawn when the figure
// below was taken. Work that makes the drawing quicker
// must leave it as it is. A change meant to alter what a battle looks like
// alters the figure: look at the picture the test leaves beside the tests,
// then put the new figure in.
TEST_F(FixedSeedFrame, LooksAsItDid)
{
	BattleHarness battle(31);
	ASSERT_TRUE(battle.build(WorldRecipe()));
	battle.showViews(4);
	battle.flyAndFire(200);
	battle.run(120, false);
	battle.loop().drawScene();
	const std::string shot = BRANTORA_TEST_OUTPUT_DIR "/fixed-seed-frame.png";
	PngSaveSurface(shot.c_str(), screen);
	char hex[32];
	std::snprintf(hex, sizeof hex, "%016llx", (unsigned long long)screenHash());
	EXPECT_EQ(std::string(hex), "5c136e3891b82b8e") << shot;
}
