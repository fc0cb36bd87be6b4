/*
 * Turns a held sideways drag on the touch surface into yaw steps for the CameraControl. A press
 * that passes its checks stores the pointer id, the time and the active tab, and the drag handler
 * tests later events against these. The id alone says whether a touch is tracked; ending one
 * resets only that, and the next accepted press overwrites the time and tab.
 */
#include "run/camera/hero_preview_interaction_controller.h"

#include <algorithm>

#include "config/config_holder.h"
#include "config/presentation/game_feel_config_so.h"
#include "engine/scene/game_object.h"
#include "engine/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/screen.h"
#include "run/camera/camera_control.h"

namespace game {

void HeroPreviewInteractionController::Awake() {
    if (!cameraControl) cameraControl = gameObject()->GetComponent<CameraControl>();
}

void HeroPreviewInteractionController::OnDisable() {
    CancelInteraction();
}

float HeroPreviewInteractionController::GetRotationSpeed(BottomBarTabType tab) const {
    if (tab == BottomBarTabType::Equipment) {
        // Without a holder or its config, the Equipment tab falls back to this component's own
        // speed.
        const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
        if (holder && holder->GameFeelConfig) return holder->GameFeelConfig->EquipmentPreviewRotationSpeed;
    }
    return rotationSpeedDegreesPerScreenWidth;
}

void HeroPreviewInteractionController::OnPointerDown(const engine::PointerEventData* event) {
    // A second finger is ignored while one is tracked, so it can neither take over the id nor
    // restart the hold.
    if (event == nullptr || event->button != engine::PointerButton::Left || IsTracking()) return;
    const engine::Image* surface = interactWithHero.Get();
    if (surface == nullptr) return;
    const engine::Graphic* hit = event->hit.Get();
    if (hit == nullptr || hit->gameObject() != surface->gameObject()) return;
    CameraControl* camera = cameraControl.Get();
    BottomBarTabType tab = BottomBarTabType::None;
    if (camera == nullptr || !camera->TryGetActiveHeroPreviewTab(tab)) return;
    activePointerId_ = event->pointerId;
    pressTime_ = engine::Time::realtimeSinceStartup();
    pressTab_ = tab;
}

void HeroPreviewInteractionController::OnDrag(const engine::PointerEventData* event) {
    if (event == nullptr || !IsTracking() || event->pointerId != activePointerId_) return;
    CameraControl* camera = cameraControl.Get();
    BottomBarTabType tab = BottomBarTabType::None;
    if (camera == nullptr || !camera->TryGetActiveHeroPreviewTab(tab) || tab != pressTab_) {
        // Cancelling, not just skipping the event, keeps the turn from resuming if the tab comes
        // back during the same drag.
        CancelInteraction();
        return;
    }
    const double held = engine::Time::realtimeSinceStartup() - pressTime_;
    // Movement during the hold is dropped, not saved up, so the hero doesn't jump when the hold is
    // reached.
    if (held < static_cast<double>(std::max(minimumHoldSeconds, 0.0f))) return;
    const float screenWidth = static_cast<float>(std::max(engine::Screen::width(), 1));
    // At speed 180 and width 1080, a delta.x of 108 gives -18 degrees. A negative speed counts as
    // zero.
    const float degrees = std::max(GetRotationSpeed(pressTab_), 0.0f) * -event->delta.x / screenWidth;
    camera->RotateHeroPreviewYaw(degrees, pressTab_);
}

void HeroPreviewInteractionController::OnPointerUp(const engine::PointerEventData* event) {
    EndIfTracked(event);
}

void HeroPreviewInteractionController::OnEndDrag(const engine::PointerEventData* event) {
    EndIfTracked(event);
}

void HeroPreviewInteractionController::EndIfTracked(const engine::PointerEventData* event) {
    if (event != nullptr && IsTracking() && event->pointerId == activePointerId_) CancelInteraction();
}

}  // namespace game
