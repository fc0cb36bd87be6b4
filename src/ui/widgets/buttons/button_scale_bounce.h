#pragma once

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/selectable.h"

namespace game {

// Squashes its target while pressed and springs it back with an overshoot on release or when the
// pointer leaves, on the unscaled clock (time scale 0 does not stop it). Timings: ButtonFeelSettings.
class ButtonScaleBounce final : public engine::Behaviour,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler,
                                public engine::IPointerExitHandler {
public:
    // The transform to scale; its own when unset.
    engine::Ref<engine::Transform> target;
    // Gates the bounce: a bounce starts only while it is missing or interactable.
    engine::Ref<engine::Selectable> button;

    // Pressed or still tweening.
    bool IsBusy() const { return isPressed_ || isTweening_; }

    static float EaseOutQuad(float p);
    static float EaseOutBack(float p, float s);

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
    void OnPointerExit(const engine::PointerEventData& event) override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    engine::Transform* Target() const;
    bool CanBounce() const;
    void Release();
    void CaptureBaseScale();
    void StartTween(engine::Vector3 goal, float duration, bool overshoot);

    engine::Vector3 baseScale_{1.0f};
    bool hasBaseScale_ = false;
    engine::Vector3 tweenFrom_{1.0f};
    engine::Vector3 tweenTo_{1.0f};
    float tweenElapsed_ = 0;
    float tweenDuration_ = 0;
    bool useOvershoot_ = false;
    bool isTweening_ = false;
    bool isPressed_ = false;
};

}  // namespace game
