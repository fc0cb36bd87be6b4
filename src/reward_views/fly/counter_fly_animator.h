#pragma once

#include "reward_views/fly/burst_fly_animator.h"

namespace game {

// A burst animator of a currency counter (diamonds, rubies): it takes channel requests only while the
// counter's canvas is live, reports each burst to the reward popup, and lands where its layer says when
// the layer names a place.
class CounterFlyAnimator : public BurstFlyAnimator {
public:
    void SetStartRect(int32_t key, engine::RectTransform* source) override;

protected:
    // The landing place the layer names, or nullptr.
    virtual engine::RectTransform* CounterRewardTarget() const = 0;

    engine::RectTransform* LandingPlace() const override;
    void OnBurstStarting() override;
};

}  // namespace game
