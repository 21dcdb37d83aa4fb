// A headless battle of ships carrying the movement, decoy and appearance
// abilities, pressed on a schedule, stepped by the world passes and drawn
// into two views.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "battle/Geometry.h"
#include "battle/ProjectilePass.h"
#include "battle/Ship.h"
#include "battle/Simulation.h"
#include "components/AppearanceSpecials.h"
#include "components/Engine.h"
#include "components/Hull.h"
#include "components/MovementSpecials.h"
#include "components/Reactor.h"
#include "components/ShieldGen.h"
#include "media/core/Helpers.h"
#include "media/core/Video.h"
#include "media/draw/ImageHandler.h"
#include "media/draw/ImageTables.h"
#include "media/draw/SurfaceHelpers.h"
#include "media/text/Fonts.h"

#include "BattleBodies.h"
#include "support/TempDir.h"
#include "support/TestFont.h"
#include "support/TestParts.h"
#include "support/TestPictures.h"

namespace {

// The battle world with the image tables and the test glyph sheet as the name font.
class MovesAndLooksRun : public BattleWorld {
protected:
	void SetUp() override
	{
		BattleWorld::SetUp();
		// The image table tree has to be written into the temporary folder before initImages reads
		// it; a failure in either stops the test before any ship is built.
		ASSERT_TRUE(writeImageTableTree(dir.path()));
		ASSERT_TRUE(initImages());
		sheet = makeTestSheet();
		// The test glyph sheet is loaded as RS20Font against the dummy screen, so ships can draw
		// their names without font files.
		ASSERT_TRUE(RS20Font.load(screen, sheet));
	}
	void TearDown() override
	{
		BattleWorld::TearDown();
		// The font is put back to a default Typerra before the sheet it was loaded from is freed,
		// and the image tables are released last.
		RS20Font = Typerra();
		SDL_FreeSurface(sheet);
		images.doneAll();
	}

	// Builds a ship of the given special type with the same reactor, hull, shields and engine for
	// every kind, at a random place in the 3000 x 2000 area. It is reset and then added to both
	// the fighter list and the grid, so the world passes move and collide it.
	Ship* carrier(const char* type)
	{
		Ship* ship = new Ship(100, nullptr, type);
		ship->setReactor(new Reactor(reactorDef(25, 0, 120)));
		ship->setHull(new Hull(hullDef(5000)));
		ship->setShieldGen(new ShieldGen(shieldGenDef(5, 50, 100)));
		ship->setEngine(new Engine(engineDef(200, 400, 40, 180)));
		ship->setSpecial(makeSpecial(specialDef(type, 3, 0.5f, 20, 2)));
		ship->x = randf(0, 3000);
		ship->y = randf(0, 2000);
		ship->reset();
		env.fighters->add(ship);
		env.grid->add(ship, ship->x, ship->y);
		return ship;
	}

	TempDir dir{true};
	SDL_Surface* sheet = nullptr;
};

TEST_F(MovesAndLooksRun, EveryKindPressedOnAScheduleAmongShipsShotsAndJunk)
{
	// A fixed seed makes the positions, the shooters and the shot angles the same on every run.
	std::srand(21);
	const char* types[] = {
		"Reverse", "Flip", "Teleport", "Ambush", "Dash", "Vorlash", "Mirage", "Illusion", "ColorSwap", "Massive"};
	const int kinds = 10;
	std::vector<Ship*> carriers;
	for (const char* type : types)
		carriers.push_back(carrier(type));
	for (int i = 0; i < 8; ++i)
		fighter(randf(0, 3000), randf(0, 2000), randf(-100, 100), randf(-100, 100));
	for (int i = 0; i < 15; ++i)
		junk(randf(0, 3000), randf(0, 2000), randf(-50, 50), randf(-50, 50), randf(8, 40), randf(1, 30));
	env.numPlayers = 2;
	// Carriers 6 and 7 are the player ships of views 0 and 1, which split the 800 x 480 screen
	// into two 400-wide halves.
	env.playerShips = new FightingObject* [2] { carriers[6], carriers[7] };
	env.views[0] = {0, 0, 400, 480};
	env.views[1] = {400, 0, 400, 480};
	for (Ship* ship : carriers)
		ship->special->reset(ship);

	std::vector<ShotEvent> log;
	int uses[kinds] = {};
	int mostGhosts[kinds] = {};
	for (int frame = 0; frame < 3000; ++frame) {
		env.clock += 20;
		FightingObject* shooter = (*env.fighters)[std::rand() % env.fighters->size()];
		float a = randf(0, 6.2831855f);
		env.projectiles->add(new RecordingShot(
			&log, shooter->x, shooter->y, std::cos(a) * 300, std::sin(a) * 300, 5, 1.5f, shooter, true));
		for (int k = 0; k < kinds; ++k) {
			Ship* ship = carriers[k];
			// Each kind gets its own period, pressed at frame 0 and every period, released half a
			// period later; for k = 0 the period is 37, so presses fall on 0, 37, 74 and releases
			// on 18, 55.
			int period = 37 + 6 * k;
			// The carriers turn by k - 4 per frame, so carrier 4 never turns and the others turn
			// both ways at different speeds.
			ship->direction += (float)(k - 4);
			if (frame % period == 0) {
				float before = ship->special->cooldown;
				bool wasActive = ship->special->active;
				ship->special->buttonDown(ship, carriers[(k + 1) % kinds]);
				// A press counts as a use only when it changed the cooldown or the active flag, so
				// presses refused during a cooldown are not counted.
				uses[k] += ship->special->cooldown != before || ship->special->active != wasActive;
			} else if (frame % period == period / 2) {
				ship->special->buttonUp(ship, carriers[(k + 1) % kinds]);
			}
		}
		stepWorldPasses();
		// The most ghost images held at once is kept per trail, to show below that trails did fill
		// before end() emptied them.
		for (int k = 0; k < kinds; ++k)
			if (GhostTrail* trail = dynamic_cast<GhostTrail*>(carriers[k]->special)) {
				int n = 0;
				for (SDL_Surface* ghost : trail->ghostImages)
					n += ghost != nullptr;
				mostGhosts[k] = std::max(mostGhosts[k], n);
			}
		// Drawing happens on even frames only, 1500 times in all, while the world is stepped every
		// frame.
		if (frame % 2)
			continue;
		for (int view = 0; view < 2; ++view) {
			setClip(env.views[view]);
			for (Ship* ship : carriers) {
				ship->special->draw(ship, view);
				int sx, sy;
				getViewPos(ship->x, ship->y, env.views[view].x, env.views[view].y, view, sx, sy);
				ship->draw(sx, sy, env.views[view], ship == env.playerShips[view]);
			}
			restoreClip();
		}
	}
	for (int k = 0; k < kinds; ++k) {
		Ship* ship = carriers[k];
		EXPECT_GT(uses[k], 1) << types[k];
		// end() is called before the checks, which then require every special to be inactive, the
		// mass back to 10 and every ghost image released.
		ship->special->end(ship);
		EXPECT_FALSE(ship->special->active) << types[k];
		EXPECT_EQ(ship->mass, 10) << types[k];
		if (GhostTrail* trail = dynamic_cast<GhostTrail*>(ship->special)) {
			EXPECT_GT(mostGhosts[k], 0) << types[k];
			for (SDL_Surface* ghost : trail->ghostImages)
				EXPECT_EQ(ghost, nullptr) << types[k];
		}
		EXPECT_TRUE(std::isfinite(ship->x) && std::isfinite(ship->vx)) << types[k];
	}
	EXPECT_EQ(carriers[7]->special->getAppearance(), nullptr);
	EXPECT_EQ(carriers[9]->special->getAppearance(), nullptr);
}

} // namespace
