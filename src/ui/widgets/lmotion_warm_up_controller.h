#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace game {

// Runs, once when it wakes, a burst of tiny tweens of every value kind and target the UI uses, on an
// invisible temporary object ("LM_WarmUp"), so the first real animation of each kind pays no set-up.
class LMotionWarmUpController : public engine::Behaviour {
public:
    // How long every warm-up tween lasts.
    static constexpr float kWarmUpSeconds = 0.01f;

    bool warmUpScale = true;
    bool warmUpAlpha = true;
    bool warmUpPosition = true;
    bool warmUpRotation = true;
    bool warmUpColor = true;

    void Awake() override;

    // The tweens the last warm-up started, and those it only prepared.
    const std::vector<engine::Tween>& startedTweens() const { return startedTweens_; }
    const std::vector<engine::Tween>& preparedTweens() const { return preparedTweens_; }

private:
    void RunWarmUp();

    std::vector<engine::Tween> startedTweens_;
    std::vector<engine::Tween> preparedTweens_;
};

}  // namespace game
