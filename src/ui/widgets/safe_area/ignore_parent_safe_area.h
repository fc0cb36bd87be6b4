#pragma once

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/rect_transform.h"
#include "ui/widgets/safe_area/safe_area_ui_adjuster.h"

namespace game {

// Lets one element inside a safe panel cover the area outside the safe inset again: the target is sized
// and placed over the parent of its nearest safe panel (the area before the fitting). It follows that area
// every frame, after the regular per-frame work.
class IgnoreParentSafeArea final : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> currentIgnore;
    engine::Ref<SafeAreaUIAdjuster> parentSafeAreaAdjuster;

    // Stores both and applies at once.
    void Setup(engine::RectTransform* target, SafeAreaUIAdjuster* adjuster);
    // Resolves the reference rectangle, or clears the resolved pair when it cannot.
    void ResolveParent();
    // Covers the reference area; nothing without a resolved pair or a rectangle parent.
    void ApplyInverseSafeArea();

    // The scene builder's reset hook: its own rectangle and the nearest adjuster above it.
    void Reset();
    void OnEnable() override;
    void Start() override { ApplyInverseSafeArea(); }
    void LateUpdate() override;
    void OnTransformParentChanged() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    engine::Ref<engine::RectTransform> target_;
    engine::Ref<engine::RectTransform> reference_;
};

}  // namespace game
