// Finding the touching pairs among N fighters of radius 20 on a 3000 x 2000
// world that wraps, as the collision passes do each frame: re-filing every
// fighter on the collision grid and asking it for each fighter's
// neighbours, against testing every pair at its nearest image.
#include "battle/Quadtree.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

const int worldW = 3000;
const int worldH = 2000;
const float fighterRadius = 20;
// The frame time by which the fighters drift between iterations.
const float frameTime = 0.02f;

struct Fighter {
	float x, y, vx, vy, radius;
};

typedef std::set<std::pair<const Fighter*, const Fighter*>> Pairs;

std::vector<Fighter> makeFighters(int n)
{
	std::mt19937 rng(2024);
	std::uniform_real_distribution<float> px(0, worldW), py(0, worldH), v(-150, 150);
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

void drift(std::vector<Fighter>& fighters)
{
	for (Fighter& f : fighters) {
		f.x += f.vx * frameTime;
		f.y += f.vy * frameTime;
		wrap(f.x, worldW);
		wrap(f.y, worldH);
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

bool touch(const Fighter& a, const Fighter& b)
{
	float dx = a.x - nearest(b.x, a.x, worldW), dy = a.y - nearest(b.y, a.y, worldH);
	float r = (float)(int)(a.radius + b.radius);
	return r * r > dx * dx + dy * dy;
}

// The grid of the battle, filed as the battle set-up files it.
struct GridWorld {
	explicit GridWorld(int n) : fighters(makeFighters(n))
	{
		grid.init(worldW, worldH, 100, 100, true);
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
			grid.getNear(a.x, a.y, a.radius + fighterRadius + 1, worldW, worldH, found);
			for (const QEntry<Fighter*>& e : found)
				if (e.obj != &a && touch(a, *e.obj))
					met(a, *e.obj);
		}
	}
	std::vector<Fighter> fighters;
	Quadtree<Fighter*> grid;
	std::vector<QEntry<Fighter*>> found;
};

template <class Met>
void everyPair(std::vector<Fighter>& fighters, Met met)
{
	for (Fighter& a : fighters)
		for (Fighter& b : fighters)
			if (&a != &b && touch(a, b))
				met(a, b);
}

// The touching pairs both ways over a few frames must be the same, and
// there must be some.
bool samePairs(int n)
{
	GridWorld world(n);
	size_t met = 0;
	for (int frame = 0; frame < 20; ++frame) {
		Pairs byGrid, byWalk;
		world.frame([&](const Fighter& a, const Fighter& b) { byGrid.insert({&a, &b}); });
		everyPair(world.fighters, [&](const Fighter& a, const Fighter& b) { byWalk.insert({&a, &b}); });
		if (byGrid != byWalk)
			return false;
		met += byGrid.size();
		drift(world.fighters);
	}
	return met > 0;
}

void BM_GridPairs(benchmark::State& state)
{
	int n = (int)state.range(0);
	if (!samePairs(n)) {
		state.SkipWithError("the grid and the walk found different pairs");
		return;
	}
	GridWorld world(n);
	long pairs = 0;
	for (auto _ : state) {
		drift(world.fighters);
		world.frame([&pairs](const Fighter&, const Fighter&) { ++pairs; });
	}
	benchmark::DoNotOptimize(pairs);
	state.counters["pairs/frame"] = benchmark::Counter((double)pairs / (double)state.iterations());
	state.counters["ns/fighter"] =
		benchmark::Counter((double)n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
	state.SetItemsProcessed(state.iterations() * n);
}

void BM_EveryPair(benchmark::State& state)
{
	int n = (int)state.range(0);
	std::vector<Fighter> fighters = makeFighters(n);
	long pairs = 0;
	for (auto _ : state) {
		drift(fighters);
		everyPair(fighters, [&pairs](const Fighter&, const Fighter&) { ++pairs; });
	}
	benchmark::DoNotOptimize(pairs);
	state.counters["pairs/frame"] = benchmark::Counter((double)pairs / (double)state.iterations());
	state.counters["ns/fighter"] =
		benchmark::Counter((double)n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
	state.SetItemsProcessed(state.iterations() * n);
}

} // namespace

BENCHMARK(BM_GridPairs)->Arg(100)->Arg(300)->Arg(1000);
BENCHMARK(BM_EveryPair)->Arg(100)->Arg(300)->Arg(1000);

BENCHMARK_MAIN();
