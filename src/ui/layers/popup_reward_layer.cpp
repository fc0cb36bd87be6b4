/*
 * Lets a fly effect claim a reward's flight by reporting back while the dispatch is still on the
 * stack.
 */
#include "ui/layers/popup_reward_layer.h"

#include <algorithm>
#include <utility>

#include "core/object_action_manager.h"
#include "engine/ui/rect_transform.h"

namespace game {

float PopupRewardLayerBase::DispatchRewardFlight(RewardType type, engine::RectTransform* slot,
                                                 const std::function<void()>& defaultFlight) {
    Dispatch current{.source = slot};
    // This points into the current stack frame, so the outer value must be put back before
    // returning; that also lets dispatches nest.
    Dispatch* outer = std::exchange(dispatch_, &current);
    // The channel contains its handlers' failures, so the dispatch always comes back here.
    ObjectActionManager<engine::RectTransform*>::Instance().Bind(static_cast<int32_t>(type), slot);
    dispatch_ = outer;
    if (!current.taken && defaultFlight) defaultFlight();
    return current.duration;
}

void PopupRewardLayerBase::NotifyRewardFlightStarted(engine::RectTransform* source, float duration) {
    if (dispatch_ == nullptr || source == nullptr || source != dispatch_->source) return;
    dispatch_->taken = true;
    // The longest report wins: 0.5 leaves the default 0.7, while 1.2 raises it to 1.2.
    dispatch_->duration = std::max(dispatch_->duration, duration);
}

}  // namespace game
