#pragma once

#include <cstdint>

#include "engine/platform/math.h"

namespace game {

class IBossSkillHost;

enum class BossApproachMode : int32_t {
    None = 0,
    RandomAroundPlayer = 1,
    ArcOnBossSide = 2,
    DiagonalPastPlayer = 3
};
enum class BossApproachTurn : int32_t { FaceTargetInstantly = 0, Smooth = 1, RotateAtSpeed = 2 };
enum class BossApproachAnimation : int32_t { PlayMove = 0, VelocityOnly = 1 };

// Where a skill moves its boss around the hero before attacking.
struct BossApproachSettings {
    // None switches the approach off.
    BossApproachMode mode = BossApproachMode::None;
    // Of the destination from the hero.
    float distance = 0;
    bool addPlayerAttackRange = false;
    // With the above: at least the boss's configured attack range.
    bool atLeastBossAttackRange = false;
    // A uniform extra distance in [x, y].
    engine::Vector2 randomExtraDistance{0.0f};
    // Degrees of spread of the arc and diagonal rules.
    float angle = 0;
    bool clampToCombatBounds = true;
    bool keepHeight = false;
    // Horizontal distance counted as arrived (at least 0.001).
    float arrivalDistance = 0.1f;
    BossApproachTurn turn = BossApproachTurn::FaceTargetInstantly;
    // Degrees per second with RotateAtSpeed.
    float turnSpeed = 720;
    BossApproachAnimation animation = BossApproachAnimation::PlayMove;
    bool facePlayerOnArrival = false;
};

// Moves a boss to a place picked around the hero, at its movement speed, through the host (so the
// collision system hears of every step).
class BossApproachMover {
public:
    static bool IsEnabled(const BossApproachSettings* settings) {
        return settings != nullptr && settings->mode != BossApproachMode::None;
    }

    void Begin(IBossSkillHost& host, const BossApproachSettings& settings, engine::Vector3 playerPosition);
    // True when not active or arrived this frame.
    bool Tick(IBossSkillHost& host, const BossApproachSettings& settings, float deltaTime);
    void Stop() { isActive = false; }

    bool IsActive() const { return isActive; }
    engine::Vector3 Destination() const { return destination; }

    static engine::Vector3 BuildDestination(const IBossSkillHost& host, const BossApproachSettings& settings,
                                            engine::Vector3 playerPosition);

private:
    bool isActive = false;
    engine::Vector3 destination{0.0f};
};

}  // namespace game
