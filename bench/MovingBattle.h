#ifndef BRANTORA_BENCH_MOVINGBATTLE_H
#define BRANTORA_BENCH_MOVINGBATTLE_H

#include "battle/BattleLoop.h"
#include "battle/Environment.h"
#include "battle/FightingObject.h"
#include "battle/Pixy.h"
#include "battle/Views.h"

#include "support/BattleHarness.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <time.h>
#include <unistd.h>
#include <vector>

// The world of the benchmarks: 4 human ships, 32 computer ships, 32 drones
// and 32 turrets with tier-1 parts and pilots, 300 projectiles, 100 pieces
// of junk and 50 walls on 3000 x 2000.
inline WorldRecipe stressWorld()
{
	return WorldRecipe();
}

// The stress world's mix of 11 parts (2 fighters, 6 projectiles, 2 junk, 1
// wall) scaled to about `objects` bodies on a world whose area grows with
// them, so that they lie as densely as in the stress world.
inline WorldRecipe denseWorld(int objects)
{
	const double share = objects / 550.0;
	WorldRecipe r;
	const int fighters = int(100 * share + 0.5);
	r.ships = r.drones = r.turrets = std::max(1, (fighters - r.humans) / 3);
	r.projectiles = int(300 * share + 0.5);
	r.junk = int(100 * share + 0.5);
	r.walls = int(50 * share + 0.5);
	r.width = int(3000 * std::sqrt(share) + 0.5);
	r.height = int(2000 * std::sqrt(share) + 0.5);
	return r;
}

// This thread's CPU time in ms: on a shared machine the wall clock also
// counts the time other programs take.
inline double cpuMs()
{
	timespec t;
	clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
	return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A seeded battle of the game's own, run frame by frame on the fake clock
// through the game's own simulation and scene passes, each timed on its own:
// the human ships fly, turn, boost now and then and fire both weapons all
// the time, and every spent projectile is replaced at once, so that the
// recipe's count stays in flight. The world is rebuilt from its seed every
// 250 frames, outside the timing; the bookkeeping between passes is outside
// it too. The counters give ms per frame of every pass and the bodies alive
// on average.
class MovingBattle {
public:
	static const int rebuildEvery = 250;

	MovingBattle(WorldRecipe recipe, int views, unsigned seed = 31) : recipe(recipe), views(views), seed(seed)
	{
		startGameOnce();
		rebuild();
	}
	~MovingBattle() { battle.reset(); }

	// One frame, drawn or not.
	void frame(benchmark::State& state, bool draw)
	{
		if (battle->frames() == rebuildEvery) {
			state.PauseTiming();
			rebuild();
			state.ResumeTiming();
		}
		battle->startFrame();
		for (int i = 0; i < battlePassCount; ++i) {
			const double t0 = cpuMs();
			battlePasses[i].run(env.players, env.numPlayers);
			simMs[size_t(i)] += cpuMs() - t0;
		}
		state.PauseTiming();
		battle->keepProjectiles(recipe.projectiles);
		state.ResumeTiming();
		for (int i = 0; draw && i < scenePassCount; ++i) {
			const double t0 = cpuMs();
			battle->loop().drawScenePass(i);
			drawMs[size_t(i)] += cpuMs() - t0;
		}
		state.PauseTiming();
		count();
		state.ResumeTiming();
	}

	// ms per frame of the simulation, of the scene without the HUD, and of
	// the HUD, over `frames` frames.
	double simulation(int frames) const
	{
		return sum(simMs, [](int) { return true; }) / frames;
	}
	double scene(int frames) const
	{
		return sum(drawMs, [](int i) { return !scenePasses[i].hud; }) / frames;
	}
	double hud(int frames) const
	{
		return sum(drawMs, [](int i) { return scenePasses[i].hud; }) / frames;
	}
	// The bodies (active fighters, projectiles, junk, walls) alive on
	// average.
	double objects(int frames) const
	{
		return (alive[Fighters] + alive[Projectiles] + alive[Junk] + alive[Walls]) / frames;
	}

	// The counters of every pass and of the bodies alive.
	void report(benchmark::State& state, bool draw) const
	{
		const auto avg = benchmark::Counter::kAvgIterations;
		for (int i = 0; i < battlePassCount; ++i)
			state.counters[battlePasses[i].name] = benchmark::Counter(simMs[size_t(i)], avg);
		for (int i = 0; draw && i < scenePassCount; ++i)
			state.counters[scenePasses[i].name] = benchmark::Counter(drawMs[size_t(i)], avg);
		const int frames = int(state.iterations());
		state.counters["sim_ms"] = simulation(frames);
		if (draw) {
			state.counters["scene_ms"] = scene(frames);
			state.counters["hud_ms"] = hud(frames);
		}
		static const char* const names[KindCount] = {
			"humans", "fighters", "projectiles", "junk", "walls", "particles", "effects"};
		for (int k = 0; k < KindCount; ++k)
			state.counters[std::string("alive_") + names[k]] = benchmark::Counter(alive[k], avg);
		state.counters["objects"] = objects(frames);
	}

private:
	enum Kind { Humans, Fighters, Projectiles, Junk, Walls, Particles, Effects, KindCount };

	static void startGameOnce()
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

	void rebuild()
	{
		battle.reset();
		battle.reset(new BattleHarness(seed));
		if (!battle->build(recipe))
			std::abort();
		battle->showViews(views);
		battle->flyAndFire(rebuildEvery);
		battle->loop();
	}

	void count()
	{
		for (int i = 0; i < env.numPlayers; ++i)
			alive[Humans] += env.playerShips[i] && env.playerShips[i]->isActive();
		int active = 0;
		env.fighters->pushi();
		for (env.fighters->reset(); env.fighters->ready();)
			active += env.fighters->iterate()->isActive();
		env.fighters->popi();
		alive[Fighters] += active;
		alive[Projectiles] += env.projectiles->size();
		alive[Junk] += env.junk ? env.junk->size() : 0;
		alive[Walls] += env.walls->size();
		alive[Particles] += env.pixies->size();
		alive[Effects] += env.effects->size();
	}

	template <class Pick>
	static double sum(const std::vector<double>& ms, Pick pick)
	{
		double total = 0;
		for (size_t i = 0; i < ms.size(); ++i)
			if (pick(int(i)))
				total += ms[i];
		return total;
	}

	WorldRecipe recipe;
	int views;
	unsigned seed;
	std::unique_ptr<BattleHarness> battle;
	std::vector<double> simMs = std::vector<double>(size_t(battlePassCount), 0.0);
	std::vector<double> drawMs = std::vector<double>(size_t(scenePassCount), 0.0);
	double alive[KindCount] = {};
};

#endif
