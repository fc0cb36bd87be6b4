/*
 * Both states drive the same boss object and share one reach test against its attack distance. The
 * idle state counts down what is left of the attack interval and passes control to the attack or
 * moving state. The moving state steps through its phases on a single countdown, flips the boss's
 * targetable and movement flags at each border, and ends by requesting the attack state.
 */
#include "enemies/bosses/enemy_boss_lion_ant_states.h"

#include <algorithm>

#include "enemies/bosses/enemy_boss_lion_ant.h"
#include "enemies/enemy_hero_links.h"
#include "enemies/states/base_enemy_attack_state.h"

namespace game {
namespace {

bool InReach(const EnemyBossLionAnt& boss, engine::Vector3 playerPosition) {
    return glm::distance(boss.transform()->position(), playerPosition) <= boss.AttackDistance();
}

}  // namespace

EnemyBossLionAntIdleState::EnemyBossLionAntIdleState(EnemyBossLionAnt& owner)
    : EnemyIdleState(owner), boss(owner) {}

void EnemyBossLionAntIdleState::Enter() {
    boss.PlayIdle();
    // The last attack's length counts towards the interval: with RatePunch 3 and an attack of 1.2
    // seconds, 1.8 remain. An attack longer than the interval leaves 0.
    waitLeft = std::max(0.0f, boss.Stats().RatePunch - boss.LastAttackDuration());
}

void EnemyBossLionAntIdleState::OnUpdate(float deltaTime, engine::Vector3 playerPosition) {
    if (!InReach(boss, playerPosition)) {
        boss.ChangeState(boss.MovingState());
        return;
    }
    waitLeft -= deltaTime;
    // The countdown keeps falling while the hero is untargetable, so the attack starts on the
    // first update that finds them targetable again.
    if (waitLeft <= 0 && !EnemyHeroLinks::PlayerUntargetable()) boss.ChangeState(boss.AttackState());
}

EnemyBossLionAntMovingState::EnemyBossLionAntMovingState(EnemyBossLionAnt& owner)
    : EnemyMovingState(owner), boss(owner) {}

void EnemyBossLionAntMovingState::Enter() {
    phase = Phase::Start;
    phaseTimeLeft = boss.MoveStartDuration();
    boss.SetTargetable(true);
    boss.SetMovementEnabled(false);
    boss.StartMovingPosition = boss.transform()->position();
    boss.MovementTimer = 0;
    boss.PlayMoveStart();
}

void EnemyBossLionAntMovingState::OnUpdate(float deltaTime, engine::Vector3 playerPosition) {
    phaseTimeLeft -= deltaTime;
    switch (phase) {
        case Phase::Start:
            if (phaseTimeLeft > 0) return;
            phase = Phase::Loop;
            boss.SetTargetable(false);
            boss.SetMovementEnabled(true);
            boss.PlayMoveLoop();
            return;
        case Phase::Loop:
            // The movement job moves the boss meanwhile.
            if (!InReach(boss, playerPosition)) return;
            phase = Phase::End;
            // Refilled here because the countdown also ran, unread, through the whole loop phase.
            phaseTimeLeft = boss.MoveEndDuration();
            boss.SetMovementEnabled(false);
            boss.PlayMoveEnd();
            return;
        case Phase::End:
            if (phaseTimeLeft > 0) return;
            boss.SetTargetable(true);
            boss.SetMovementEnabled(false);
            boss.ChangeState(boss.AttackState());
            return;
    }
}

void EnemyBossLionAntMovingState::Exit() {
    // Also when the dig-out is cut short (a stun): the boss never fights on untargetable.
    boss.SetTargetable(true);
    boss.SetMovementEnabled(false);
    // In End the surfacing animation was already started, so a normal exit does not restart it.
    if (phase != Phase::End) boss.PlayMoveEnd();
}

}  // namespace game
