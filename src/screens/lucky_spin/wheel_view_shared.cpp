/*
 * Stateless helpers for the wheel views, covering angles, price text and touch area.
 */
#include "screens/lucky_spin/wheel_view_shared.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/text/string_format.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

namespace game {

float WheelViewShared::WrapDegrees(float a) {
    // Floor also brings negatives forward: -30 gives -30 + 360 = 330, and 720 gives 0.
    return std::clamp(a - 360.0f * std::floor(a / 360.0f), 0.0f, 360.0f);
}

std::string WheelViewShared::SpinCostText(int64_t tokens) {
    return engine::Format("<sprite name=spintoken>x{0}", tokens);
}

void WheelViewShared::EnsureToggleHitArea(engine::Toggle* toggle) {
    if (toggle == nullptr) return;
    engine::GameObject* object = toggle->gameObject();
    engine::Image* hitArea = object->GetComponent<engine::Image>();
    if (hitArea == nullptr) {
        hitArea = object->AddComponent<engine::Image>();
        // Only an added image is made transparent; an existing one keeps its colour and just
        // starts taking touches.
        hitArea->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    }
    hitArea->SetRaycastTarget(true);
}

}  // namespace game
