// The per-frame particle and effect passes of a battle: ageing a few
// thousand particles, and drawing them and a few dozen ripples and light
// bursts into four split-screen views, at detail 1 against detail 2.
#include "battle/Environment.h"
#include "battle/Pixy.h"
#include "media/draw/CircleRipple.h"
#include "media/core/Helpers.h"
#include "media/draw/LightBurst.h"
#include "media/core/Video.h"

#include "FourViewBattle.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

const int worldW = 3000;
const int worldH = 2000;

// A four-view battle state on the dummy screen, made once.
void prepare()
{
	static bool ready = false;
	if (ready)
		return;
	ready = true;
	startFourViewBattle(worldW, worldH);
	for (int i = 0; i < 4; ++i) {
		env.camX[i] = i * 700;
		env.camY[i] = i * 400;
	}
	env.pixies = new List<Pixy*>();
	env.effects = new List<GraphicalEffect*>();
}

void fillPixies(int count)
{
	env.pixies->free();
	std::srand(1);
	for (int i = 0; i < count; ++i)
		addPixy(env.pixies, (float)randr(0, worldW), (float)randr(0, worldH), randf(-30, 30), randf(-30, 30), 0x808080,
			-1, false);
}

void fillEffects(int count)
{
	env.effects->free();
	std::srand(2);
	for (int i = 0; i < count; ++i) {
		float x = (float)randr(0, worldW), y = (float)randr(0, worldH);
		if (i % 2)
			env.effects->add(new CircleRipple(x, y, 70, 0, 0xa9a9a9, 3));
		else
			env.effects->add(new LightBurst(x, y, 100, 0, 0xffffff, 5, 3));
	}
	env.effects->reset();
	while (env.effects->ready())
		env.effects->iterate()->life = 0.5f;
}

void BM_CompPixys(benchmark::State& state)
{
	prepare();
	fillPixies((int)state.range(0));
	env.dt = 0.02f;
	for (auto _ : state) {
		env.clock += 20;
		compPixys();
	}
	state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_DrawPixys(benchmark::State& state)
{
	prepare();
	fillPixies((int)state.range(0));
	env.detail = (int)state.range(1);
	for (auto _ : state)
		drawPixys(4, env.pixies, env.camX, env.camY, env.views);
	state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_DrawEffects(benchmark::State& state)
{
	prepare();
	fillEffects((int)state.range(0));
	env.detail = (int)state.range(1);
	for (auto _ : state) {
		for (int view = 0; view < 4; ++view) {
			env.effects->reset();
			while (env.effects->ready())
				env.effects->iterate()->draw(view);
		}
	}
	state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_CompPixys)->Arg(3000);
BENCHMARK(BM_DrawPixys)->Args({3000, 1})->Args({3000, 2});
BENCHMARK(BM_DrawEffects)->Args({40, 1})->Args({40, 2});

BENCHMARK_MAIN();
