// The battle passes walk List<T*> every frame, often removing as they go.
// Compared with a plain std::list walk doing the same work.
#include "media/core/List.h"

#include <benchmark/benchmark.h>

#include <list>
#include <vector>

namespace {

std::vector<int> values(2000, 1);

void ListWalk(benchmark::State& state)
{
	List<int*> list;
	for (int& v : values)
		list.add(&v);
	for (auto _ : state) {
		long sum = 0;
		list.reset();
		while (list.ready())
			sum += *list.iterate();
		benchmark::DoNotOptimize(sum);
	}
}
BENCHMARK(ListWalk);

void StdListWalk(benchmark::State& state)
{
	std::list<int*> list;
	for (int& v : values)
		list.push_back(&v);
	for (auto _ : state) {
		long sum = 0;
		for (int* p : list)
			sum += *p;
		benchmark::DoNotOptimize(sum);
	}
}
BENCHMARK(StdListWalk);

// Removes every other element during the walk, then puts them back.
void ListWalkRemoving(benchmark::State& state)
{
	List<int*> list;
	for (auto _ : state) {
		state.PauseTiming();
		list.clear();
		for (int& v : values)
			list.add(&v);
		state.ResumeTiming();
		bool odd = false;
		list.reset();
		while (list.ready()) {
			list.iterate();
			if ((odd = !odd))
				list.remove();
		}
		benchmark::DoNotOptimize(list.size());
	}
}
BENCHMARK(ListWalkRemoving);

void StdListWalkRemoving(benchmark::State& state)
{
	std::list<int*> list;
	for (auto _ : state) {
		state.PauseTiming();
		list.clear();
		for (int& v : values)
			list.push_back(&v);
		state.ResumeTiming();
		bool odd = false;
		for (auto it = list.begin(); it != list.end();) {
			if ((odd = !odd))
				it = list.erase(it);
			else
				++it;
		}
		benchmark::DoNotOptimize(list.size());
	}
}
BENCHMARK(StdListWalkRemoving);

} // namespace

BENCHMARK_MAIN();
