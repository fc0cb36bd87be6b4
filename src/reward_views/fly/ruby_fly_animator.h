#pragma once

#include "reward_views/fly/counter_fly_animator.h"

namespace game {

// Rubies flying to the ruby counter; a layer that is exactly a UIRubyLayer names the landing place.
class RubyFlyAnimator : public CounterFlyAnimator {
protected:
    RewardType FlightKey() const override { return RewardType::Ruby; }
    engine::RectTransform* CounterRewardTarget() const override;
};

}  // namespace game
