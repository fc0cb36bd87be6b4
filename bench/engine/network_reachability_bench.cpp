#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "engine/platform/device_info.h"
#include "engine/tasks/wall_clock_wait.h"

namespace {

// The download manager asks once a frame whether the network is reachable. Compare the question as
// frames ask it (the system is asked once a second of wall-clock time at most) with a bare read of a
// flag, and with the system asked every time (a clock that moves a second per question).

void BM_ReachabilityBaselineFlagRead(benchmark::State& state) {
    bool reachable = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(reachable);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReachabilityBaselineFlagRead);

void BM_ReachabilityAskedOncePerFrame(benchmark::State& state) {
    engine::DeviceInfo::SetReachabilityOverride(std::nullopt);
    for (auto _ : state) benchmark::DoNotOptimize(engine::DeviceInfo::IsNetworkReachable());
}
BENCHMARK(BM_ReachabilityAskedOncePerFrame);

void BM_ReachabilitySystemAskedEveryTime(benchmark::State& state) {
    engine::DeviceInfo::SetReachabilityOverride(std::nullopt);
    engine::WallClock::Clock::time_point now{};
    engine::WallClock::SetNowSource([&now] { return now += std::chrono::seconds(1); });
    for (auto _ : state) benchmark::DoNotOptimize(engine::DeviceInfo::IsNetworkReachable());
    engine::WallClock::SetNowSource(nullptr);
}
BENCHMARK(BM_ReachabilitySystemAskedEveryTime);

}  // namespace
