// The whole battle frame on one core, as the game plays it: the seeded
// stress world (100 fighters with pilots, 300 projectiles kept in flight,
// 100 pieces of junk, 50 walls on 3000 x 2000; the human ships flying and
// firing) and the empty world of the four human ships alone, each drawn in
// 4 views and in 1, against the floor of drawing a frame at all: one copy of
// a full-screen picture onto the screen. Then the simulation alone at 100,
// 1000 and 1650 bodies as densely packed as in the stress world (1650 in its
// mix are 300 fighters, the most a map may hold). Each run
// prints the ms per frame of every simulation and scene pass and the bodies
// alive on average; the ratios and their goals follow the table.
#include "battle/LevelSetup.h"
#include "media/core/Video.h"

#include "MovingBattle.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

WorldRecipe emptyWorld()
{
	WorldRecipe r;
	r.ships = r.drones = r.turrets = 0;
	r.projectiles = r.junk = r.walls = 0;
	return r;
}

void frames(benchmark::State& state, WorldRecipe recipe, int views)
{
	MovingBattle battle(recipe, views);
	for (auto _ : state)
		battle.frame(state, true);
	battle.report(state, true);
}

void stress4Views(benchmark::State& state)
{
	frames(state, stressWorld(), 4);
}
void stress1View(benchmark::State& state)
{
	frames(state, stressWorld(), 1);
}
void empty4Views(benchmark::State& state)
{
	frames(state, emptyWorld(), 4);
}
void empty1View(benchmark::State& state)
{
	frames(state, emptyWorld(), 1);
}

// One SDL_BlitSurface of an 800 x 480 picture in the screen's format onto
// the whole screen.
void fullScreenCopy(benchmark::State& state)
{
	MovingBattle battle(emptyWorld(), 1);
	SDL_Surface* drawn = SDL_CreateRGBSurface(SDL_SWSURFACE, screen->w, screen->h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
	SDL_Surface* picture = SDL_DisplayFormat(drawn);
	SDL_FreeSurface(drawn);
	SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 20, 30, 60));
	SDL_SetClipRect(screen, nullptr);
	for (auto _ : state)
		SDL_BlitSurface(picture, nullptr, screen, nullptr);
	SDL_FreeSurface(picture);
}

// The simulation passes alone, no drawing, at about `objects` bodies.
void denseSimulation(benchmark::State& state)
{
	MovingBattle battle(denseWorld(int(state.range(0))), 1);
	for (auto _ : state)
		battle.frame(state, false);
	battle.report(state, false);
	state.counters["sim_us_per_object"] =
		1000 * battle.simulation(int(state.iterations())) / battle.objects(int(state.iterations()));
}

// The densest world of the series: the stress world's 100 fighters in 550
// bodies, scaled to as many fighters as a map may hold.
const int densest = 550 * MaxMapFighters / 100;
// Frames of each dense world: enough that the smallest runs for a while.
const int denseFrames = 2000;

std::string denseFigure(int bodies)
{
	return "denseSimulation/" + std::to_string(bodies) + "/iterations:" + std::to_string(denseFrames) +
		":sim_us_per_object";
}

} // namespace

BENCHMARK(stress4Views)->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(stress1View)->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(empty4Views)->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(empty1View)->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(fullScreenCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(denseSimulation)->Unit(benchmark::kMillisecond)->Arg(100)->Arg(1000)->Arg(densest)->Iterations(denseFrames);

int main(int argc, char** argv)
{
	return runWithRatios(argc, argv,
		{{"4-view stress frame / full-screen copy", "stress4Views/iterations:1000", "fullScreenCopy", 4},
			{"4-view stress frame / 1-view stress frame", "stress4Views/iterations:1000", "stress1View/iterations:1000",
				1.3},
			{"simulation per body at " + std::to_string(densest) + " / at 100 bodies, as dense", denseFigure(densest),
				denseFigure(100), 1.3},
			{"4-view stress frame / 4-view empty frame", "stress4Views/iterations:1000", "empty4Views/iterations:1000"},
			{"4-view stress frame, this machine (the aim: 1.5 on an idle core)", "stress4Views/iterations:1000", "",
				1.5}});
}
