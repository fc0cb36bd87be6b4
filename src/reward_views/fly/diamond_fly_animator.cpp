/*
 * Yields nullptr for a layer of another type or an unset target, so LandingPlace falls back to
 * endRectTransform.
 */
#include "reward_views/fly/diamond_fly_animator.h"

#include "ui/layers/ui_diamond_layer.h"

namespace game {

engine::RectTransform* DiamondFlyAnimator::CounterRewardTarget() const {
    const auto* counter = dynamic_cast<const UIDiamondLayer*>(layer.Get());
    return counter != nullptr ? counter->DiamondRewardTarget.Get() : nullptr;
}

}  // namespace game
