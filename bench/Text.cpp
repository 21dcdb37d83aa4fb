// HUD, menus and battle messages draw text every frame: one blit per glyph
// from the glyph sheet. Plain drawing against drawing through a position
// callback, from a blended (per-pixel alpha) sheet and a colour-keyed one.
// Planet pictures are made once each while a battle map loads; the largest
// size is timed too.
#include "media/draw/Planet.h"
#include "media/text/Typerra.h"
#include "media/core/Video.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

const char* Line = "Shield 100%  Hull 87%  Energy 412/600  Credits 12040";

struct Fonts {
	SDL_Surface* target = nullptr;
	SDL_Surface* blendedSheet = nullptr;
	SDL_Surface* keyedSheet = nullptr;
	Typerra blended, keyed;
	Fonts()
	{
		target = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 480, 32, 0xff0000, 0xff00, 0xff, 0);
		TTF_Init();
		TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 14);
		blendedSheet = Typerra::buildSheet(font, SDL_Color{230, 200, 60, 0});
		keyedSheet = SDL_ConvertSurface(blendedSheet, target->format, SDL_SWSURFACE);
		TTF_CloseFont(font);
		blended.load(target, blendedSheet);
		keyed.load(target, keyedSheet);
	}
};

Fonts& fonts()
{
	static Fonts f;
	return f;
}

void wave(int&, int& y, Typerra::AnimData& d)
{
	y += (d.index % 3) - 1;
}

template <typename Draw>
void Text(benchmark::State& state, Draw draw)
{
	for (auto _ : state)
		benchmark::DoNotOptimize(draw(fonts()));
}
BENCHMARK_CAPTURE(Text, blended, [](Fonts& f) { return f.blended.draw(10, 10, "%s", Line); });
BENCHMARK_CAPTURE(Text, keyed, [](Fonts& f) { return f.keyed.draw(10, 10, "%s", Line); });
BENCHMARK_CAPTURE(Text, keyedThroughCallback, [](Fonts& f) { return f.keyed.drawPos(10, 10, wave, "%s", Line); });
BENCHMARK_CAPTURE(Text, keyedCentred, [](Fonts& f) { return f.keyed.drawCenter(400, 10, "%s", Line); });

void PlanetLargest(benchmark::State& state)
{
	srand(3);
	for (auto _ : state) {
		SDL_Surface* p = makePlanetPic(256, 30, 0x80ffffff, 0x40204080, 0xffc08040, 0xff204060);
		benchmark::DoNotOptimize(p);
		SDL_FreeSurface(p);
	}
}
BENCHMARK(PlanetLargest)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
	setenv("SDL_VIDEODRIVER", "dummy", 0);
	if (!initSDL(800, 480, 0))
		return 1;
	setU32_Format();
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	return 0;
}
