#pragma once

#include "engine/jobs/fixed_array.h"
#include "engine/platform/math.h"

namespace game {

// One walking step of every registered enemy, index by index, on worker threads. Index i reads only
// entry i of each array (and the shared inputs) and writes only its own Positions, Rotations,
// DistancesSqToPlayer and ReachedAttackRange entries, so results are the same for any worker count.
// The arrays belong to the registry, which schedules the job and touches them only once it is completed.
struct EnemyMovementJob {
    template <class T>
    using Array = engine::jobs::FixedArray<T>;

    Array<engine::Vector3>& Positions;
    Array<engine::Quaternion>& Rotations;
    // Where each walk began; a hopper's resting height slides from here to the hero's.
    Array<engine::Vector3>& StartPositions;
    // Unit vector toward the hero, or zero.
    Array<engine::Vector3>& Directions;
    Array<float>& Speeds;
    Array<bool>& MovingStates;
    float DeltaTime = 0.0f;
    // Interpolation factor per second toward the walking direction.
    float RotationSpeed = 0.0f;
    engine::Vector3 PlayerPosition{0.0f};
    Array<float>& AttackDistances;
    // Hop height; 0 or less walks flat.
    Array<float>& HightForces;
    // Seconds walked; one hop per second.
    Array<float>& MovementTimers;
    Array<bool>& ActiveStates;
    Array<float>& DistancesSqToPlayer;
    Array<bool>& ReachedAttackRange;

    void Execute(int index);
};

}  // namespace game
