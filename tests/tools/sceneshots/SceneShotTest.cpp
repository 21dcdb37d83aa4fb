// A shipped battle map drawn whole on the dummy screen for 1, 2 and 4 human
// players and saved as a screenshot: the dividing lines, each view's HUD
// bands and the middle of each view's radar display, read back from the
// picture file.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <fstream>
#include <string>

#include "ScenePreview.h"
#include "battle/Ship.h"
#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "media/core/PngWriter.h"
#include "media/core/Video.h"
#include "support/DummyScreen.h"
#include "support/GameCopy.h"

namespace {

// Used while the game ships no battle map: a world with walls, junk, enemy
// ships and one starting area for the players' team.
const char* const standInMap =
	"<BRT_Map><Version value=\"0.9\"/><Level width=\"3000\" height=\"2000\">"
	"<StartingArea team=\"1\" facing=\"0\" area=\"{1200,800,200,200}\"/>"
	"<Player id=\"0\" team=\"1\"/><Player id=\"1\" team=\"1\"/><Player id=\"2\" team=\"1\"/>"
	"<Player id=\"3\" team=\"1\"/>"
	"<Item type=\"1\" x=\"1500\" y=\"700\" name=\"w\" r=\"1\" g=\"2\" b=\"3\" picName=\"Asteroid1.png\" rectX=\"0\" "
	"rectY=\"0\" rectW=\"40\" rectH=\"40\" mass=\"100\" radius=\"20\" velx=\"0\" vely=\"0\" hp=\"50\" "
	"indestructible=\"1\" wallType=\"0\" dustR=\"9\" dustG=\"8\" dustB=\"7\"/>"
	"<Junk x=\"1100\" y=\"1100\" picName=\"Asteroid2.png\" mass=\"3\" radius=\"12\" velx=\"0\" vely=\"0\" hp=\"40\" "
	"dustR=\"1\" dustG=\"2\" dustB=\"3\"/>"
	"<FightingObject type=\"ship\" x=\"1750\" y=\"900\" job=\"brute\" team=\"2\"/>"
	"<FightingObject type=\"ship\" x=\"1000\" y=\"1400\" job=\"sniper\" team=\"2\"/>"
	"</Level></BRT_Map>";

struct Rgb {
	int r, g, b;
};

class SceneShots : public DummyScreenTest {
protected:
	void SetUp() override
	{
		DummyScreenTest::SetUp();
		ASSERT_TRUE(game.ok());
		map = ScenePreview::firstMap();
		if (map.empty()) {
			map = "maps/stand-in.brm";
			std::ofstream(map) << standInMap;
		}
		ASSERT_TRUE(preview.start());
	}
	// Draws the scene for n players, saves it through screenShot and reads
	// the file back.
	SDL_Surface* shoot(int players)
	{
		if (!preview.load(map, players))
			return nullptr;
		preview.draw();
		const std::string file = "shot" + std::to_string(nextUniqueShot(0)) + ".png";
		screenShot();
		SDL_Surface* picture = IMG_Load(file.c_str());
		return picture ? SDL_ConvertSurface(picture, screen->format, 0) : nullptr;
	}
	static Rgb at(SDL_Surface* s, int x, int y)
	{
		Uint8 r, g, b;
		Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
		SDL_GetRGB(row[x], s->format, &r, &g, &b);
		return {r, g, b};
	}

	GameCopy game;
	ScenePreview preview;
	std::string map;
};

} // namespace

TEST_F(SceneShots, LinesBandsAndRadarCentres)
{
	for (int players : {1, 2, 4}) {
		SCOPED_TRACE(players);
		SDL_Surface* shot = shoot(players);
		ASSERT_NE(shot, nullptr) << map;
		ASSERT_EQ(shot->w, 800);
		for (int y : {10, 200, 470}) {
			Rgb line = at(shot, 400, y);
			EXPECT_EQ(line.r + line.g + line.b == 3 * 255, players > 1) << y;
		}
		Rgb across = at(shot, 100, 240);
		EXPECT_EQ(across.r + across.g + across.b == 3 * 255, players == 4);
		for (int i = 0; i < players; ++i) {
			SCOPED_TRACE(i);
			const SDL_Rect v = ScenePreview::viewOf(players, i);
			ASSERT_TRUE(env.playerShips[i]->isActive());
			// The energy bar's outline is white at alpha 112 over whatever lies below.
			const int ax = v.x + v.w / 4, ay = v.y + v.h - v.h / 10;
			Rgb outline = at(shot, ax + v.w / 8, ay + v.h / 20);
			EXPECT_GE(std::min({outline.r, outline.g, outline.b}), 100);
			Rgb fill = at(shot, ax + 3, ay + v.h / 20 + 4);
			EXPECT_GE(fill.g, 80) << "energy";
			// The owner's cyan mark in the middle of the radar display (allies
			// later in the list may be drawn over part of it).
			const int c = std::max(v.w, v.h) / 3 / 2 + 3;
			int cyan = 0;
			for (int y = -2; y <= 2; ++y)
				for (int x = -2; x <= 2; ++x) {
					Rgb p = at(shot, v.x + c + x, v.y + c + y);
					cyan += p.r == 0 && p.g == 255 && p.b == 255;
				}
			EXPECT_GT(cyan, 0);
		}
		SDL_FreeSurface(shot);
		preview.unload();
	}
}
