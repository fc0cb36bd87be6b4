#pragma once

#include <cstdint>

#include "enemies/states/enemy_approach_states.h"

namespace game {

class EnemyBossLionAnt;

// The burrowing boss's rest: waits out the rest of its interval (no fall-back interval), then attacks while
// the hero is in reach and targetable; travels when the hero is out of reach.
class EnemyBossLionAntIdleState : public EnemyIdleState {
public:
    explicit EnemyBossLionAntIdleState(EnemyBossLionAnt& owner);

    void Enter() override;
    void OnUpdate(float deltaTime, engine::Vector3 playerPosition) override;
    void Exit() override {}

    float WaitLeft() const { return waitLeft; }

private:
    EnemyBossLionAnt& boss;
    float waitLeft = 0;
};

// Dig in (targetable, still), travel (untargetable, moved by the registry) until the hero is in reach, dig
// out (still untargetable), then attack. Left early, the boss surfaces at once.
class EnemyBossLionAntMovingState : public EnemyMovingState {
public:
    enum class Phase : int32_t { Start = 0, Loop = 1, End = 2 };

    explicit EnemyBossLionAntMovingState(EnemyBossLionAnt& owner);

    void Enter() override;
    void OnUpdate(float deltaTime, engine::Vector3 playerPosition) override;
    void Exit() override;

    Phase CurrentPhase() const { return phase; }

private:
    EnemyBossLionAnt& boss;
    Phase phase = Phase::Start;
    float phaseTimeLeft = 0;
};

}  // namespace game
