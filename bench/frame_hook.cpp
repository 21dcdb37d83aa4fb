// Every screen loop calls the program's frame hook once a frame. Unset, as
// in the game, the call is compared with a frame that makes no call at all.
#include "media/core/FrameHook.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

namespace {

void FrameWithUnsetHook(benchmark::State& state)
{
	setFrameHook(nullptr);
	int frame = 0;
	for (auto _ : state) {
		frameHook("battle", frame);
		benchmark::DoNotOptimize(++frame);
	}
}
BENCHMARK(FrameWithUnsetHook);

void FrameWithoutHook(benchmark::State& state)
{
	int frame = 0;
	for (auto _ : state)
		benchmark::DoNotOptimize(++frame);
}
BENCHMARK(FrameWithoutHook);

} // namespace

int main(int argc, char** argv)
{
	return runWithRatios(argc, argv, {{"unset hook / no call", "FrameWithUnsetHook", "FrameWithoutHook"}});
}
