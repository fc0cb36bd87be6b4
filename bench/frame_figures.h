#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "counting_allocator.h"
#include "percentile.h"

namespace bench {

// The figures a frame benchmark reports: the time of each measured step beside the time of each baseline
// step (the bare work the measured one is judged against), and the most heap allocations one measured step
// made. Report writes "<unit>_median", "<unit>_p99", "baseline_<unit>_median", "ratio" (median over the
// baseline's median; 0 without a baseline) and "allocs_per_frame".
class FrameFigures {
public:
    enum class Unit { Microseconds, Nanoseconds };

    explicit FrameFigures(Unit unit, size_t expectedSamples = 0) : unit_(unit) {
        baseline_.reserve(expectedSamples);
        measured_.reserve(expectedSamples);
    }

    template <class Step>
    void TimeBaseline(Step&& step) {
        baseline_.push_back(Time(step));
    }

    template <class Step>
    void TimeMeasured(Step&& step) {
        const long long before = AllocationCount();
        measured_.push_back(Time(step));
        mostAllocations_ = std::max(mostAllocations_, AllocationCount() - before);
    }

    void Report(benchmark::State& state) const {
        if (measured_.empty()) return;
        const std::string unit = unit_ == Unit::Microseconds ? "us" : "ns";
        const double median = Percentile(measured_, 0.5);
        const double baselineMedian = baseline_.empty() ? 0 : Percentile(baseline_, 0.5);
        state.counters[unit + "_median"] = median;
        state.counters[unit + "_p99"] = Percentile(measured_, 0.99);
        state.counters["baseline_" + unit + "_median"] = baselineMedian;
        state.counters["ratio"] = baselineMedian > 0 ? median / baselineMedian : 0;
        state.counters["allocs_per_frame"] = static_cast<double>(mostAllocations_);
    }

private:
    using Clock = std::chrono::steady_clock;

    template <class Step>
    double Time(Step& step) const {
        const Clock::time_point start = Clock::now();
        step();
        const Clock::duration elapsed = Clock::now() - start;
        return unit_ == Unit::Microseconds ? std::chrono::duration<double, std::micro>(elapsed).count()
                                           : std::chrono::duration<double, std::nano>(elapsed).count();
    }

    Unit unit_;
    std::vector<double> baseline_;
    std::vector<double> measured_;
    long long mostAllocations_ = 0;
};

}  // namespace bench
