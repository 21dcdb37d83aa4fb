// Drawing fighters, per frame: 100 active ships with bars and names, ten
// inside each of four 400 x 240 views of a 3000 x 2000 world, every one
// drawn into every view as the scene drawing does (the clip keeps out what
// lies outside). Turning the picture afresh at every draw is measured
// against the table of turned pictures, for the whole draw and for the
// pictures alone (the view's own fighter shows no bars or name), and the
// darkening of a hidden ship's picture. The ratios and the memory of the
// tables are printed after the table.
#include "battle/Environment.h"
#include "battle/Ship.h"
#include "components/Hull.h"
#include "components/ShieldGen.h"
#include "components/HullDef.h"
#include "components/ShieldGenDef.h"
#include "media/core/Video.h"
#include "media/draw/DrawHelpers.h"
#include "media/draw/ImageHolder.h"
#include "media/draw/TurnedPictures.h"
#include "media/text/Fonts.h"

#include "FourViewBattle.h"
#include "RatioReporter.h"

#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int worldW = 3000, worldH = 2000, shipId = 100;
const char* fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::vector<Ship*> ships;

// The battle and its ships, made by the first benchmark that runs.
void makeBattle()
{
	startFourViewBattle(worldW, worldH);
	// In the screen's layout with alpha, as the game loads its ship pictures.
	SDL_Surface* drawn = shipPicture();
	objectImages[shipId] = ImageBlock(shipId, SDL_DisplayFormatAlpha(drawn));
	SDL_FreeSurface(drawn);
	if (TTF_Init() != 0 || !RS20Font.load(fontFile, 16, SDL_Color{255, 80, 80, 0}, TTF_STYLE_NORMAL))
		std::abort();
	RS20Font.setDest(screen);
	const int cams[4][2] = {{0, 0}, {1000, 0}, {0, 1000}, {1000, 1000}};
	for (int i = 0; i < 4; ++i) {
		env.camX[i] = cams[i][0];
		env.camY[i] = cams[i][1];
	}
	std::srand(17);
	for (int i = 0; i < 100; ++i) {
		Ship* ship = new Ship(shipId, nullptr, "Pilot " + std::to_string(i));
		HullDef h;
		h.hpMax.min = h.hpMax.max = 100;
		h.hpMax.set(100);
		ship->setHull(new Hull(h));
		ShieldGenDef g;
		g.shieldMax.min = g.shieldMax.max = 50;
		g.shieldMax.set(50);
		ship->setShieldGen(new ShieldGen(g));
		ship->reset();
		ship->shields = 30;
		if (i < 40) {
			// Ten inside each view.
			ship->x = float(cams[i / 10][0] + 30 + std::rand() % 340);
			ship->y = float(cams[i / 10][1] + 30 + std::rand() % 180);
		} else {
			ship->x = float(2000 + std::rand() % 900);
			ship->y = float(std::rand() % worldH);
		}
		ship->direction = float(std::rand() % 360);
		ships.push_back(ship);
	}
}

void prepare()
{
	static const bool made = (makeBattle(), true);
	(void)made;
}

// One frame: every ship into every view, each turned on by 3 degrees.
void drawFrame(bool ownShips)
{
	for (int v = 0; v < 4; ++v) {
		const SDL_Rect& view = env.views[v];
		QLO_SetClip(screen, view);
		for (Ship* ship : ships) {
			int sx = int(ship->x) - env.camX[v] + view.x;
			int sy = int(ship->y) - env.camY[v] + view.y;
			ship->draw(sx, sy, view, ownShips);
		}
		QLO_RestoreClip(screen);
	}
	for (Ship* ship : ships)
		ship->direction += 3;
}

void frames(benchmark::State& state, bool literal, bool ownShips)
{
	prepare();
	ArmedFighter::turnEveryDraw = literal;
	// Every turn of the table made before the clock runs.
	for (int i = 0; i < 120; ++i)
		drawFrame(ownShips);
	for (auto _ : state)
		drawFrame(ownShips);
	ArmedFighter::turnEveryDraw = false;
}

void turnedEveryDraw(benchmark::State& state)
{
	frames(state, true, false);
}
void fromTheTable(benchmark::State& state)
{
	frames(state, false, false);
}
void picturesTurnedEveryDraw(benchmark::State& state)
{
	frames(state, true, true);
}
void picturesFromTheTable(benchmark::State& state)
{
	frames(state, false, true);
}

// Painting one turned ship picture dark, as a hidden own ship is painted
// at every draw: the picture's own pixels alone, against a blended fill over
// the whole picture (which darkens its see-through corners too).
void paint(benchmark::State& state, bool ownPixels)
{
	prepare();
	SDL_Surface* turned = QLO_Rotate(objectImages[shipId].base, 30, 0);
	const Uint32 black = SDL_MapRGB(turned->format, 0, 0, 0);
	for (auto _ : state) {
		if (ownPixels)
			QLO_TintPicture(turned, black, 200);
		else
			QLO_RectFilledBlend(turned, 0, 0, Sint16(turned->w - 1), Sint16(turned->h - 1), black, 200);
		benchmark::DoNotOptimize(turned->pixels);
	}
	SDL_FreeSurface(turned);
}
void paintOwnPixels(benchmark::State& state)
{
	paint(state, true);
}
void paintWholePicture(benchmark::State& state)
{
	paint(state, false);
}

BENCHMARK(paintOwnPixels)->Unit(benchmark::kMicrosecond);
BENCHMARK(paintWholePicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(turnedEveryDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(fromTheTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(picturesTurnedEveryDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(picturesFromTheTable)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
	int result = runWithRatios(argc, argv,
		{{"whole draw: turned at every draw / from the table", "turnedEveryDraw", "fromTheTable"},
			{"pictures alone: turned at every draw / from the table", "picturesTurnedEveryDraw",
				"picturesFromTheTable"},
			{"darkening a turned picture: its own pixels / a blended fill", "paintOwnPixels", "paintWholePicture"}});
	std::printf("table memory: %zu bytes in %d table(s) of a 40 x 40 picture\n", TurnedPictures::totalBytes(),
		TurnedPictures::tableCount());
	return result;
}
