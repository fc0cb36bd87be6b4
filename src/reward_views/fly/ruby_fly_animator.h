#pragma once

#include "reward_views/fly/counter_fly_animator.h"

namespace game {

// Rubies flying to the ruby counter; a layer that is a CounterRewardTargetSource names the landing place
// (the ruby bar names it only when it is exactly a UIRubyLayer).
class RubyFlyAnimator : public CounterFlyAnimator {
protected:
    RewardType FlightKey() const override { return RewardType::Ruby; }
    engine::RectTransform* CounterRewardTarget() const override;
};

}  // namespace game
