#pragma once

#include "enemies/states/base_enemy_attack_state.h"

namespace game {

class IEnemyRangedAttackController;

// A ranged attack: arms one shot on entry, fires it at the clip's hit point (or on time without the clip)
// and returns to idle at the clip's end (or after the fallback duration). Leaving the state any way
// cancels a shot not yet fired.
class EnemyRangedBotAttackState : public BaseEnemyAttackState {
public:
    // An animator that has not shown the attack clip yet gets this long before the timed path counts.
    static constexpr float AnimatorEntryGrace = 0.2f;
    // The shot leaves this long after the clip's hit point.
    static constexpr float HitTimeLead = 0.05f;
    static constexpr float MinimumClipLength = 0.1f;

    EnemyRangedBotAttackState(BaseEnemyControl& owner, IEnemyRangedAttackController& rangedBot);

    void Enter() override;
    void OnUpdate(float deltaTime, engine::Vector3 playerPosition) override;
    void Exit() override;

    float Elapsed() const { return elapsed; }
    float AttackDuration() const { return attackDuration; }
    float HitTime() const { return hitTime; }

private:
    IEnemyRangedAttackController& rangedBot;
    float elapsed = 0;
    float attackDuration = 0;
    float hitTime = 0;
};

}  // namespace game
