#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/pool/pool_holder.h"
#include "counting_allocator.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "ui/lists/qls_data.h"
#include "ui/lists/qls_element.h"
#include "ui/lists/qls_place_holder.h"

namespace {

using namespace engine;

game::QLS_Element* MakeTemplate(GameObject* parent, Vector2 size, bool stretch) {
    GameObject* object = GameObject::Create(stretch ? "header" : "item");
    object->SetParent(parent, false);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({stretch ? 1.0f : 0.0f, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta(size);
    return object->AddComponent<game::QLS_Element>();
}

double Percentile(const std::vector<double>& samples, double fraction) {
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    return sorted[static_cast<size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5)];
}

// The sample list's shape: 1,000 items of 180 x 100 (three per row in a 600 x 800 viewport), a
// stretching header before every 20 and a gap of 10 before each header but the first. One iteration
// moves the content range(0) units on (back to the top at the end) and raises the scroll event three times,
// the throttle's cycle: two deferrals and one refresh. With range(0) 0 the content stays, so the refresh
// changes no entry (the list's own pass); with 37 entries enter and leave, and the pool's Get and Release
// count too.
void BM_RecyclingListScrollRefresh(benchmark::State& state) {
    const auto step = static_cast<float>(state.range(0));
    TestHost host;
    GameObject::Create("pool")->AddComponent<game::PoolHolder>();
    GameObject* canvas = GameObject::Create("canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* templates = GameObject::Create("templates");
    templates->SetActive(false);
    templates->SetParent(canvas, false);
    game::QLS_Element* item = MakeTemplate(templates, {180, 100}, false);
    game::QLS_Element* header = MakeTemplate(templates, {0, 60}, true);

    GameObject* list = GameObject::Create("list");
    list->SetActive(false);
    list->SetParent(canvas, false);
    list->AddComponent<RectTransform>()->SetSizeDelta({600, 800});
    GameObject* content = GameObject::Create("content");
    content->SetParent(list, false);
    auto* contentRect = content->AddComponent<RectTransform>();
    contentRect->SetAnchorMin({0, 1});
    contentRect->SetAnchorMax({1, 1});
    contentRect->SetPivot({0.5f, 1});
    auto* scroll = list->AddComponent<ScrollRect>();
    scroll->SetContent(contentRect);
    auto* data = list->AddComponent<game::QLS_Data>();
    data->SetScrollRect(scroll);
    data->ConfigureSpacing({10, 10});
    list->SetActive(true);

    game::QLS_PlaceHolderList entries;
    for (int i = 0; i < 1000; ++i) {
        if (i % 20 == 0) {
            if (i > 0) entries.push_back(std::make_unique<game::QLS_PlaceSpace>(10.0f));
            entries.push_back(std::make_unique<game::QLS_PlaceHolder>(header, i));
        }
        entries.push_back(std::make_unique<game::QLS_PlaceHolder>(item, i));
    }
    data->AddDataRange(std::move(entries));
    const float range = data->ContentSize().y - 800;

    // Warm the pool with one pass over the whole list.
    float y = 0;
    const auto cycle = [&] {
        y = y + step > range ? 0 : y + step;
        contentRect->SetAnchoredPosition({0, y});
        for (int event = 0; event < 3; ++event) data->OnScroll({0, 0});
    };
    for (float warm = 0; warm <= range; warm += 37) cycle();

    const long long before = bench::AllocationCount();
    for (auto _ : state) cycle();
    const long long made = bench::AllocationCount() - before;
    int live = 0;
    for (const auto& entry : data->placeHolders()) live += entry->element() != nullptr ? 1 : 0;
    state.counters["allocations_per_refresh"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
    state.counters["live_items"] = live;
    state.counters["pooled_items"] =
        static_cast<double>(content->GetComponentsInChildren<game::QLS_Element>(true).size());
}
BENCHMARK(BM_RecyclingListScrollRefresh)
    ->Arg(0)
    ->Arg(37)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ComputeStatistics("p50", [](const std::vector<double>& v) { return Percentile(v, 0.5); })
    ->ComputeStatistics("p99", [](const std::vector<double>& v) { return Percentile(v, 0.99); });

}  // namespace
