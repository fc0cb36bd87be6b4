/*
 * Measures rebuilding the UI draw state for a screen of 1,000 images, first with its labels left
 * alone and then with every label's text replaced before each rebuild. BuildScreen creates the
 * objects while a TestHost is alive and returns the labels, which the second benchmark needs for
 * its changes. One UiDrawState serves a whole run, so after the first pass Rebuild is timed on an
 * object that has been rebuilt before.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_state.h"

namespace {

using namespace engine;

constexpr int kGraphics = 1000;
constexpr int kCanvases = 10;

GameObject* MakeChild(const std::string& name, GameObject* parent, Vector2 size, Vector2 position) {
    GameObject* object = GameObject::Create(name);
    object->SetParent(parent, false);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

// Ten layer canvases at rising orders, each with a faded group and a turned panel holding 100 images;
// the labels are spread over the canvases, each a line of a shop row.
std::vector<Text*> BuildScreen(int labels) {
    std::vector<Text*> texts;
    for (int c = 0; c < kCanvases; ++c) {
        GameObject* canvas = GameObject::Create("layer " + std::to_string(c));
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>()->SetSortingOrder(101 + c);
        canvas->AddComponent<CanvasGroup>()->SetAlpha(0.9f);
        GameObject* panel = MakeChild("panel", canvas, {900, 1600}, {0, 0});
        panel->transform()->SetLocalRotation(VectorMath::Euler(0, 0, 5.0f * static_cast<float>(c)));
        // The division gives 100 icons per panel, so kGraphics should stay a multiple of kCanvases
        // or the remainder is dropped. Icons are 80 wide but step by only 9 and 14, so neighbours
        // overlap; the last one sits at (491, 686).
        for (int i = 0; i < kGraphics / kCanvases; ++i) {
            const auto at = static_cast<float>(i);
            GameObject* icon = MakeChild("icon", panel, {80, 80}, {-400 + 9 * at, -700 + 14 * at});
            icon->AddComponent<Image>()->SetSprite("icon_" + std::to_string(i % 7));
        }
        // Canvas c takes labels c, c + 10, c + 20 and so on: with 50 labels, canvas 3 gets 3, 13,
        // 23, 33 and 43. The returned vector is therefore grouped by canvas, not ordered by label
        // number.
        for (int l = c; l < labels; l += kCanvases) {
            GameObject* label = MakeChild("label", panel, {400, 120}, {0, -600 + 25 * static_cast<float>(l)});
            auto* text = label->AddComponent<Text>();
            text->SetAlignment(TextAlignment::MiddleCenter);
            text->SetText("Gold chest " + std::to_string(l) + "\nOpen for 1,250 gems");
            texts.push_back(text);
        }
    }
    return texts;
}

// The library passes one value per repetition, not per iteration, so this p99 is taken across
// repetitions. The index is rounded to the nearest: ten values give 9.41, so element 9, the
// largest.
double Percentile99(const std::vector<double>& samples) {
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    const auto index = static_cast<size_t>(0.99 * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[index];
}

// A frame's capture of 1,000 images and state.range(0) labels whose layout is unchanged.
void BM_UiDrawState(benchmark::State& state) {
    // Declared first so that it exists before the screen is built and is destroyed after the draw
    // state.
    TestHost host;
    BuildScreen(static_cast<int>(state.range(0)));
    UiDrawState drawn;
    for (auto _ : state) {
        drawn.Rebuild();
        benchmark::DoNotOptimize(drawn.items().data());
    }
    state.counters["items"] = static_cast<double>(drawn.items().size());
}
BENCHMARK(BM_UiDrawState)
    ->Arg(0)
    ->Arg(50)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("p99", Percentile99);

// The same with every label's text changed each frame, so each is laid out again.
void BM_UiDrawStateChangingLabels(benchmark::State& state) {
    TestHost host;
    const std::vector<Text*> texts = BuildScreen(static_cast<int>(state.range(0)));
    UiDrawState drawn;
    int frame = 0;
    for (auto _ : state) {
        // The number advances per label, not per frame: 50 labels get 1 to 50 in the first pass
        // and 51 to 100 in the next, so no label is given the text it already has. Building the
        // strings is part of the measured time.
        for (Text* text : texts) text->SetText("Gold chest\nOpen for " + std::to_string(++frame) + " gems");
        drawn.Rebuild();
        benchmark::DoNotOptimize(drawn.items().data());
    }
}
BENCHMARK(BM_UiDrawStateChangingLabels)
    ->Arg(50)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("p99", Percentile99);

}  // namespace
