// Turning sprite pictures, the drawing hot path: every ship, turret and
// projectile is turned afresh in every view each frame. Quillo's rotation is
// measured beside SDL_gfx's rotozoomSurface on the same pictures and angles,
// and the ratio (ours / SDL_gfx's time) is printed after the table.
#include "media/draw/DrawHelpers.h"
#include "media/draw/Quillo.h"

#include <SDL_rotozoom.h>
#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <cstdio>
#include <string>

namespace {

// An RGBA picture with a shape on a transparent ground, as the ship pictures are.
SDL_Surface* spritePicture(int size)
{
	SDL_Surface* s = QLO_CreateSurface32(SDL_SWSURFACE, Uint16(size), Uint16(size));
	QLO_Fill(s, 0);
	QLO_CircleFilled(s, Sint16(size / 2), Sint16(size / 2), size * 0.4f, SDL_MapRGBA(s->format, 200, 60, 30, 255));
	QLO_RectFilled(s, Sint16(size / 2), Sint16(size / 2 - 2), Sint16(size - 1), Sint16(size / 2 + 2),
		SDL_MapRGBA(s->format, 255, 0, 255, 255));
	return s;
}

enum Engine { Quillo, SdlGfx };

void turn(benchmark::State& state, Engine engine, bool smooth)
{
	SDL_Surface* picture = spritePicture(int(state.range(0)));
	float angle = 0;
	for (auto _ : state) {
		angle += 7.3f;
		if (angle >= 360)
			angle -= 360;
		SDL_Surface* turned;
		if (engine == Quillo)
			turned = smooth ? QLO_Transform(picture, 0, angle, 1, 1, QLO_SMOOTH) : QLO_Rotate(picture, angle, 0);
		else
			turned = rotozoomSurface(picture, angle, 1.0, smooth ? SMOOTHING_ON : SMOOTHING_OFF);
		benchmark::DoNotOptimize(turned->pixels);
		SDL_FreeSurface(turned);
	}
	SDL_FreeSurface(picture);
}

void quilloPlain(benchmark::State& state)
{
	turn(state, Quillo, false);
}
void sdlGfxPlain(benchmark::State& state)
{
	turn(state, SdlGfx, false);
}
void quilloSmooth(benchmark::State& state)
{
	turn(state, Quillo, true);
}
void sdlGfxSmooth(benchmark::State& state)
{
	turn(state, SdlGfx, true);
}

BENCHMARK(quilloPlain)->Arg(40)->Arg(100);
BENCHMARK(sdlGfxPlain)->Arg(40)->Arg(100);
BENCHMARK(quilloSmooth)->Arg(40)->Arg(100);
BENCHMARK(sdlGfxSmooth)->Arg(40)->Arg(100);

} // namespace

int main(int argc, char** argv)
{
	std::vector<RatioReporter::Pair> pairs;
	const char* engines[][3] = {
		{"quilloPlain", "sdlGfxPlain", "unsmoothed"}, {"quilloSmooth", "sdlGfxSmooth", "smoothed"}};
	for (const auto& e : engines)
		for (const char* size : {"40", "100"})
			pairs.push_back({std::string(e[2]) + " " + size + "x" + size + ": Quillo / rotozoomSurface",
				std::string(e[0]) + "/" + size, std::string(e[1]) + "/" + size});
	return runWithRatios(argc, argv, pairs);
}
