// The per-frame particle and effect passes of a battle: ageing a few
// thousand particles, and drawing them and a few dozen ripples and light
// bursts into four split-screen views, at detail 1 against detail 2. The
// particles' passes are measured against the same steps over the particles
// kept as they were before, one heap record each in a linked list, with
// every particle's offset in every view worked out; the ratios follow the
// table, with the effects drawn through SDL_gfx beside Quillo's quick paths.
#include "battle/Environment.h"
#include "battle/Pixy.h"
#include "media/draw/CircleRipple.h"
#include "media/core/Helpers.h"
#include "media/draw/LightBurst.h"
#include "media/draw/Quillo.h"
#include "media/core/Video.h"

#include "battle/Geometry.h"

#include "FourViewBattle.h"
#include "RatioReporter.h"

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
	env.pixies = new PixyList();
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

// The particles of env.pixies, each in a heap record of its own in a
// linked list.
struct ListedPixies {
	ListedPixies()
	{
		for (const Pixy& p : *env.pixies)
			list.add(new Pixy(p));
	}
	~ListedPixies() { list.free(); }
	List<Pixy*> list;
};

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

void BM_CompPixysInList(benchmark::State& state)
{
	prepare();
	fillPixies((int)state.range(0));
	ListedPixies listed;
	List<Pixy*>& list = listed.list;
	env.dt = 0.02f;
	for (auto _ : state) {
		env.clock += 20;
		list.reset();
		while (list.ready()) {
			Pixy* p = list.iterate();
			if (stepPixy(*p)) {
				list.remove();
				delete p;
			}
		}
	}
	state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_DrawPixysInList(benchmark::State& state)
{
	prepare();
	fillPixies((int)state.range(0));
	ListedPixies listed;
	List<Pixy*>& list = listed.list;
	env.detail = (int)state.range(1);
	const bool soft = env.detail >= 2;
	for (auto _ : state) {
		for (int i = 0; i < 4; ++i) {
			const SDL_Rect& view = env.views[i];
			list.reset();
			while (list.ready()) {
				const Pixy& p = *list.iterate();
				int sx = getViewOffset(p.x, env.width, env.camX[i]);
				int sy = getViewOffset(p.y, env.height, env.camY[i]);
				if (sx >= 0 && sx < view.w && sy >= 0 && sy < view.h)
					drawPixy(p, Sint16(view.x + sx), Sint16(view.y + sy), soft);
			}
		}
	}
	state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Every effect drawn into every view, through Quillo's quick paths or with
// every shape through SDL_gfx.
void drawEffects(benchmark::State& state, bool quickPaths)
{
	prepare();
	fillEffects((int)state.range(0));
	env.detail = (int)state.range(1);
	QLO_SetQuickPaths(quickPaths);
	for (auto _ : state) {
		for (int view = 0; view < 4; ++view) {
			env.effects->reset();
			while (env.effects->ready())
				env.effects->iterate()->draw(view);
		}
	}
	QLO_SetQuickPaths(true);
	state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BM_DrawEffects(benchmark::State& state)
{
	drawEffects(state, true);
}
void BM_DrawEffectsSdlGfx(benchmark::State& state)
{
	drawEffects(state, false);
}

} // namespace

BENCHMARK(BM_CompPixys)->Arg(6000);
BENCHMARK(BM_CompPixysInList)->Arg(6000);
BENCHMARK(BM_DrawPixys)->Args({6000, 1})->Args({6000, 2});
BENCHMARK(BM_DrawPixysInList)->Args({6000, 1})->Args({6000, 2});
BENCHMARK(BM_DrawEffects)->Args({40, 1})->Args({40, 2});
BENCHMARK(BM_DrawEffectsSdlGfx)->Args({40, 2});

int main(int argc, char** argv)
{
	return runWithRatios(argc, argv,
		{{"ageing, listed / kept in one block", "BM_CompPixysInList/6000", "BM_CompPixys/6000"},
			{"drawing at detail 1, listed / kept in one block", "BM_DrawPixysInList/6000/1", "BM_DrawPixys/6000/1"},
			{"drawing at detail 2, listed / kept in one block", "BM_DrawPixysInList/6000/2", "BM_DrawPixys/6000/2"},
			{"ripples and light bursts at detail 2, through SDL_gfx / quick paths", "BM_DrawEffectsSdlGfx/40/2",
				"BM_DrawEffects/40/2"}});
}
