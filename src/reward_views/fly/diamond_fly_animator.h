#pragma once

#include "reward_views/fly/counter_fly_animator.h"

namespace game {

// Diamonds flying to the diamond counter; a layer that is a CounterRewardTargetSource (the diamond bar, or
// a bar derived from it) names the landing place.
class DiamondFlyAnimator : public CounterFlyAnimator {
protected:
    RewardType FlightKey() const override { return RewardType::Diamond; }
    engine::RectTransform* CounterRewardTarget() const override;
};

}  // namespace game
