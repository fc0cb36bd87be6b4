/*
 * Builds one throwaway object on waking and starts a short tween on it for each flag that is set,
 * then prepares tweens of further value kinds that need no target. The object's end hangs on the
 * scale tween when there is one, and on a timed destroy otherwise. The tween handles stay in two
 * lists, which each run clears first.
 */
#include "ui/widgets/lmotion_warm_up_controller.h"

#include "engine/fx/sprite_renderer.h"
#include "engine/platform/math.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween_targets.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas_group.h"

namespace game {

void LMotionWarmUpController::Awake() {
    RunWarmUp();
}

void LMotionWarmUpController::RunWarmUp() {
    startedTweens_.clear();
    preparedTweens_.clear();
    engine::GameObject* temporary = engine::GameObject::Create("LM_WarmUp", gameObject()->scene());
    engine::Transform* target = temporary->transform();
    // The completion callback captures this reference instead of the raw pointer, so the object is
    // looked up again when the tween ends.
    const engine::Ref<engine::GameObject> temporaryRef(temporary);
    if (warmUpScale) {
        target->SetLocalScale(engine::Vector3(0.0f));
        startedTweens_.push_back(
            engine::TweenTargets::LocalScale(target, engine::Vector3(1.0f), kWarmUpSeconds)
                .OnComplete([temporaryRef] { engine::Destroy(temporaryRef.Get()); }));
    } else {
        // Without the scale tween nothing else would end the temporary object.
        engine::Destroy(temporary, kWarmUpSeconds);
    }
    if (warmUpAlpha) {
        // The alpha tween acts on a component that a new object lacks, so it is added here; the
        // colour tween below gets its sprite renderer the same way.
        auto* group = temporary->AddComponent<engine::CanvasGroup>();
        group->SetAlpha(0.0f);
        startedTweens_.push_back(engine::TweenTargets::Alpha(group, 1.0f, kWarmUpSeconds));
    }
    if (warmUpPosition) {
        startedTweens_.push_back(
            engine::TweenTargets::LocalPosition(target, engine::Vector3(1.0f), kWarmUpSeconds));
    }
    if (warmUpRotation) {
        startedTweens_.push_back(
            engine::TweenTargets::LocalRotation(target, engine::VectorMath::Euler(0, 90, 0), kWarmUpSeconds));
    }
    if (warmUpColor) {
        auto* sprite = temporary->AddComponent<engine::SpriteRenderer>();
        sprite->SetColor({0, 0, 0, 1});
        startedTweens_.push_back(engine::TweenTargets::Color(sprite, {1, 1, 1, 1}, kWarmUpSeconds));
    }
    // Constant getters and empty setters leave these three tweens with no object to touch, so they
    // do not depend on the temporary one.
    preparedTweens_.push_back(engine::Tweener::Build(
        [] { return engine::Vector2(0.0f); }, [](engine::Vector2) {}, engine::Vector2(1.0f), kWarmUpSeconds));
    preparedTweens_.push_back(engine::Tweener::Build(
        [] { return engine::Vector4(0.0f); }, [](engine::Vector4) {}, engine::Vector4(1.0f), kWarmUpSeconds));
    preparedTweens_.push_back(engine::Tweener::Build([] { return 0; }, [](int) {}, 1, kWarmUpSeconds));
}

}  // namespace game
