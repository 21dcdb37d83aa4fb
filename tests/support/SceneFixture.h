#ifndef BRANTORA_TESTS_SCENEFIXTURE_H
#define BRANTORA_TESTS_SCENEFIXTURE_H

#include <memory>
#include <string>
#include <vector>

#include "battle/Environment.h"
#include "battle/Hud.h"
#include "battle/Ship.h"
#include "components/Hull.h"
#include "components/Radar.h"
#include "components/Reactor.h"
#include "media/core/Video.h"
#include "media/draw/AnimationXYT.h"
#include "media/draw/GraphicalEffect.h"
#include "media/draw/Quillo.h"
#include "media/text/Fonts.h"
#include "support/ShipFixture.h"
#include "support/TestFont.h"
#include "support/TestParts.h"

// The battle scene on the dummy screen: one to four views laid out as the
// battle's set-up lays them out, each following a ship of its own, the
// fighters in play, the effect list, and the HUD fonts on the test glyph
// sheet. Ships are made on demand and freed with the test.
class SceneTest : public ShipTest {
protected:
	void SetUp() override
	{
		ShipTest::SetUp();
		env.effects = new List<GraphicalEffect*>();
		env.fighters = new List<FightingObject*>();
		env.junk = new List<Junk*>();
		sheet = makeTestSheet();
		for (Typerra* f : {&RB14Font, &BC14Font})
			ASSERT_TRUE(f->load(screen, sheet));
		resetHudCaches();
		env.clock = 0;
		SDL_FillRect(screen, nullptr, 0);
	}
	void TearDown() override
	{
		resetHudCaches();
		setHudCaching(true);
		env.effects->free();
		delete env.effects;
		env.effects = nullptr;
		delete env.fighters;
		env.fighters = nullptr;
		delete env.junk;
		env.junk = nullptr;
		delete[] env.playerShips;
		env.playerShips = nullptr;
		ships.clear();
		for (Typerra* f : {&RB14Font, &BC14Font})
			f->init();
		SDL_FreeSurface(sheet);
		ShipTest::TearDown();
	}

	// n views of the set-up's layout, each following a new ship at (x, y).
	void setViews(int n, float x = 1000, float y = 1000)
	{
		static const SDL_Rect layouts[4][4] = {{{0, 0, 800, 480}}, {{0, 0, 400, 480}, {400, 0, 400, 480}},
			{{0, 0, 400, 240}, {400, 0, 400, 240}, {0, 240, 400, 240}},
			{{0, 0, 400, 240}, {400, 0, 400, 240}, {0, 240, 400, 240}, {400, 240, 400, 240}}};
		delete[] env.playerShips;
		env.playerShips = new FightingObject*[4]();
		env.numPlayers = n;
		for (int i = 0; i < n; ++i) {
			env.views[i] = layouts[n - 1][i];
			env.playerShips[i] = add(x, y, 1);
		}
	}
	// A ship in play at (x, y) of the team, with the picture of registry id 100.
	Ship* add(float x, float y, int team)
	{
		ships.emplace_back(new Ship(100, nullptr, "Ship"));
		Ship* s = ships.back().get();
		s->x = x;
		s->y = y;
		s->team = team;
		env.fighters->add(s);
		return s;
	}
	Ship* focus(int i = 0) { return static_cast<Ship*>(env.playerShips[i]); }
	// The view's cameras as the background pass sets them.
	void placeCameras()
	{
		for (int i = 0; i < env.numPlayers; ++i) {
			env.camX[i] = (int)env.playerShips[i]->x - env.views[i].w / 2;
			env.camY[i] = (int)env.playerShips[i]->y - env.views[i].h / 2;
		}
	}

	static Uint32 at(int x, int y) { return QLO_GetPixel(screen, Sint16(x), Sint16(y)); }
	static Uint32 rgb(Uint8 r, Uint8 g, Uint8 b) { return SDL_MapRGB(screen->format, r, g, b); }
	// Pixels other than black within [x1, x2] x [y1, y2].
	static int inkIn(int x1, int y1, int x2, int y2)
	{
		int n = 0;
		for (int y = y1; y <= y2; ++y)
			for (int x = x1; x <= x2; ++x)
				n += at(x, y) != 0;
		return n;
	}

	std::vector<std::unique_ptr<Ship>> ships;
	SDL_Surface* sheet = nullptr;
};

#endif
