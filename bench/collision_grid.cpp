// Finding the touching pairs among N fighters of radius 20 on a world that
// wraps, as the collision passes do each frame: re-filing every fighter on
// the collision grid and asking it for each fighter's neighbours, against
// testing every pair at its nearest image. The world is 3000 x 2000 for
// every N, and then grows with N so that the fighters lie as densely as
// 1000 of them on 3000 x 2000; there the grid's cost per fighter should not
// grow with N (the ratio follows the table).
#include "battle/Quadtree.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

// The size of a world that wraps.
struct World {
	int w, h;
};
const World fixedWorld = {3000, 2000};

// The world on which n fighters lie as densely as 1000 on 3000 x 2000.
World denseWorld(int n)
{
	const double side = std::sqrt(n / 1000.0);
	return {int(3000 * side + 0.5), int(2000 * side + 0.5)};
}
const float fighterRadius = 20;
// The frame time by which the fighters drift between iterations.
const float frameTime = 0.02f;

struct Fighter {
	float x, y, vx, vy, radius;
};

typedef std::set<std::pair<const Fighter*, const Fighter*>> Pairs;

std::vector<Fighter> makeFighters(int n, World world)
{
	std::mt19937 rng(2024);
	std::uniform_real_distribution<float> px(0, float(world.w)), py(0, float(world.h)), v(-150, 150);
	std::vector<Fighter> out((size_t)n);
	for (Fighter& f : out)
		f = {px(rng), py(rng), v(rng), v(rng), fighterRadius};
	return out;
}

void wrap(float& p, float size)
{
	if (p > size)
		p -= size;
	if (p < 0)
		p += size;
}

void drift(std::vector<Fighter>& fighters, World world)
{
	for (Fighter& f : fighters) {
		f.x += f.vx * frameTime;
		f.y += f.vy * frameTime;
		wrap(f.x, float(world.w));
		wrap(f.y, float(world.h));
	}
}

float nearest(float p, float ref, float size)
{
	if (p < ref - size / 2)
		return p + size;
	if (p > ref + size / 2)
		return p - size;
	return p;
}

bool touch(const Fighter& a, const Fighter& b, World world)
{
	float dx = a.x - nearest(b.x, a.x, float(world.w)), dy = a.y - nearest(b.y, a.y, float(world.h));
	float r = (float)(int)(a.radius + b.radius);
	return r * r > dx * dx + dy * dy;
}

// The grid of the battle, filed as the battle set-up files it.
struct GridWorld {
	GridWorld(int n, World world) : world(world), fighters(makeFighters(n, world))
	{
		grid.init(world.w, world.h, 100, 100, true);
		for (Fighter& f : fighters)
			grid.add(&f, f.x, f.y);
	}
	// One frame: every fighter re-filed, then every fighter's neighbours
	// tested; calls met(a, b) for each touch.
	template <class Met>
	void frame(Met met)
	{
		for (Fighter& f : fighters)
			grid.move(&f, f.x, f.y);
		for (Fighter& a : fighters) {
			grid.getNear(a.x, a.y, a.radius + fighterRadius + 1, world.w, world.h, found);
			for (const QEntry<Fighter*>& e : found)
				if (e.obj != &a && touch(a, *e.obj, world))
					met(a, *e.obj);
		}
	}
	World world;
	std::vector<Fighter> fighters;
	Quadtree<Fighter*> grid;
	std::vector<QEntry<Fighter*>> found;
};

template <class Met>
void everyPair(std::vector<Fighter>& fighters, World world, Met met)
{
	for (Fighter& a : fighters)
		for (Fighter& b : fighters)
			if (&a != &b && touch(a, b, world))
				met(a, b);
}

// The touching pairs both ways over a few frames must be the same, and
// there must be some.
bool samePairs(int n, World size)
{
	GridWorld world(n, size);
	size_t met = 0;
	for (int frame = 0; frame < 20; ++frame) {
		Pairs byGrid, byWalk;
		world.frame([&](const Fighter& a, const Fighter& b) { byGrid.insert({&a, &b}); });
		everyPair(world.fighters, size, [&](const Fighter& a, const Fighter& b) { byWalk.insert({&a, &b}); });
		if (byGrid != byWalk)
			return false;
		met += byGrid.size();
		drift(world.fighters, size);
	}
	return met > 0;
}

void countPerFighter(benchmark::State& state, int n, long pairs)
{
	benchmark::DoNotOptimize(pairs);
	state.counters["pairs/frame"] = benchmark::Counter((double)pairs / (double)state.iterations());
	state.counters["ns/fighter"] =
		benchmark::Counter((double)n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
	state.SetItemsProcessed(state.iterations() * n);
}

void gridPairs(benchmark::State& state, World size)
{
	int n = (int)state.range(0);
	if (!samePairs(n, size)) {
		state.SkipWithError("the grid and the walk found different pairs");
		return;
	}
	GridWorld world(n, size);
	long pairs = 0;
	for (auto _ : state) {
		drift(world.fighters, size);
		world.frame([&pairs](const Fighter&, const Fighter&) { ++pairs; });
	}
	countPerFighter(state, n, pairs);
}

void BM_GridPairs(benchmark::State& state)
{
	gridPairs(state, fixedWorld);
}

void BM_GridPairsAsDense(benchmark::State& state)
{
	gridPairs(state, denseWorld((int)state.range(0)));
}

void BM_EveryPair(benchmark::State& state)
{
	int n = (int)state.range(0);
	std::vector<Fighter> fighters = makeFighters(n, fixedWorld);
	long pairs = 0;
	for (auto _ : state) {
		drift(fighters, fixedWorld);
		everyPair(fighters, fixedWorld, [&pairs](const Fighter&, const Fighter&) { ++pairs; });
	}
	countPerFighter(state, n, pairs);
}

} // namespace

BENCHMARK(BM_GridPairs)->Arg(100)->Arg(300)->Arg(1000);
BENCHMARK(BM_GridPairsAsDense)->Arg(100)->Arg(1000)->Arg(3000);
BENCHMARK(BM_EveryPair)->Arg(100)->Arg(300)->Arg(1000);

int main(int argc, char** argv)
{
	return runWithRatios(argc, argv,
		{{"grid per fighter at 3000 / at 100 fighters, as dense", "BM_GridPairsAsDense/3000:ns/fighter",
			"BM_GridPairsAsDense/100:ns/fighter"}});
}
