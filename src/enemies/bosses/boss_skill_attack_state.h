#pragma once

#include "enemies/bosses/boss_skill_types.h"
#include "enemies/states/base_enemy_attack_state.h"

namespace game {

class BossSkillLogic;
class EnemyBossSkillControl;

// A boss's attack: asks its boss for the next skill, ticks it until it ends, then books it and goes back to
// idle (or chains the next). Owned by its boss.
class BossSkillAttackState : public BaseEnemyAttackState {
public:
    explicit BossSkillAttackState(EnemyBossSkillControl& owner);

    void Enter() override;
    void OnUpdate(float deltaTime, engine::Vector3 playerPosition) override;
    // A stunned boss's interrupted skill starts its full cooldown; any other interruption keeps it.
    void Exit() override;

    BossSkillLogic* ActiveSkill() const { return activeSkill; }

private:
    bool TryStartNext(engine::Vector3 playerPosition);
    void Complete(BossSkillStatus status, engine::Vector3 playerPosition);

    EnemyBossSkillControl& boss;
    BossSkillLogic* activeSkill = nullptr;
};

}  // namespace game
