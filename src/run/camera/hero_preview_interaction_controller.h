#pragma once

#include <climits>

#include "core/bottom_bar_tab_type.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Image;
struct PointerEventData;
}  // namespace engine

namespace game {

class CameraControl;

// Turns the menu's hero preview about its vertical axis while one finger drags sideways over the touch
// surface laid over the hero. The finger must be held a moment before the drag turns him; a change of the
// menu tab (or of anything that ends the preview) stops the turn until a new touch. The surface's touch
// events are forwarded to the four handlers; a missing event is ignored. Times are real seconds.
// Main thread only.
class HeroPreviewInteractionController final : public engine::Behaviour {
public:
    static constexpr int kNoPointer = INT_MIN;

    // The image that serves as the touch surface.
    engine::Ref<engine::Image> interactWithHero;
    float rotationSpeedDegreesPerScreenWidth = 180.0f;
    float minimumHoldSeconds = 0.35f;
    // The camera to drive; the one on this object when not set.
    engine::Ref<CameraControl> cameraControl;

    void OnPointerDown(const engine::PointerEventData* event);
    void OnDrag(const engine::PointerEventData* event);
    void OnPointerUp(const engine::PointerEventData* event);
    void OnEndDrag(const engine::PointerEventData* event);
    // Stops tracking the touch.
    void CancelInteraction() { activePointerId_ = kNoPointer; }

    // Degrees for a drag across the whole screen width on that tab.
    float GetRotationSpeed(BottomBarTabType tab) const;
    bool IsTracking() const { return activePointerId_ != kNoPointer; }

    void Awake() override;
    void OnDisable() override;

private:
    void EndIfTracked(const engine::PointerEventData* event);

    int activePointerId_ = kNoPointer;
    double pressTime_ = 0.0;
    BottomBarTabType pressTab_ = BottomBarTabType::None;
};

}  // namespace game
