/*
 * Tests the specials that change how a fighter looks or how heavy it is: Mirage ghosts, Illusion
 * turns of the picture, ColorSwap tints and Massive's extra mass, plus a table of what one press
 * makes for each kind, the movement specials included. Each test builds pictured fighters from the
 * fixture, makes a special by its type name and drives it through reset, buttonDown and buttonUp
 * presses, comp once a frame and end. MirageViews adds a two-player split screen and a font, so
 * the ghost's picture, bars and name can be found by the ink in fixed screen areas. The energy
 * figures rest on a frame of 1/16 s.
 */
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "components/AppearanceSpecials.h"
#include "components/MovementSpecials.h"
#include "media/core/Video.h"
#include "media/text/Fonts.h"

#include "PicturedFighter.h"
#include "support/ScreenProbe.h"

namespace {

using AppearanceSpecials = PicturedWorld;

// Steps frames until the special is ready again (at most 1000).
void coolDown(Special& s, FightingObject* owner)
{
	// The cap of 1000 frames keeps a special that never becomes ready from hanging the test.
	for (int i = 0; i < 1000 && !s.ready(); ++i)
		s.comp(owner);
}

TEST_F(AppearanceSpecials, MirageCountIsRoundedAtResetAndNeverNegative)
{
	struct Case {
		float number;
		int ghosts;
	} cases[] = {{2.5f, 3}, {2.49f, 2}, {0.4f, 0}, {-3, 0}, {-0.6f, 0}};
	for (const Case& c : cases) {
		PicturedFighter* ship = pictured(500, 500, 100);
		std::unique_ptr<Special> s = special("Mirage", c.number, 0, 16);
		Mirage& mirage = static_cast<Mirage&>(*s);
		EXPECT_EQ(mirage.mirageCount, 0);
		EXPECT_TRUE(mirage.offsetX.empty());
		s->reset(ship);
		EXPECT_EQ(mirage.mirageCount, c.ghosts) << c.number;
		ASSERT_EQ((int)mirage.offsetX.size(), c.ghosts);
		ASSERT_EQ((int)mirage.offsetY.size(), c.ghosts);

		s->buttonDown(ship, nullptr);
		EXPECT_TRUE(s->active) << c.number;
		EXPECT_EQ(ship->energy, 99) << "16 a second for a frame of 1/16 s";
		s->comp(ship);
		EXPECT_EQ(ship->energy, 98) << c.number << ": ghosts or none, it costs while on";
		for (int i = 0; i < c.ghosts; ++i) {
			// Each ghost sits within -300 to 299 px across and at a whole-number offset down.
			EXPECT_GE(mirage.offsetX[i], -300);
			EXPECT_LT(mirage.offsetX[i], 300);
			EXPECT_EQ(mirage.offsetY[i], std::floor(mirage.offsetY[i]));
		}
	}
}

// Both toggles take one frame's energy (16 a second at 1/16 s, so 1) on the press and on each
// comp, and the ship starts with 2.
TEST_F(AppearanceSpecials, TogglesGoOffAtASecondPressOrWhenTheEnergyRunsShort)
{
	for (const char* type : {"Mirage", "Illusion"}) {
		PicturedFighter* ship = pictured(500, 500, 2);
		std::unique_ptr<Special> s = special(type, 1, 0, 16, 4);
		s->reset(ship);
		s->buttonDown(ship, nullptr);
		ASSERT_TRUE(s->active) << type;
		EXPECT_EQ(ship->energy, 1);
		s->buttonDown(ship, nullptr);
		EXPECT_FALSE(s->active) << type;
		// A second press switches the special off and starts a cooldown of 1.
		EXPECT_EQ(s->cooldown, 1) << type;
		s->buttonDown(ship, nullptr);
		EXPECT_FALSE(s->active) << type << ": a press while cooling does nothing";
		EXPECT_EQ(ship->energy, 1);

		coolDown(*s, ship);
		s->buttonDown(ship, nullptr);
		ASSERT_TRUE(s->active) << type << ": the energy of one frame is enough";
		// The press took the last unit of energy, so the next comp finds too little and switches
		// off with the same cooldown.
		EXPECT_EQ(ship->energy, 0);
		s->comp(ship);
		EXPECT_FALSE(s->active) << type;
		EXPECT_EQ(s->cooldown, 1) << type;
		EXPECT_EQ(s->getAppearance(), nullptr) << type;

		coolDown(*s, ship);
		s->buttonDown(ship, nullptr);
		// With 0 energy a press neither switches on nor starts a cooldown.
		EXPECT_FALSE(s->active) << type << ": too little energy to switch on";
		EXPECT_EQ(s->cooldown, 0);
	}
}

// A Mirage with one ghost 60 px to the right of its ship, in a split screen
// where view 0 follows the ship and view 1 (x 400 to 799, the same camera)
// another player's ship.
class MirageViews : public AppearanceSpecials {
protected:
	// After the press the ghost's offset is pinned to (60, 0), so the ghost sits at (210, 200)
	// rather than at a random place.
	void SetUp() override
	{
		AppearanceSpecials::SetUp();
		sheet = makeTestSheet();
		// The name is drawn with a loaded font; the sheet is kept so TearDown can free it.
		ASSERT_TRUE(RS20Font.load(screen, sheet));
		SDL_FillRect(screen, nullptr, 0);
		ship = pictured(150, 200, 100, 0x808080, 10, 10);
		ship->name = "Ghost";
		other = pictured(1500, 1500);
		env.numPlayers = 2;
		env.playerShips = new FightingObject* [2] { ship, other };
		env.views[0] = {0, 0, 400, 480};
		env.views[1] = {400, 0, 400, 480};
		mirage = special("Mirage", 1, 0, 1);
		mirage->reset(ship);
		mirage->buttonDown(ship, nullptr);
		Mirage& m = static_cast<Mirage&>(*mirage);
		m.offsetX[0] = 60;
		m.offsetY[0] = 0;
	}
	void TearDown() override
	{
		// The global font is set back to a default before the sheet it was loaded from is freed.
		RS20Font = Typerra();
		SDL_FreeSurface(sheet);
		AppearanceSpecials::TearDown();
	}
	// Ink of the ghost picture, of the bars' column and of the name's area of
	// the ghost drawn into the view at the screen offset left.
	int pictureInk(int left) { return screenInk(left + 205, 195, left + 215, 205); }
	int barInk(int left) { return screenInk(left + 240, 175, left + 250, 225); }
	int nameInk(int left) { return screenInk(left + 180, 230, left + 240, 260); }

	SDL_Surface* sheet = nullptr;
	PicturedFighter* ship = nullptr;
	PicturedFighter* other = nullptr;
	std::unique_ptr<Special> mirage;
};

// In the ship's own view 0 only the ghost's picture appears; view 1, which follows the other
// player, also gets the ghost's bars and name.
TEST_F(MirageViews, BarsAndNameOnlyInTheOtherPlayersView)
{
	ship->hull = std::make_unique<Hull>(hullDef(100));
	ship->shieldGen = std::make_unique<ShieldGen>(shieldGenDef(5, 50, 100));
	ship->shields = 25;
	mirage->draw(ship, 0);
	EXPECT_GT(pictureInk(0), 0);
	EXPECT_EQ(barInk(0), 0);
	EXPECT_EQ(nameInk(0), 0);
	EXPECT_EQ(screenInk(145, 195, 155, 205), 0) << "the ship itself is not the mirage's to draw";

	mirage->draw(ship, 1);
	EXPECT_GT(pictureInk(400), 0);
	EXPECT_GT(barInk(400), 0);
	EXPECT_GT(nameInk(400), 0);
	// At x 645, in the bars' column, y 185 lies in the hull bar, redder than blue, and y 220 in
	// the shield bar, which is bluer.
	Rgb hullPart = rgbAt(screen, 645, 185), shieldPart = rgbAt(screen, 645, 220);
	EXPECT_GT(hullPart.r, hullPart.b);
	EXPECT_GT(shieldPart.b, hullPart.b) << "the shield bar over the lower half";

	// Off, nothing.
	SDL_FillRect(screen, nullptr, 0);
	// The second press switches the mirage off, so the draw then adds nothing.
	mirage->buttonDown(ship, nullptr);
	mirage->draw(ship, 1);
	EXPECT_EQ(screenInk(0, 0, 799, 479), 0);
}

// Without a hull no bars are drawn, though the name still is; with hull and shield maxima of 0 the
// frame appears but stays empty inside.
TEST_F(MirageViews, WithoutAHullNoBarsAndNoBarOfAMaximumOfZero)
{
	mirage->draw(ship, 1);
	EXPECT_EQ(barInk(400), 0) << "no hull";
	EXPECT_GT(nameInk(400), 0);

	SDL_FillRect(screen, nullptr, 0);
	ship->hull = std::make_unique<Hull>(hullDef(0));
	ship->shieldGen = std::make_unique<ShieldGen>(shieldGenDef(5, 0, 100));
	ship->shields = 10;
	mirage->draw(ship, 1);
	EXPECT_GT(barInk(400), 0) << "the frame";
	EXPECT_EQ(screenInk(641, 180, 649, 224), 0) << "with nothing inside";
}

// The mode starts at -1, and each switch-on moves it on by one through 0, 1 and 2 and back to 0;
// the rotation is read after two frames in each mode.
TEST_F(AppearanceSpecials, IllusionModesRunSpinHoldSwayAndSpinAgain)
{
	PicturedFighter* ship = pictured(500, 500, 1000, 0x808080, 30, 10);
	std::unique_ptr<Special> s = special("Illusion", 0, 0, 1, 16);
	Illusion& illusion = static_cast<Illusion&>(*s);
	EXPECT_EQ(illusion.mode, -1);
	s->reset(ship);
	// With sin near 1, the sway rotation comes out at 18.
	env.clock = 1571; // sin(1.571) is about 1
	std::vector<int> modes;
	std::vector<float> turns;
	for (int use = 0; use < 4; ++use) {
		s->buttonDown(ship, nullptr);
		ASSERT_TRUE(s->active);
		modes.push_back(illusion.mode);
		s->comp(ship);
		s->comp(ship);
		turns.push_back(illusion.rotation);
		EXPECT_EQ(s->getAppearance(), illusion.rotatedImage);
		EXPECT_NE(illusion.rotatedImage, nullptr);
		s->buttonDown(ship, nullptr);
		EXPECT_EQ(s->getAppearance(), nullptr);
		coolDown(*s, ship);
	}
	EXPECT_EQ(modes, (std::vector<int>{0, 1, 2, 0}));
	// 14 degrees after two frames is 7 a frame; the hold mode gives 0 because the ship did not
	// turn.
	EXPECT_FLOAT_EQ(turns[0], 14) << "7 degrees a frame";
	EXPECT_FLOAT_EQ(turns[1], 0);
	EXPECT_NEAR(turns[2], 18, 1e-3);
	EXPECT_FLOAT_EQ(turns[3], 14);
}

// The hold mode records the heading at switch-on; the picture is 30 wide and 10 high, so turning
// it back by 90 degrees swaps the two and leaves it taller than wide.
TEST_F(AppearanceSpecials, IllusionHoldKeepsTheHeadingOfTheSwitchOn)
{
	PicturedFighter* ship = pictured(500, 500, 1000, 0x808080, 30, 10);
	std::unique_ptr<Special> s = special("Illusion", 0, 0, 1, 16);
	Illusion& illusion = static_cast<Illusion&>(*s);
	s->reset(ship);
	illusion.mode = 0; // the next switch-on holds
	ship->direction = 30;
	s->buttonDown(ship, nullptr);
	ASSERT_EQ(illusion.mode, 1);
	EXPECT_EQ(illusion.startHeading, 30);
	EXPECT_EQ(illusion.baseImage, ship->picture);
	ship->direction = 120;
	s->comp(ship);
	// Turned back by the 90 degrees the ship turned: the drawing turns it on by the heading.
	ASSERT_TRUE(illusion.rotatedImage);
	EXPECT_LT(illusion.rotatedImage->w, illusion.rotatedImage->h);
}

// The 128-grey picture gives three tints, each mixing one part grey with five parts 200 in its own
// channel: (128 + 1000) / 6 = 188 there and 128 / 6 = 21 in the other channels.
TEST_F(AppearanceSpecials, ColorSwapCyclesTheThreeTintsAndTheShipsOwnPicture)
{
	PicturedFighter* ship = pictured(500, 500, 10, 0x808080);
	std::unique_ptr<Special> s = special("ColorSwap", 0, 0, 2, 16);
	ColorSwap& swap = static_cast<ColorSwap&>(*s);
	s->reset(ship);
	EXPECT_EQ(swap.currentImage, ship->picture);
	for (SDL_Surface* copy : swap.tintedCopies)
		ASSERT_NE(copy, nullptr);
	Rgb red = rgbAt(swap.tintedCopies[0], 3, 3), green = rgbAt(swap.tintedCopies[1], 3, 3),
		blue = rgbAt(swap.tintedCopies[2], 3, 3);
	EXPECT_NEAR(red.r, (128 + 5 * 200) / 6, 1);
	EXPECT_NEAR(red.g, 128 / 6, 1);
	EXPECT_EQ(green.g, red.r);
	EXPECT_EQ(blue.b, red.r);
	EXPECT_EQ(blue.r, red.g);

	std::vector<SDL_Surface*> shown;
	// Four presses step through the three tints and then back to the ship's own picture, which
	// shows as a null appearance; each press costs 2 of the 10 energy.
	for (int use = 0; use < 4; ++use) {
		s->buttonDown(ship, nullptr);
		EXPECT_EQ(s->cooldown, 1);
		shown.push_back(s->getAppearance());
		s->buttonDown(ship, nullptr); // cooling: no step
		coolDown(*s, ship);
	}
	EXPECT_EQ(
		shown, (std::vector<SDL_Surface*>{swap.tintedCopies[0], swap.tintedCopies[1], swap.tintedCopies[2], nullptr}));
	EXPECT_EQ(swap.currentImage, ship->picture);
	EXPECT_EQ(ship->energy, 2);
	s->buttonDown(ship, nullptr);
	EXPECT_EQ(ship->energy, 0) << "the energy exactly the price is enough";

	// A reset selects the ship's own picture again.
	s->reset(ship);
	EXPECT_EQ(s->getAppearance(), nullptr);
}

// Three ways end the hold: a release or running short of energy starts a cooldown of 1, end starts
// none, and all three restore the mass of 10.
TEST_F(AppearanceSpecials, MassiveAddsItsMassWhileHeldAndAlwaysGivesItBack)
{
	enum Way { RELEASE, ENERGY_OUT, END };
	for (Way way : {RELEASE, ENERGY_OUT, END}) {
		PicturedFighter* ship = pictured(500, 500, 100);
		ship->mass = 10;
		std::unique_ptr<Special> s = special("Massive", 90, 0, 16, 4);
		s->reset(ship);
		s->buttonDown(ship, nullptr);
		ASSERT_TRUE(s->active);
		// The strength of 90 is added to the mass of 10.
		EXPECT_EQ(ship->mass, 100);
		EXPECT_EQ(ship->energy, 100) << "the press itself is free";
		EXPECT_NE(s->getAppearance(), nullptr);
		s->comp(ship);
		EXPECT_EQ(ship->energy, 99);
		s->buttonDown(ship, nullptr);
		EXPECT_EQ(ship->mass, 100) << "a second press while held changes nothing";
		if (way == RELEASE) {
			s->buttonUp(ship, nullptr);
			EXPECT_EQ(s->cooldown, 1);
		} else if (way == ENERGY_OUT) {
			// 0.5 is less than the 1 a frame costs, so this comp switches the special off.
			ship->energy = 0.5f;
			s->comp(ship);
			EXPECT_EQ(s->cooldown, 1);
		} else {
			s->end(ship);
			EXPECT_EQ(s->cooldown, 0);
		}
		EXPECT_FALSE(s->active) << way;
		EXPECT_EQ(ship->mass, 10) << way;
		EXPECT_EQ(s->getAppearance(), nullptr) << way;
	}

	PicturedFighter* ship = pictured(500, 500, 100);
	ship->mass = 10;
	std::unique_ptr<Special> s = special("Massive", 90, 0, 16, 4);
	s->reset(ship);
	// Released while off.
	s->buttonUp(ship, nullptr);
	EXPECT_EQ(s->cooldown, 0) << "a release while off starts no cooldown";
	s->buttonDown(ship, nullptr);
	s->buttonUp(ship, nullptr);
	s->buttonDown(ship, nullptr);
	EXPECT_FALSE(s->active) << "a press while cooling does nothing";
	EXPECT_EQ(ship->mass, 10);
}

// No reset comes before the press, yet a picture still appears and Massive still gives the mass
// back at end.
TEST_F(AppearanceSpecials, PressedBeforeAnyResetTheyActOnThePressingFighter)
{
	struct Case {
		const char* type;
		float strength;
	} cases[] = {{"Illusion", 0}, {"ColorSwap", 0}, {"Massive", 5}};
	for (const Case& c : cases) {
		PicturedFighter* ship = pictured(500, 500, 100);
		ship->mass = 10;
		std::unique_ptr<Special> s = special(c.type, c.strength, 0, 1);
		s->buttonDown(ship, nullptr);
		s->comp(ship);
		EXPECT_NE(s->getAppearance(), nullptr) << c.type;
		s->buttonUp(ship, nullptr);
		s->end(ship);
		EXPECT_EQ(ship->mass, 10) << c.type;
	}
}

// In the expected table only Dash and Vorlash leave a trail image, only Illusion, ColorSwap and
// Massive give the ship a picture, Mirage at strength 2 makes two ghosts, and no kind adds
// particles or projectiles.
TEST_F(AppearanceSpecials, WhatAPressMakesPerKind)
{
	// A press and one frame 100 ms later, on a ship with a picture and a target.
	struct Case {
		const char* type;
		bool ghost; // a trail copy of the ship
		bool appearance; // a picture for the ship's drawing
		int mirages;
	} cases[] = {
		{"Reverse", false, false, 0},
		{"Flip", false, false, 0},
		{"Teleport", false, false, 0},
		{"Ambush", false, false, 0},
		{"Dash", true, false, 0},
		{"Vorlash", true, false, 0},
		{"Mirage", false, false, 2},
		{"Illusion", false, true, 0},
		{"ColorSwap", false, true, 0},
		{"Massive", false, true, 0},
	};
	for (const Case& c : cases) {
		PicturedFighter* ship = pictured(500, 500, 100);
		PicturedFighter* enemy = pictured(700, 500);
		std::unique_ptr<Special> s = special(c.type, 2, 0.5f, 1);
		env.clock = 5000;
		s->reset(ship);
		s->buttonDown(ship, enemy);
		// The press counts as taken when it either started a cooldown or switched the special on.
		EXPECT_GT(s->cooldown + (s->active ? 1 : 0), 0) << c.type << ": the press was taken";
		env.clock = 5100;
		s->comp(ship);
		GhostTrail* trail = dynamic_cast<GhostTrail*>(s.get());
		// A kind that is not a GhostTrail counts as having no trail image.
		EXPECT_EQ(trail && trail->ghostImages[0], c.ghost) << c.type;
		EXPECT_EQ(s->getAppearance() != nullptr, c.appearance) << c.type;
		Mirage* mirage = dynamic_cast<Mirage*>(s.get());
		EXPECT_EQ(mirage ? mirage->mirageCount : 0, c.mirages) << c.type;
		EXPECT_EQ(env.pixies->size(), 0) << c.type;
		EXPECT_EQ(env.projectiles->size(), 0) << c.type;
		s->end(ship);
		// After end only ColorSwap still shows a picture.
		bool keepsSelection = c.type == std::string("ColorSwap");
		EXPECT_EQ(s->getAppearance() != nullptr, keepsSelection) << c.type << ": a selection lasts until a reset";
	}
}

} // namespace
