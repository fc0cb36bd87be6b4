#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "counting_allocator.h"
#include "engine/test_host.h"
#include "engine/ui/screen.h"
#include "frame_figures.h"
#include "frontend/draw_list.h"
#include "frontend/icon_art.h"
#include "frontend/icon_atlas.h"
#include "frontend/icon_set.h"
#include "frontend/software_renderer.h"
#include "frontend/texture_store.h"
#include "frontend_frame_scene.h"

namespace {

double Percentile99(const std::vector<double>& samples) {
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    return sorted[static_cast<size_t>(0.99 * static_cast<double>(sorted.size() - 1) + 0.5)];
}

// Building one frame's draw list; "allocations" counts heap allocations per steady frame.
void BM_FrontendBuildDrawList(benchmark::State& state) {
    bench::FrontendFrame frame;
    for (int i = 0; i < bench::kFrameWarmFrames; ++i) frame.Build();
    const long long before = bench::AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(frame.Build().vertices().data());
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before),
                                                       benchmark::Counter::kAvgIterations);
    state.counters["triangles"] = static_cast<double>(frame.Build().indices().size() / 3);
}
BENCHMARK(BM_FrontendBuildDrawList)->Unit(benchmark::kMicrosecond)->ComputeStatistics("p99", Percentile99);

// The whole frame: the list built and drawn by the software renderer at 540 x 960. Each iteration first
// draws an empty list (the baseline: clearing and presenting the picture), then the frame; ratio is the
// frame's median over the baseline's, allocs_per_frame the most any steady frame allocated.
void BM_FrontendDrawFrame(benchmark::State& state) {
    bench::FrontendFrame frame;
    frontend::DrawList empty;
    empty.Clear(engine::Screen::size());
    empty.Finish();
    const std::unique_ptr<frontend::SoftwareRenderer> renderer =
        frontend::SoftwareRenderer::Create(bench::kFrameWidth, bench::kFrameHeight);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    for (int i = 0; i < bench::kFrameWarmFrames; ++i)
        renderer->Render(frame.Build(), frame.textures(), {0, 0, 0, 255});
    bench::FrameFigures figures(bench::FrameFigures::Unit::Microseconds,
                                static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        figures.TimeBaseline([&] { renderer->Render(empty, frame.textures(), {0, 0, 0, 255}); });
        figures.TimeMeasured([&] { renderer->Render(frame.Build(), frame.textures(), {0, 0, 0, 255}); });
    }
    figures.Report(state);
}
BENCHMARK(BM_FrontendDrawFrame)->Unit(benchmark::kMicrosecond)->Iterations(200);

// The start-up cost of the art: every icon content/ names rasterised into its size class's atlas (the
// icon set itself read once, before). "atlas_bytes" is the pixels the atlases hold.
void BM_IconAtlasBuild(benchmark::State& state) {
    engine::TestHost host;
    const frontend::IconArt art = frontend::IconArt::Load(OSTIV_CONTENT_DIR "/IconArt.json");
    const frontend::IconSet& set = frontend::IconSet::Installed();
    double bytes = 0;
    for (auto _ : state) {
        frontend::TextureStore textures;
        const frontend::IconAtlas atlas(art, set, textures);
        bytes = 0;
        for (frontend::TextureId id = 1; textures.Find(id) != nullptr; ++id)
            bytes += static_cast<double>(textures.Find(id)->image.rgba.size());
        benchmark::DoNotOptimize(atlas.Find("Hero_Archer"));
    }
    state.counters["atlas_bytes"] = bytes;
}
BENCHMARK(BM_IconAtlasBuild)->Unit(benchmark::kMillisecond)->ComputeStatistics("p99", Percentile99);

// The baseline: the same renderer clearing the picture and drawing an empty list.
void BM_FrontendClearOnly(benchmark::State& state) {
    engine::TestHost host;
    frontend::TextureStore textures;
    frontend::DrawList empty;
    empty.Clear({1080, 1920});
    empty.Finish();
    const std::unique_ptr<frontend::SoftwareRenderer> renderer =
        frontend::SoftwareRenderer::Create(bench::kFrameWidth, bench::kFrameHeight);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    for (auto _ : state) renderer->Render(empty, textures, {0, 0, 0, 255});
}
BENCHMARK(BM_FrontendClearOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
