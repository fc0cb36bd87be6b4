#include "enemies/enemy_movement_job.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace game {

namespace {

constexpr float kMinGroundDirectionSq = 0.001f;
constexpr float kMinStartDistance = 0.01f;
// 2^23: from here on every float is a whole number.
constexpr float kWholeFloatsFrom = 8388608.0f;

float GroundDistance(float x, float z, const engine::Vector3& to) {
    const float dx = to.x - x;
    const float dz = to.z - z;
    return std::sqrt(dx * dx + dz * dz);
}

// fmod(walkSeconds, 1) without the library call where it is plain: below 2^23 seconds the whole seconds
// are subtracted exactly (the difference of two floats within a factor of two of each other is exact).
float HopPhase(float walkSeconds) {
    if (walkSeconds >= 0.0f && walkSeconds < kWholeFloatsFrom)
        return walkSeconds - static_cast<float>(static_cast<int>(walkSeconds));
    return std::fmod(walkSeconds, 1.0f);
}

// Covers the ground at full speed; the resting height slides from the start's to the hero's as the
// enemy closes in, with one hop of height hopHeight per second walked on top.
engine::Vector3 HopStep(const engine::Vector3& position, const engine::Vector3& direction, float speed,
                        float deltaTime, const engine::Vector3& start, const engine::Vector3& hero,
                        float hopHeight, float walkSeconds) {
    float dx = direction.x;
    float dz = direction.z;
    const float groundSq = dx * dx + dz * dz;
    if (groundSq > kMinGroundDirectionSq) {
        const float length = std::sqrt(groundSq);
        dx /= length;
        dz /= length;
    }
    const float x = position.x + dx * speed * deltaTime;
    const float z = position.z + dz * speed * deltaTime;
    const float startDistance = GroundDistance(start.x, start.z, hero);
    float progress = 1.0f;
    if (startDistance > kMinStartDistance) {
        progress = 1.0f - GroundDistance(x, z, hero) / startDistance;
        if (std::isnan(progress) || progress > 1.0f) progress = 1.0f;
        if (progress < 0.0f) progress = 0.0f;
    }
    const float hop = hopHeight * std::sin(std::numbers::pi_v<float> * HopPhase(walkSeconds));
    return {x, start.y + (hero.y - start.y) * progress + hop, z};
}

// LookRotation((x, 0, z), up) of a unit ground-plane direction: a turn about the vertical, from its half
// angle with no trigonometry. The sign is the generic rotation matrix conversion's: w >= 0 while the
// direction faces the +z half, else y >= 0.
engine::Quaternion GroundFacing(float x, float z) {
    if (z >= 0.0f) {
        const float w = std::sqrt(2.0f * z + 2.0f) * 0.5f;
        return glm::normalize(engine::Quaternion(w, 0.0f, x * (0.5f / w), 0.0f));
    }
    const float y = std::sqrt(2.0f - 2.0f * z) * 0.5f;
    return glm::normalize(engine::Quaternion(x * (0.5f / y), 0.0f, y, 0.0f));
}

// Turns toward the ground-plane direction; a factor of 1 or more, or a rotation already on it, lands on it
// exactly.
engine::Quaternion FacingStep(const engine::Quaternion& rotation, const engine::Vector3& direction,
                              float factor) {
    const float fx = direction.x;
    const float fz = direction.z;
    const float groundSq = fx * fx + fz * fz;
    if (!(groundSq > kMinGroundDirectionSq)) return rotation;
    const float length = std::sqrt(groundSq);
    const engine::Quaternion target = GroundFacing(fx / length, fz / length);
    const float clamped = std::clamp(factor, 0.0f, 1.0f);
    if (clamped >= 1.0f || rotation == target) return target;
    // VectorMath::Slerp's own arithmetic (the factor is clamped already), inlined.
    return glm::slerp(rotation, target, clamped);
}

float DistanceSq(const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

void EnemyMovementJob::Execute(int index) {
    ReachedAttackRange[index] = false;
    DistancesSqToPlayer[index] = std::numeric_limits<float>::max();
    if (!ActiveStates[index]) return;
    const bool moving = MovingStates[index];
    if (moving) {
        const engine::Vector3 direction = Directions[index];
        const float speed = Speeds[index];
        const float hopHeight = HightForces[index];
        if (hopHeight > 0.0f) {
            Positions[index] = HopStep(Positions[index], direction, speed, DeltaTime, StartPositions[index],
                                       PlayerPosition, hopHeight, MovementTimers[index]);
        } else {
            Positions[index] += direction * speed * DeltaTime;
        }
        Rotations[index] = FacingStep(Rotations[index], direction, RotationSpeed * DeltaTime);
    }
    const float distanceSq = DistanceSq(Positions[index], PlayerPosition);
    DistancesSqToPlayer[index] = distanceSq;
    if (moving) {
        const float range = AttackDistances[index];
        ReachedAttackRange[index] = distanceSq <= range * range;
    }
}

}  // namespace game
