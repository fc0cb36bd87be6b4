#pragma once

#include "engine/object.h"
#include "engine/platform/static_resets.h"
#include "reward_views/fly/burst_fly_animator.h"
#include "reward_views/fly/gain_gold_effector.h"

namespace game {

// Gold coins flying to the gold counter; the first coin of a burst to land pulses the gold icon.
class MoneyFlyAnimator : public BurstFlyAnimator {
public:
    MoneyFlyAnimator() = default;
    MoneyFlyAnimator(const MoneyFlyAnimator& other)
        : BurstFlyAnimator(other), gainGoldEffector(other.gainGoldEffector) {}

    engine::Ref<GainGoldEffector> gainGoldEffector;

    // The animator of the run's gold counter (its layer is the CurrencyInGameLayer), or none.
    static MoneyFlyAnimator* ActiveInGameAnimator() { return activeInGame_.Get(); }

    // Starts a burst from source after reporting the flight to the reward popup; false, and nothing
    // happens, when the source, canvas, landing place or template is missing or the canvas is not live.
    bool PlayAnimFrom(engine::RectTransform* source);
    void SetStartRect(int32_t key, engine::RectTransform* source) override;

    void Awake() override;
    void OnDestroy() override;

protected:
    RewardType FlightKey() const override { return RewardType::Gold; }
    void OnBurstStarting() override { goldPulsed_ = false; }
    void OnItemLanded() override;

private:
    bool goldPulsed_ = false;
    static inline engine::Ref<MoneyFlyAnimator> activeInGame_;
    static inline const engine::StaticResetRegistration resetAtBoot_{"MoneyFlyAnimator",
                                                                     [] { activeInGame_ = {}; }};
};

}  // namespace game
