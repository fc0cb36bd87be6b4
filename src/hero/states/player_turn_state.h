#pragma once

#include "hero/states/player_state.h"

namespace game {

// Turns the visual towards the current target; once facing it within kFacingToleranceDegrees (or
// standing on it) with an action ready, the weapon logic chooses the action. Idles when the target is
// gone, untargetable, or out of range with nothing ready.
class PlayerTurnState : public PlayerState {
public:
    static constexpr float kTurnRateFactor = 25.0f;
    static constexpr float kFacingToleranceDegrees = 10.0f;

    using PlayerState::PlayerState;
    void OnUpdate(float deltaTime) override;
};

}  // namespace game
