/*
 * Finds the landing place by casting the layer across to CounterRewardTargetSource, so a layer of
 * another kind gives null.
 */
#include "reward_views/fly/ruby_fly_animator.h"

#include "reward_views/fly/counter_reward_target_source.h"

namespace game {

engine::RectTransform* RubyFlyAnimator::CounterRewardTarget() const {
    const auto* counter = dynamic_cast<const CounterRewardTargetSource*>(layer.Get());
    return counter != nullptr ? counter->CounterRewardTargetOf(RewardType::Ruby) : nullptr;
}

}  // namespace game
