#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/ui/screen.h"
#include "frame_figures.h"
#include "frontend/draw_list.h"
#include "frontend/sdl_draw_submitter.h"
#include "frontend/viewport.h"
#include "frontend_frame_scene.h"

namespace {

// A shown 540 x 960 window with SDL's accelerated renderer (OpenGL; under Xvfb, Mesa's CPU rasteriser),
// no vertical sync. Null without a display.
class BenchWindow {
public:
    BenchWindow() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver == nullptr || std::string(driver) == "offscreen" || std::string(driver) == "dummy") return;
        window_ = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   bench::kFrameWidth, bench::kFrameHeight, 0);
        if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    }
    ~BenchWindow() {
        if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }

    // Clears, draws the list letterboxed, reads one pixel back (so the frame is finished, not only queued)
    // and presents.
    void Draw(frontend::SdlDrawSubmitter& submitter, const frontend::DrawList& list,
              const frontend::TextureStore& textures) const {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        submitter.Submit(list, textures,
                         frontend::Letterbox(bench::kFrameWidth, bench::kFrameHeight, list.screenSize()));
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        SDL_RenderPresent(renderer_);
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// The heavy frame in a window: each iteration first draws an empty list (the baseline: clearing, reading
// back and presenting), then builds and draws the frame. Run it under xvfb-run (or on a desktop); without
// a display it is skipped.
void BM_WindowDrawFrame(benchmark::State& state) {
    bench::FrontendFrame frame;
    const BenchWindow window;
    if (window.renderer() == nullptr) {
        state.SkipWithError("no display to open a window on (run under xvfb-run)");
        return;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(window.renderer(), &info) == 0 && info.name != nullptr) state.SetLabel(info.name);
    frontend::SdlDrawSubmitter submitter(window.renderer());
    frontend::DrawList empty;
    empty.Clear(engine::Screen::size());
    empty.Finish();
    for (int i = 0; i < bench::kFrameWarmFrames; ++i) window.Draw(submitter, frame.Build(), frame.textures());
    bench::FrameFigures figures(bench::FrameFigures::Unit::Microseconds,
                                static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        figures.TimeBaseline([&] { window.Draw(submitter, empty, frame.textures()); });
        figures.TimeMeasured([&] { window.Draw(submitter, frame.Build(), frame.textures()); });
    }
    figures.Report(state);
}
BENCHMARK(BM_WindowDrawFrame)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
