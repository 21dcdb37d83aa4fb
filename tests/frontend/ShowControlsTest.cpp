// The controls overview on the shipped game: a keyboard player's rows stand
// in the player's view over the tinted screen, and Return ends it.
#include "frontend/ShowControls.h"

#include "battle/HumanPlayer.h"
#include "media/core/Video.h"
#include "media/input/GameButtons.h"
#include "support/MenuScript.h"
#include "support/ScreenProbe.h"

#include <gtest/gtest.h>

namespace {

// Pixels within [x1, x2] x [y1, y2] that differ from the background at (bx, by).
int inkOver(int bx, int by, int x1, int y1, int x2, int y2)
{
	const Rgb back = screenRgb(bx, by);
	int count = 0;
	for (int y = y1; y <= y2; ++y)
		for (int x = x1; x <= x2; ++x) {
			const Rgb c = screenRgb(x, y);
			count += c.r != back.r || c.g != back.g || c.b != back.b;
		}
	return count;
}

TEST(ShowControls, KeyboardRowsInTheViewAndReturnEnds)
{
	int labelInk = -1, keyInk = -1, otherViewInk = -1;
	Rgb frameCorner{0, 0, 0}, inside{0, 0, 0};
	MenuScript script;
	script.on("controls", 2)
		.call([&] {
			// row 0 of the view at (400, 240): label right-aligned at 598, key name from 638
			labelInk = inkOver(40, 440, 500, 308, 598, 330);
			keyInk = inkOver(40, 440, 638, 308, 700, 330);
			otherViewInk = inkOver(40, 440, 100, 308, 198, 330);
			frameCorner = screenRgb(10, 10);
			inside = screenRgb(200, 400);
		})
		.press(SDLK_RETURN);
	const bool ran = script.runInGameCopy([&] {
		EXPECT_EQ(runGameInProcess([&] {
			bindGameButtons();
			HumanPlayer player("", 0);
			HumanPlayer* players[1] = {&player};
			SDL_Rect views[1] = {{400, 240, 400, 240}};
			SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 255, 255));
			showControls(players, 1, views);
		}),
			0);
	});
	EXPECT_TRUE(ran) << script.failure();
	EXPECT_GT(labelInk, 0);
	EXPECT_GT(keyInk, 0);
	EXPECT_EQ(otherViewInk, 0);
	// white under blue at alpha 100, then the inner box darkened further
	EXPECT_GT(frameCorner.b, frameCorner.r);
	EXPECT_LT(int(inside.r) + inside.g + inside.b, int(frameCorner.r) + frameCorner.g + frameCorner.b);
}

} // namespace
