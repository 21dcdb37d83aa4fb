// The HUD passes of a moving four-player battle against the bare scene they
// are drawn over, frame by frame in the same frames: the seeded stress world
// of the whole-frame benchmark (the human ships flying and firing, their
// speeds, targets and the fighters around them changing all the time). The
// HUD is measured with its texts and arrows kept between frames, made afresh
// every frame, and kept but with every shape drawn through SDL_gfx instead
// of Quillo's quick paths; the ratios and the goal follow the table.
#include "battle/Hud.h"
#include "media/draw/Quillo.h"

#include "MovingBattle.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

namespace {

void frames(benchmark::State& state, bool kept, bool quickPaths)
{
	setHudCaching(kept);
	QLO_SetQuickPaths(quickPaths);
	{
		MovingBattle battle(stressWorld(), 4);
		for (auto _ : state)
			battle.frame(state, true);
		battle.report(state, true);
	}
	QLO_SetQuickPaths(true);
	setHudCaching(true);
}

void hudKept(benchmark::State& state)
{
	frames(state, true, true);
}
void hudAfresh(benchmark::State& state)
{
	frames(state, false, true);
}
void hudKeptSdlGfx(benchmark::State& state)
{
	frames(state, true, false);
}

} // namespace

BENCHMARK(hudKept)->Unit(benchmark::kMillisecond)->Iterations(500);
BENCHMARK(hudAfresh)->Unit(benchmark::kMillisecond)->Iterations(500);
BENCHMARK(hudKeptSdlGfx)->Unit(benchmark::kMillisecond)->Iterations(500);

int main(int argc, char** argv)
{
	const std::string kept = "hudKept/iterations:500:", afresh = "hudAfresh/iterations:500:",
					  gfx = "hudKeptSdlGfx/iterations:500:";
	return runWithRatios(argc, argv,
		{{"kept HUD / bare scene, moving battle", kept + "hud_ms", kept + "scene_ms", 0.35},
			{"fresh HUD / kept HUD", afresh + "hud_ms", kept + "hud_ms"},
			{"kept HUD through SDL_gfx / kept HUD", gfx + "hud_ms", kept + "hud_ms"}});
}
