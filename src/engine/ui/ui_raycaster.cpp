/*
 * Answers which graphics lie under a screen point by capturing a fresh hit-test draw state on each
 * call and keeping the order its hits come in. The other overloads go through the one that fills a
 * caller's list.
 */
#include "engine/ui/ui_raycaster.h"

#include "engine/ui/ui_draw_state.h"

namespace engine {

std::vector<RaycastResult> UIRaycaster::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> results;
    RaycastAll(screenPoint, results);
    return results;
}

void UIRaycaster::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    const UiDrawState state = UiDrawState::Capture(UiDrawState::Detail::HitTestOnly);
    for (const UiDrawItem* hit : state.HitsAt(screenPoint)) {
        // Hits point into the state's item array, so the distance from its start is the draw
        // position: a hit on the fourth item gives 3.
        const auto drawIndex = static_cast<int>(hit - state.items().data());
        results.push_back({Ref<Graphic>(hit->graphic), hit->sortingOrder, drawIndex});
    }
}

Graphic* UIRaycaster::RaycastTop(Vector2 screenPoint) {
    std::vector<RaycastResult> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().graphic.Get();
}

}  // namespace engine
