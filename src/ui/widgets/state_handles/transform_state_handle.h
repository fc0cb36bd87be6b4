#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "ui/widgets/state_handles/animation_state_base.h"

namespace game {

struct TransformStateData {
    int Index = 0;
    engine::Vector3 position{0.0f};                            // world
    engine::Quaternion rotation = engine::IdentityRotation();  // world
    engine::Vector3 localScale{1.0f};
};

// States of a transform's world pose and local scale; the smooth change tweens all three together.
// Every request stops the running tween first, so the last one wins.
class TransformStateHandle final : public AnimationStateBase {
public:
    engine::Ref<engine::Transform> transformComponent;
    std::vector<TransformStateData> stateDatas;

    TransformStateHandle() = default;
    // The copy starts without a running tween.
    TransformStateHandle(const TransformStateHandle& other)
        : AnimationStateBase(other),
          transformComponent(other.transformComponent),
          stateDatas(other.stateDatas) {}

    void SetupState(int stateIndex) override;
    void SetupStateSmooth(int stateIndex) override;
    // Appends the transform's current values as the next state.
    void SaveCurrentState();
    // The authoring reset: one record 0 with the current values.
    void Reset();

    void OnDestroy() override { Cancel(); }
    void OnCloned(const engine::CloneMap& clones) override {
        transformComponent = clones.Remap(transformComponent);
    }

private:
    engine::Transform* Target();
    void Cancel();

    engine::Tween _motionHandle;
};

}  // namespace game
