// Ships and turrets drawn with the picture their special ability offers.
#include "components/AppearanceSpecials.h"
#include "media/core/Video.h"
#include "support/ScreenProbe.h"
#include "support/TestFont.h"

#include "FighterFixture.h"

namespace {

using AppearanceDraw = FighterTest;

// For each kind, the fighter is drawn three times at (100,100): plain, while Massive is held, and
// after release. The pixel at (97,97) is sampled each time.
TEST_F(AppearanceDraw, TheHeldMassiveTintsShipsAndTurrets)
{
	for (FighterKind kind : {SHIP, TURRET}) {
		std::unique_ptr<ArmedFighter> f = make(kind);
		// reset ties the ability to this fighter before the press below.
		f->setSpecial(makeSpecial(specialDef("Massive", 10, 0, 0, 1)));
		f->special->reset(f.get());
		SDL_FillRect(screen, nullptr, 0);
		f->draw(100, 100, env.views[0], true);
		Rgb plain = screenRgb(97, 97);
		ASSERT_EQ(plain.r, 255) << kind << ": the red rim of the ship's own picture";

		f->specialPress();
		f->draw(100, 100, env.views[0], true);
		Rgb tinted = screenRgb(97, 97);
		EXPECT_LT(tinted.r, 60) << kind;
		EXPECT_GT(tinted.g, 120) << kind << ": moved toward 0xaaaa";
		// getImage is checked as well, so the tint must be in the picture the fighter reports, not
		// only on the screen.
		SDL_Surface* drawn = f->getImage();
		ASSERT_TRUE(drawn);
		Uint8 r, g, b;
		// The picture's centre pixel, read in the picture's own format, must be greener than it is
		// red.
		SDL_GetRGB(testPixel(drawn, drawn->w / 2, drawn->h / 2), drawn->format, &r, &g, &b);
		EXPECT_GT(g, r) << kind << ": the picture drawn is the one answered";

		f->specialRelease();
		f->draw(100, 100, env.views[0], true);
		EXPECT_EQ(screenRgb(97, 97).r, 255) << kind << ": its own picture again";
	}
}

TEST_F(AppearanceDraw, AColorSwapTintIsTurnedByTheHeadingAndAWreckKeepsItsOwn)
{
	std::unique_ptr<ArmedFighter> ship = make(SHIP);
	ship->setSpecial(makeSpecial(specialDef("ColorSwap", 0, 0, 0, 1)));
	ship->special->reset(ship.get());
	ship->specialPress();
	ship->specialPress(); // cooling: still the red copy
	// Turning to 45 degrees makes the drawn picture a turned copy, which the width check expects
	// to be wider than 6.
	ship->direction = 45;
	SDL_FillRect(screen, nullptr, 0);
	ship->draw(100, 100, env.views[0], true);
	SDL_Surface* drawn = ship->getImage();
	ASSERT_TRUE(drawn);
	EXPECT_GT(drawn->w, 6) << "turned";
	Rgb centre = screenRgb(100, 100);
	EXPECT_GT(centre.r, centre.g + 50) << "the grey inside tinted red";

	// A wreck is drawn from its own picture, the tint selected or not.
	ship->active = false;
	SDL_FillRect(screen, nullptr, 0);
	ship->draw(100, 100, env.views[0], true);
	Rgb tintSelected = screenRgb(100, 100);
	// reset drops the selected tint, giving the plain wreck to compare against.
	ship->special->reset(ship.get());
	SDL_FillRect(screen, nullptr, 0);
	ship->draw(100, 100, env.views[0], true);
	Rgb plain = screenRgb(100, 100);
	EXPECT_EQ(tintSelected.r, plain.r);
	EXPECT_EQ(tintSelected.g, plain.g);
	// The plain wreck is less red than the tinted live ship was, so the earlier tint really
	// showed.
	EXPECT_LT(plain.r, centre.r);
}

} // namespace
