#ifndef BRANTORA_BENCH_RATIOREPORTER_H
#define BRANTORA_BENCH_RATIOREPORTER_H

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// The console table, then for each pair the CPU time of one benchmark over
// the other's: "ratio <label> = <a / b>". Single runs count, or the means of
// repeated ones (--benchmark_repetitions).
class RatioReporter : public benchmark::ConsoleReporter {
public:
	struct Pair {
		std::string label, a, b;
	};
	explicit RatioReporter(std::vector<Pair> pairs) : pairs(std::move(pairs)) {}

	void ReportRuns(const std::vector<Run>& runs) override
	{
		ConsoleReporter::ReportRuns(runs);
		for (const Run& run : runs)
			if (run.run_type == Run::RT_Iteration || run.aggregate_name == "mean")
				times[run.run_name.str()] = run.GetAdjustedCPUTime();
	}
	void Finalize() override
	{
		ConsoleReporter::Finalize();
		for (const Pair& pair : pairs)
			if (times.count(pair.a) && times.count(pair.b) && times[pair.b] > 0)
				std::printf("ratio %s = %.2f\n", pair.label.c_str(), times[pair.a] / times[pair.b]);
	}

private:
	std::vector<Pair> pairs;
	std::map<std::string, double> times;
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
