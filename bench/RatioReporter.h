#ifndef BRANTORA_BENCH_RATIOREPORTER_H
#define BRANTORA_BENCH_RATIOREPORTER_H

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

// The console table, then for each pair the figure of one benchmark over the
// other's, with its goal when it has one:
// "ratio <label> = <a / b>   (goal <= g: met)"; a pair without b gives the
// figure of a alone, "figure <label> = <a> ms". A figure is a benchmark's CPU
// time per iteration, or one of its counters when named as
// "benchmark:counter". Single runs count, or the means of repeated ones
// (--benchmark_repetitions).
class RatioReporter : public benchmark::ConsoleReporter {
public:
	struct Pair {
		std::string label, a, b;
		// The ratio the pair should stay at or below; 0 for none.
		double goal = 0;
	};
	// In colour on a terminal only, so that the lines can be read from a file.
	explicit RatioReporter(std::vector<Pair> pairs)
		: ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular), pairs(std::move(pairs))
	{}

	void ReportRuns(const std::vector<Run>& runs) override
	{
		ConsoleReporter::ReportRuns(runs);
		for (const Run& run : runs) {
			if (run.run_type != Run::RT_Iteration && run.aggregate_name != "mean")
				continue;
			const std::string name = run.run_name.str();
			figures[name] = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
			for (const auto& counter : run.counters)
				figures[name + ":" + counter.first] = counter.second.value;
		}
	}
	void Finalize() override
	{
		ConsoleReporter::Finalize();
		for (const Pair& pair : pairs) {
			const bool alone = pair.b.empty();
			if (!figures.count(pair.a) || (!alone && (!figures.count(pair.b) || !(figures[pair.b] > 0))))
				continue;
			const double value = alone ? figures[pair.a] : figures[pair.a] / figures[pair.b];
			std::printf("%s %s = %.2f%s", alone ? "figure" : "ratio", pair.label.c_str(), value, alone ? " ms" : "");
			if (pair.goal > 0)
				std::printf("   (goal <= %.2f: %s)", pair.goal, value <= pair.goal ? "met" : "missed");
			std::printf("\n");
		}
	}

private:
	std::vector<Pair> pairs;
	std::map<std::string, double> figures;
};

// A benchmark program's main with the reporter.
inline int runWithRatios(int argc, char** argv, std::vector<RatioReporter::Pair> pairs)
{
	benchmark::Initialize(&argc, argv);
	RatioReporter reporter(std::move(pairs));
	benchmark::RunSpecifiedBenchmarks(&reporter);
	benchmark::Shutdown();
	return 0;
}

#endif
