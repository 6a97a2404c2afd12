/*
 * Times a piece of work on the wall and processor clocks, and reduces many samples to one figure.
 * Work that is timed once is simply bracketed by two readings, while repeated work goes through
 * the benchmark library with a reporter that keeps the lowest run. The sample helpers share one
 * percentile function, which treats the two clocks separately.
 */
#include "bench/Timing.h"

#include "drive/EndingSignals.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace bench {
namespace {

constexpr int kRepetitions = 5;
constexpr double kSecondsPerRepetition = 0.02;

struct BestRun : benchmark::BenchmarkReporter {
    double cpu = HUGE_VAL;

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Repetitions also report aggregates such as the standard deviation, which would pass
            // for a very fast run.
            if (run.run_type == Run::RT_Iteration)
                cpu = std::min(cpu, run.GetAdjustedCPUTime());
        }
    }
};

}  // namespace

Moment timeOf(const std::function<void()>& work)
{
    const Moment start = Moment::current();
    work();
    const Moment span = Moment::current() - start;
    drive::EndingSignals::stopIfTaken();
    return span;
}

double leastCpuOf(const std::function<void()>& work)
{
    const auto repeat = [&work](benchmark::State& state) {
        for (auto _ : state)
            work();
    };
    benchmark::RegisterBenchmark("work", repeat)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(kSecondsPerRepetition)
        ->Repetitions(kRepetitions);
    BestRun best;
    benchmark::RunSpecifiedBenchmarks(&best);
    // The registry is global. Left in it, this entry would run again in the next call, with a
    // reference to work that is gone.
    benchmark::ClearRegisteredBenchmarks();
    drive::EndingSignals::stopIfTaken();
    return best.cpu;
}

Moment percentile(std::vector<Moment> samples, double share)
{
    if (samples.empty())
        throw std::runtime_error("there was nothing to measure");
    // Five samples and a share of 0.5 give index 2, the middle one. Four give 1.5, which rounds to
    // 2, the upper of the middle pair.
    const auto place = samples.begin() + std::lround(share * static_cast<double>(samples.size() - 1));
    // Reorders the samples for each clock in turn, so the two results may come from different
    // samples.
    const auto select = [&](double Moment::*clock) {
        std::ranges::nth_element(samples, place, {}, clock);
        return (*place).*clock;
    };
    return {select(&Moment::wall), select(&Moment::cpu)};
}

Moment least(const std::vector<Moment>& samples)
{
    return percentile(samples, 0);
}

Moment median(const std::vector<Moment>& samples)
{
    return percentile(samples, 0.5);
}

std::vector<Moment> intervals(const std::vector<Moment>& moments)
{
    std::vector<Moment> spans;
    // One moment or none yields no spans, and a percentile of those throws.
    for (std::size_t i = 1; i < moments.size(); ++i)
        spans.push_back(moments[i] - moments[i - 1]);
    return spans;
}

}  // namespace bench
