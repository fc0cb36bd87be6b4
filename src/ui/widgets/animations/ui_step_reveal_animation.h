#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "ui/layers/layer_base.h"

namespace game {

// One block of a step reveal; animated only when both parts are set.
struct StepData {
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> rect;

    bool IsComplete() const { return canvasGroup && rect; }
};

// Reveals blocks one after another, stepDelay apart: each fades in, slides up into its place and makes a
// small scale bounce, in scaled time. Plays when its layer is shown or, without layer events, when enabled.
class UIStepRevealAnimation final : public engine::Behaviour {
public:
    engine::Ref<LayerBase> m_uiCoreLayer;
    bool useLayerEvents = true;
    std::vector<StepData> steps;
    bool autoPlayOnEnable = true;
    float stepDelay = 0.18f;
    float fadeDuration = 0.35f;
    float slideDistance = 60;
    float slideInDuration = 0.4f;
    float scaleBounceDuration = 0.3f;
    float bounceScale = 1.12f;

    UIStepRevealAnimation() = default;
    // The copy starts without tweens, listeners or captured places.
    UIStepRevealAnimation(const UIStepRevealAnimation& other);

    // Plays the reveal from the start; blocks caught mid-way still return to their places of rest.
    void PlayAnim();
    // Editor-time: the direct children with both a canvas group and a rectangle, in child order.
    void AutoPopulateSteps();

    // The scene builder's reset hook: the nearest layer and the children as steps.
    void Reset();
    void Awake() override;
    void OnEnable() override;
    void Start() override { CaptureRestPositions(); }
    void OnDisable() override { CancelMotions(); }
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    bool PlaysOnEnable() const;
    void CaptureRestPositions();
    void CancelMotions();
    void RevealStep(size_t index);

    std::vector<engine::Vector2> restPositions_;
    bool restPositionsCaptured_ = false;
    std::vector<engine::Tween> activeMotions_;
};

}  // namespace game
