// The whole battle frame on one core: a seeded 3000 x 2000 stress world (4
// human ships, 32 computer ships, 32 drones and 32 turrets with tier-1
// parts and pilots, 300 shells in flight, 100 pieces of junk, 50 walls) and
// the empty world of the four human ships alone, each drawn in 4 views and
// in 1. The world is rebuilt from its seed every 250 frames, outside the
// timing, so that its counts hold. Each run prints the ms per frame of the
// simulation and of the drawing, the frame's share of its 20 ms period and
// the ms of every simulation pass, which names the pass that overruns.
#include "battle/BattleLoop.h"
#include "battle/Environment.h"

#include "support/BattleHarness.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

const unsigned seed = 31;
const int rebuildEvery = 250;
const double periodMs = 20;

WorldRecipe stressWorld()
{
	return WorldRecipe();
}

WorldRecipe emptyWorld()
{
	WorldRecipe r;
	r.ships = r.drones = r.turrets = 0;
	r.projectiles = r.junk = r.walls = 0;
	return r;
}

void startOnce()
{
	static const bool started = [] {
		if (chdir(BRANTORA_GAME_DIR) != 0 || !BattleHarness::startGame()) {
			std::fprintf(stderr, "no game to run in %s\n", BRANTORA_GAME_DIR);
			std::abort();
		}
		return true;
	}();
	(void)started;
}

// This thread's CPU time in ms: on a shared machine the wall clock also
// counts the time other programs take.
double cpuMs()
{
	timespec t;
	clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
	return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void frames(benchmark::State& state, WorldRecipe (*recipe)(), int views)
{
	startOnce();
	std::unique_ptr<BattleHarness> battle;
	auto rebuild = [&] {
		battle.reset();
		battle = std::make_unique<BattleHarness>(seed);
		if (!battle->build(recipe()))
			std::abort();
		battle->showViews(views);
		battle->loop();
	};
	rebuild();
	std::vector<double> passMs(size_t(battlePassCount), 0.0);
	double drawMs = 0;
	int frame = 0;
	for (auto _ : state) {
		if (frame == rebuildEvery) {
			state.PauseTiming();
			rebuild();
			frame = 0;
			state.ResumeTiming();
		}
		battle->ticks.advance(BattleHarness::FrameMs);
		envTimer();
		for (int i = 0; i < battlePassCount; ++i) {
			const double t0 = cpuMs();
			battlePasses[i].run(env.players, env.numPlayers);
			passMs[size_t(i)] += cpuMs() - t0;
		}
		const double t0 = cpuMs();
		battle->loop().drawScene();
		drawMs += cpuMs() - t0;
		++frame;
	}
	double simMs = 0;
	for (int i = 0; i < battlePassCount; ++i) {
		simMs += passMs[size_t(i)];
		state.counters[battlePasses[i].name] =
			benchmark::Counter(passMs[size_t(i)], benchmark::Counter::kAvgIterations);
	}
	state.counters["sim_ms"] = benchmark::Counter(simMs, benchmark::Counter::kAvgIterations);
	state.counters["draw_ms"] = benchmark::Counter(drawMs, benchmark::Counter::kAvgIterations);
	state.counters["share_%"] =
		benchmark::Counter((simMs + drawMs) * 100 / periodMs, benchmark::Counter::kAvgIterations);
	battle.reset();
}

void stress4Views(benchmark::State& state)
{
	frames(state, stressWorld, 4);
}
void stress1View(benchmark::State& state)
{
	frames(state, stressWorld, 1);
}
void empty4Views(benchmark::State& state)
{
	frames(state, emptyWorld, 4);
}
void empty1View(benchmark::State& state)
{
	frames(state, emptyWorld, 1);
}

} // namespace

BENCHMARK(stress4Views)->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(stress1View)->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(empty4Views)->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(empty1View)->Unit(benchmark::kMillisecond)->Iterations(1000);

BENCHMARK_MAIN();
