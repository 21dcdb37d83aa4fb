// Per frame, the cost of the abilities that change how a ship is shown: 40
// ships, ten inside each of four 400 x 240 views, drawn into every view.
// - A ship drawn with the picture its ability offers (a held Massive) is
//   turned afresh at every draw, against the same ships drawn from the
//   table of turned pictures.
// - A Dash's ghost trail (its step every frame, a copy every 100 ms, and its
//   ghosts drawn into every view), against the plain cooldown step of an
//   ability without a trail and the ships' own drawing.
// The ratios are printed after the table.
#include "battle/Environment.h"
#include "battle/Ship.h"
#include "components/AppearanceSpecials.h"
#include "components/MovementSpecials.h"
#include "components/SpecialDef.h"
#include "media/core/Video.h"
#include "media/draw/DrawHelpers.h"
#include "media/draw/ImageHolder.h"

#include "FourViewBattle.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int worldW = 3000, worldH = 2000, shipId = 100;

std::vector<Ship*> ships;

SpecialDef definition(const char* type, float strength)
{
	SpecialDef def;
	def.name = type;
	def.type = type;
	def.picFileName = "none.png";
	for (Upgradable<float>* stat : {&def.effectStrength, &def.effectStrength2, &def.energyUsage, &def.restCharge}) {
		stat->min = stat->max = 0;
		stat->set(0);
	}
	def.effectStrength.min = def.effectStrength.max = strength;
	def.effectStrength.set(strength);
	def.restCharge.min = def.restCharge.max = 100;
	def.restCharge.set(100);
	return def;
}

void makeBattle()
{
	startFourViewBattle(worldW, worldH);
	SDL_Surface* drawn = shipPicture();
	objectImages[shipId] = ImageBlock(shipId, SDL_DisplayFormatAlpha(drawn));
	SDL_FreeSurface(drawn);
	const int cams[4][2] = {{0, 0}, {1000, 0}, {0, 1000}, {1000, 1000}};
	for (int i = 0; i < 4; ++i) {
		env.camX[i] = cams[i][0];
		env.camY[i] = cams[i][1];
	}
	env.dt = 0.02f;
	env.clock = 10000;
	std::srand(17);
	for (int i = 0; i < 40; ++i) {
		Ship* ship = new Ship(shipId, nullptr, "Pilot " + std::to_string(i));
		ship->reset();
		ship->x = float(cams[i / 10][0] + 30 + std::rand() % 340);
		ship->y = float(cams[i / 10][1] + 30 + std::rand() % 180);
		ship->direction = float(std::rand() % 360);
		ships.push_back(ship);
	}
}

void prepare()
{
	static const bool made = (makeBattle(), true);
	(void)made;
}

// Gives every ship a new ability of the type, reset for it.
void equip(const char* type, float strength)
{
	for (Ship* ship : ships) {
		delete ship->special;
		ship->setSpecial(makeSpecial(definition(type, strength)));
		ship->special->reset(ship);
	}
}

void drawShips()
{
	for (int v = 0; v < 4; ++v) {
		const SDL_Rect& view = env.views[v];
		QLO_SetClip(screen, view);
		for (Ship* ship : ships)
			ship->draw(int(ship->x) - env.camX[v] + view.x, int(ship->y) - env.camY[v] + view.y, view, true);
		QLO_RestoreClip(screen);
	}
	for (Ship* ship : ships)
		ship->direction += 3;
}

// One frame of the abilities: the step of each, then their drawing into every view.
void stepAbilities()
{
	env.clock += 20;
	for (Ship* ship : ships)
		ship->special->comp(ship);
	for (int v = 0; v < 4; ++v) {
		QLO_SetClip(screen, env.views[v]);
		for (Ship* ship : ships)
			ship->special->draw(ship, v);
		QLO_RestoreClip(screen);
	}
}

void shipsFromTheTable(benchmark::State& state)
{
	prepare();
	equip("Flip", 0);
	for (int i = 0; i < 120; ++i)
		drawShips();
	for (auto _ : state)
		drawShips();
}

void shipsWithTheirAppearance(benchmark::State& state)
{
	prepare();
	equip("Massive", 10);
	for (Ship* ship : ships)
		ship->specialPress();
	for (auto _ : state)
		drawShips();
	for (Ship* ship : ships)
		ship->specialRelease();
}

void ghostTrails(benchmark::State& state)
{
	prepare();
	equip("Dash", 0);
	int frame = 0;
	for (auto _ : state) {
		// A new boost every second, so that the trail always runs.
		if (frame++ % 50 == 0)
			for (Ship* ship : ships)
				ship->specialPress();
		stepAbilities();
	}
}

void plainCooldownSteps(benchmark::State& state)
{
	prepare();
	equip("Flip", 0);
	for (auto _ : state)
		stepAbilities();
}

BENCHMARK(shipsFromTheTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(shipsWithTheirAppearance)->Unit(benchmark::kMicrosecond);
BENCHMARK(ghostTrails)->Unit(benchmark::kMicrosecond);
BENCHMARK(plainCooldownSteps)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
	return runWithRatios(argc, argv,
		{{"ships: turned appearance / from the table", "shipsWithTheirAppearance", "shipsFromTheTable"},
			{"ghost trails / ships from the table", "ghostTrails", "shipsFromTheTable"},
			{"ghost trails / plain cooldown steps", "ghostTrails", "plainCooldownSteps"}});
}
