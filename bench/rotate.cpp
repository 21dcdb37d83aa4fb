// Turning sprite pictures, the drawing hot path: every ship, turret and
// projectile is turned afresh in every view each frame. Quillo's rotation is
// measured beside SDL_gfx's rotozoomSurface on the same pictures and angles,
// and the ratio (ours / SDL_gfx's time) is printed after the table.
#include "media/draw/DrawHelpers.h"
#include "media/draw/Quillo.h"

#include <SDL_rotozoom.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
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

// The console table, then ours / SDL_gfx's time for each pair.
class RatioReporter : public benchmark::ConsoleReporter {
public:
	void ReportRuns(const std::vector<Run>& runs) override
	{
		ConsoleReporter::ReportRuns(runs);
		// Single runs, or the means of repeated ones (--benchmark_repetitions).
		for (const Run& run : runs)
			if (run.run_type == Run::RT_Iteration || run.aggregate_name == "mean")
				times[run.run_name.str()] = run.GetAdjustedCPUTime();
	}
	void Finalize() override
	{
		ConsoleReporter::Finalize();
		const char* pairs[][3] = {
			{"quilloPlain", "sdlGfxPlain", "unsmoothed"}, {"quilloSmooth", "sdlGfxSmooth", "smoothed"}};
		for (const auto& pair : pairs)
			for (const char* size : {"40", "100"}) {
				std::string ours = std::string(pair[0]) + "/" + size, theirs = std::string(pair[1]) + "/" + size;
				if (times.count(ours) && times.count(theirs) && times[theirs] > 0)
					std::printf("ratio %s %sx%s: Quillo / rotozoomSurface = %.2f\n", pair[2], size, size,
						times[ours] / times[theirs]);
			}
	}

private:
	std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	RatioReporter reporter;
	benchmark::RunSpecifiedBenchmarks(&reporter);
	benchmark::Shutdown();
	return 0;
}
