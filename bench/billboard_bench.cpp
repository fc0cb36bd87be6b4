#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "counting_allocator.h"
#include "engine/host.h"
#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "percentile.h"
#include "run/gameplay_manager.h"
#include "run/visuals/billboard_y.h"

namespace {

using Clock = std::chrono::steady_clock;

// One combat frame's turn of range(0) billboards (every other one scaling with its distance) after the
// camera moved: the run's per-frame event as the frame loop raises it. Reports median and p99 in
// microseconds and the most heap allocations any measured frame made (a steady frame makes none).
void BM_BillboardFrame(benchmark::State& state) {
    engine::Host host;
    auto* camera = engine::GameObject::Create("MainCamera")->AddComponent<engine::Camera>();
    engine::Camera::SetMain(camera);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* label = engine::GameObject::Create("Label");
        label->transform()->SetPosition({static_cast<float>(i % 20), 0.0f, static_cast<float>(i / 20)});
        label->AddComponent<game::BillboardY>()->isFakeOrthographic = i % 2 == 0;
    }
    constexpr float kFrame = 1.0f / 60.0f;
    float angle = 0.0f;
    const auto frame = [&] {
        angle += 1.0f;
        camera->transform()->SetRotation(engine::VectorMath::Euler(50.0f, angle, 0.0f));
        game::GameplayManager::OnUpdateEvent.Invoke(kFrame);
    };
    for (int warm = 0; warm < 8; ++warm) {
        host.Step(kFrame);
        frame();
    }
    std::vector<double> frames;
    frames.reserve(static_cast<size_t>(state.max_iterations));
    long long mostAllocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        host.Step(kFrame);  // a new engine frame, so the camera is read again
        state.ResumeTiming();
        const long long before = bench::AllocationCount();
        const auto start = Clock::now();
        frame();
        const auto done = Clock::now();
        mostAllocations = std::max(mostAllocations, bench::AllocationCount() - before);
        frames.push_back(std::chrono::duration<double, std::micro>(done - start).count());
    }
    state.counters["frame_us_median"] = bench::Percentile(frames, 0.5);
    state.counters["frame_us_p99"] = bench::Percentile(frames, 0.99);
    state.counters["allocs_per_frame"] = static_cast<double>(mostAllocations);
}
BENCHMARK(BM_BillboardFrame)
    ->Arg(200)
    ->ArgName("billboards")
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
