/*
 * Stretches a rectangle over the parent of the safe panel it sits in, by converting that parent's
 * screen corners into the local space of the target's own parent. ResolveParent finds the target
 * and reference pair, and ApplyInverseSafeArea reads only that pair, so resolving has to run
 * first. Setup, enabling, each late update and a parent change run both steps in that order;
 * cloning only clears the pair, and the next resolve fills it again.
 */
#include "ui/widgets/safe_area/ignore_parent_safe_area.h"

#include <algorithm>
#include <optional>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace game {

void IgnoreParentSafeArea::Setup(engine::RectTransform* target, SafeAreaUIAdjuster* adjuster) {
    currentIgnore = target;
    parentSafeAreaAdjuster = adjuster;
    ResolveParent();
    ApplyInverseSafeArea();
}

void IgnoreParentSafeArea::ResolveParent() {
    target_ = {};
    reference_ = {};
    engine::RectTransform* target = currentIgnore.Get();
    const SafeAreaUIAdjuster* adjuster = parentSafeAreaAdjuster.Get();
    if (!target || !adjuster) return;
    engine::RectTransform* panel = nullptr;
    if (!adjuster->TryGetAdjustedAncestor(target, panel)) return;
    // The panel's own anchors carry the inset, so the area to cover is the rectangle those anchors
    // are measured against.
    engine::RectTransform* reference = panel->parentRect();
    if (!reference) return;
    target_ = target;
    reference_ = reference;
}

void IgnoreParentSafeArea::ApplyInverseSafeArea() {
    engine::RectTransform* target = target_.Get();
    const engine::RectTransform* reference = reference_.Get();
    if (!target || !reference) return;
    const engine::RectTransform* parent = target->parentRect();
    if (!parent) return;
    engine::Vector2 low{0.0f};
    engine::Vector2 high{0.0f};
    bool first = true;
    // Taking the minimum and maximum over the corners, rather than two fixed corners, still gives
    // a proper box when the parent is rotated or mirrored.
    for (engine::Vector2 corner : reference->GetScreenCorners()) {
        const std::optional<engine::Vector2> local = parent->ScreenPointToLocal(corner);
        if (!local) return;
        low = first ? *local : glm::min(low, *local);
        high = first ? *local : glm::max(high, *local);
        first = false;
    }
    const engine::Vector2 size = high - low;
    // Written as a negated test so that a NaN size is refused along with a flat one.
    if (!(size.x > 0 && size.y > 0)) return;
    const engine::Vector2 parentCentre = parent->rect().center();
    target->SetAnchorMin({0.5f, 0.5f});
    target->SetAnchorMax({0.5f, 0.5f});
    target->SetSizeDelta(size);
    // With both anchors at the parent's centre, the anchored position is the pivot's offset from
    // that centre. On one axis, low -100, size 400, pivot 0.5 and centre 50 give -100 + 200 - 50 =
    // 50.
    target->SetAnchoredPosition(low + size * target->pivot() - parentCentre);
}

void IgnoreParentSafeArea::Reset() {
    currentIgnore = gameObject()->GetComponent<engine::RectTransform>();
    parentSafeAreaAdjuster = gameObject()->GetComponentInParent<SafeAreaUIAdjuster>(true);
}

void IgnoreParentSafeArea::OnEnable() {
    ResolveParent();
    ApplyInverseSafeArea();
}

void IgnoreParentSafeArea::LateUpdate() {
    ResolveParent();
    ApplyInverseSafeArea();
}

void IgnoreParentSafeArea::OnTransformParentChanged() {
    target_ = {};
    reference_ = {};
    ResolveParent();
    ApplyInverseSafeArea();
}

void IgnoreParentSafeArea::OnCloned(const engine::CloneMap& clones) {
    currentIgnore = clones.Remap(currentIgnore);
    parentSafeAreaAdjuster = clones.Remap(parentSafeAreaAdjuster);
    target_ = {};
    reference_ = {};
}

}  // namespace game
