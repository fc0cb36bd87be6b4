#pragma once

namespace game {

class PlayerControl;

// One state of the hero's state machine. Owned by the hero (or his weapon logic) and reused for the run;
// every change goes through PlayerControl::ChangeState. deltaTime is the combat frame's gameplay delta.
class PlayerState {
public:
    explicit PlayerState(PlayerControl& owner) : player(owner) {}
    virtual ~PlayerState() = default;
    PlayerState(const PlayerState&) = delete;
    PlayerState& operator=(const PlayerState&) = delete;

    virtual void Enter() {}
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void Exit() {}

protected:
    PlayerControl& player;
};

}  // namespace game
