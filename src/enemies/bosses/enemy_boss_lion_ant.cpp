/*
 * Supplies the burrowing boss's own idle and moving states and the animation and effects for each
 * phase. The phase methods share one pattern: switch the dust trail, set the animator's speed
 * value, then play the state.
 */
#include "enemies/bosses/enemy_boss_lion_ant.h"

#include <algorithm>

#include "enemies/bosses/enemy_boss_lion_ant_states.h"
#include "enemies/enemy_animator.h"
#include "ui/widgets/animation_lib_hash.h"

namespace game {
namespace {

constexpr float kBlend = 0.05f;
// The blend tree's lowest speeds that still read as digging and travelling.
constexpr float kMinimumDigVelocity = 0.51f;
constexpr float kMinimumTravelVelocity = 0.01f;

}  // namespace

void EnemyBossLionAnt::InitStates() {
    // The base runs first, so its idle and moving states are the ones replaced here.
    EnemyBossSkillControl::InitStates();
    idleState = std::make_unique<EnemyBossLionAntIdleState>(*this);
    movingState = std::make_unique<EnemyBossLionAntMovingState>(*this);
}

void EnemyBossLionAnt::OnDisable() {
    // A boss disabled while travelling would not reach PlayMoveEnd, so the trail is stopped here
    // as well.
    StopVfx(DustTrailVfxKey);
    EnemyBossSkillControl::OnDisable();
}

void EnemyBossLionAnt::PlayIdle() {
    StopVfx(DustTrailVfxKey);
    SetVelocity(0);
    PlayLionAntState(AnimationLibHash::BossLionAnt_Idle);
}

void EnemyBossLionAnt::PlayMoveStart() {
    StopVfx(DustTrailVfxKey);
    PlayVfx(AppearVfxKey, 0);
    // This only feeds the animator: a movement speed of 0.2 is shown as 0.51, while 3 stays 3.
    SetVelocity(std::max(enemyStats.MovementSpeed, kMinimumDigVelocity));
    PlayLionAntState(AnimationLibHash::BossLionAnt_MoveStart);
}

void EnemyBossLionAnt::PlayMoveLoop() {
    PlayVfx(DustTrailVfxKey, 0);
    SetVelocity(std::max(enemyStats.MovementSpeed, kMinimumTravelVelocity));
    PlayLionAntState(AnimationLibHash::BossLionAnt_MoveLoop);
}

void EnemyBossLionAnt::PlayMoveEnd() {
    StopVfx(DustTrailVfxKey);
    PlayVfx(AppearVfxKey, 0);
    SetVelocity(0);
    PlayLionAntState(AnimationLibHash::BossLionAnt_MoveEnd);
}

void EnemyBossLionAnt::SetVelocity(float velocity) {
    if (EnemyAnimator* animator = GetEnemyAnimator()) animator->SetFloat("vel", velocity);
}

void EnemyBossLionAnt::PlayLionAntState(int32_t stateHash) {
    if (EnemyAnimator* animator = GetEnemyAnimator()) animator->PlayState(stateHash, kBlend);
}

}  // namespace game
