#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "ui/widgets/state_handles/animation_state_base.h"

namespace game {

struct RectTransformStateData {
    int Index = 0;
    engine::Vector2 anchoredPosition{0.0f};
    engine::Vector3 localScale{1.0f};
    engine::Vector2 sizeDelta{0.0f};
};

// States of a rectangle's anchored position, scale and size; the smooth change tweens all three together.
// Every request stops the running tween first, so the last one wins.
class RectTransformStateHandle final : public AnimationStateBase {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    std::vector<RectTransformStateData> stateDatas;

    RectTransformStateHandle() = default;
    // The copy starts without a running tween.
    RectTransformStateHandle(const RectTransformStateHandle& other)
        : AnimationStateBase(other), rectTransform(other.rectTransform), stateDatas(other.stateDatas) {}

    void SetupState(int stateIndex) override;
    void SetupStateSmooth(int stateIndex) override;
    // Appends the rectangle's current values as the next state.
    void SaveCurrentState();
    // The authoring reset: one record 0 with the current values.
    void Reset();

    void OnDisable() override { Cancel(); }
    void OnDestroy() override { Cancel(); }
    void OnCloned(const engine::CloneMap& clones) override { rectTransform = clones.Remap(rectTransform); }

private:
    engine::RectTransform* Target();
    void Cancel();

    engine::Tween motion_;
};

}  // namespace game
