#pragma once

#include "core/reward_type.h"

namespace engine {
class RectTransform;
}

namespace game {

// A counter screen that names where the bursts of a counter fly animator land (the diamond and ruby bars).
class CounterRewardTargetSource {
public:
    virtual ~CounterRewardTargetSource() = default;
    // The landing place of flights of that reward type, or nullptr to keep the animator's own.
    virtual engine::RectTransform* CounterRewardTargetOf(RewardType type) const = 0;
};

}  // namespace game
