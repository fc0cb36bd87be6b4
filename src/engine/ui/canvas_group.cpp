/*
 * Combines the canvas groups that apply to an object. The three static queries share one upward
 * walk, which starts at the object itself, and fold each enabled group's setting into a neutral
 * start value, so an object without groups gets alpha 1 and both permissions.
 */
#include "engine/ui/canvas_group.h"

#include <cmath>

#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

// Calls visit for each enabled group on object and its ancestors, nearest first.
template <class F>
void ForEachGroupUpwards(const GameObject& object, F&& visit) {
    for (Transform* at = object.transform(); at != nullptr; at = at->parent()) {
        for (CanvasGroup* group : at->gameObject()->GetComponents<CanvasGroup>()) {
            if (group->enabled()) visit(*group);
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    // NaN is handled apart because it would otherwise spread through the product in
    // EffectiveAlpha.
    alpha_ = std::isnan(alpha) ? 0.0f : Mathf::Clamp01(alpha);
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    // Two nested groups at 0.5 give 0.25.
    ForEachGroupUpwards(object, [&](const CanvasGroup& group) { alpha *= group.alpha_; });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    // Once one group refuses, the result stays false, though the walk still runs to the top.
    ForEachGroupUpwards(object, [&](const CanvasGroup& group) { allowed = allowed && group.interactable_; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroupUpwards(object,
                        [&](const CanvasGroup& group) { allowed = allowed && group.blocksRaycasts_; });
    return allowed;
}

}  // namespace engine
