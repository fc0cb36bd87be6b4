/*
 * Picks a point around the player and walks a boss to it in a straight line. Begin fixes the
 * destination once, so a player who moves later is not followed; Tick then turns the boss,
 * advances it by one step and reports arrival. Position changes, height clamping and move
 * animation go through the host, while the turning helpers act on the transform directly. The
 * mover keeps only the destination and an active flag, so the caller passes the same host and
 * settings to each Tick.
 */
#include "enemies/bosses/boss_approach_mover.h"

#include <algorithm>

#include "enemies/bosses/boss_combat_utility.h"
#include "enemies/bosses/i_boss_skill_host.h"
#include "enemies/enemy_animator.h"
#include "engine/platform/random.h"
#include "engine/scene/transform.h"

namespace game {
namespace {

// Keeps the destination off the player's exact position, also when the settings add up to zero or
// less.
constexpr float kMinimumDistance = 0.1f;
constexpr float kSmoothTurnRate = 12.0f;

float SquaredLength(engine::Vector3 v) {
    return glm::dot(v, v);
}

// The flat direction, else the boss's flat forward, else the given world fall-back.
engine::Vector3 DirectionOrFallback(engine::Vector3 direction, const engine::Transform* boss, float threshold,
                                    bool inclusive, engine::Vector3 fallback) {
    // The threshold is compared with a squared length: 0.0001 stands for a length of 0.01.
    const auto small = [&](engine::Vector3 v) {
        return inclusive ? SquaredLength(v) <= threshold : SquaredLength(v) < threshold;
    };
    if (!small(direction)) return direction;
    const engine::Vector3 forward = engine::VectorMath::Flat(boss->rotation() * engine::VectorMath::Forward);
    return small(forward) ? fallback : forward;
}

engine::Vector3 RotateAboutUp(engine::Vector3 direction, float degrees) {
    return engine::VectorMath::AngleAxis(degrees, engine::VectorMath::Up) * direction;
}

}  // namespace

engine::Vector3 BossApproachMover::BuildDestination(const IBossSkillHost& host,
                                                    const BossApproachSettings& settings,
                                                    engine::Vector3 playerPosition) {
    const engine::Transform* boss = host.Transform();
    const engine::Vector3 bossPosition = boss->position();
    float distance = settings.distance;
    if (settings.addPlayerAttackRange) {
        float range = BossCombatUtility::PlayerAttackRange(host.AttackDistance());
        // The larger range counts once. With distance 1, a player range of 2 and a configured
        // range of 3, the result is 4.
        if (settings.atLeastBossAttackRange) range = std::max(range, host.ConfiguredAttackRange(range));
        distance += range;
    }
    // An exact zero pair skips the draw altogether.
    if (settings.randomExtraDistance != engine::Vector2(0.0f))
        distance += engine::Random::Range(settings.randomExtraDistance.x, settings.randomExtraDistance.y);

    engine::Vector3 direction(0.0f);
    switch (settings.mode) {
        case BossApproachMode::DiagonalPastPlayer: {
            direction = DirectionOrFallback(engine::VectorMath::Flat(playerPosition - bossPosition), boss,
                                            0.0001f, true, engine::VectorMath::Forward);
            // Either side of the line through the player is equally likely; the angle itself is
            // fixed.
            const float sign = engine::Random::Value() < 0.5f ? -1.0f : 1.0f;
            direction = RotateAboutUp(direction, sign * settings.angle);
            break;
        }
        case BossApproachMode::ArcOnBossSide:
            // Points from the player to the boss, so the spread is centred on the side where the
            // boss already stands.
            direction = DirectionOrFallback(engine::VectorMath::Flat(bossPosition - playerPosition), boss,
                                            0.001f, false, engine::VectorMath::Right);
            direction = RotateAboutUp(direction, engine::Random::Range(-settings.angle, settings.angle));
            break;
        default: {
            engine::Vector2 point(0.0f);
            // Points outside the unit circle are drawn again, which makes each direction equally
            // likely; the corners of the square would otherwise be favoured.
            do {
                point = {engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)};
            } while (glm::dot(point, point) > 1.0f);
            // A point too near the centre has no dependable direction, so a fixed one replaces it.
            if (glm::dot(point, point) < 0.001f) point = {1.0f, 0.0f};
            direction = {point.x, 0.0f, point.y};
            break;
        }
    }
    if (SquaredLength(direction) > 0) direction = glm::normalize(direction);
    engine::Vector3 destination = playerPosition + direction * std::max(distance, kMinimumDistance);
    if (settings.clampToCombatBounds) destination = host.ClampToCombatBounds(destination);
    // Applied after the clamp, so the boss's own height has the last word.
    if (settings.keepHeight) destination.y = bossPosition.y;
    return destination;
}

void BossApproachMover::Begin(IBossSkillHost& host, const BossApproachSettings& settings,
                              engine::Vector3 playerPosition) {
    // Done before the destination is built, because that reads the boss's position.
    host.CompletePendingMovementJob();
    destination = BuildDestination(host, settings, playerPosition);
    isActive = true;
    if (settings.animation == BossApproachAnimation::PlayMove) {
        host.PlayMoveAnimation(host.Stats().MovementSpeed);
    } else if (EnemyAnimator* animator = host.GetEnemyAnimator()) {
        animator->SetFloat("vel", 1);
    }
}

bool BossApproachMover::Tick(IBossSkillHost& host, const BossApproachSettings& settings, float deltaTime) {
    // An inactive mover reports true, so a caller waiting for arrival is not held up after Stop or
    // a finished approach.
    if (!isActive) return true;
    engine::Transform* boss = host.Transform();
    switch (settings.turn) {
        case BossApproachTurn::Smooth:
            BossCombatUtility::FacePositionSmooth(boss, destination, deltaTime, kSmoothTurnRate);
            break;
        case BossApproachTurn::RotateAtSpeed:
            BossCombatUtility::RotateTowards(boss, destination, deltaTime, settings.turnSpeed);
            break;
        default:
            BossCombatUtility::FacePosition(boss, destination);
            break;
    }
    // Negative time or speed counts as zero, so the boss never steps backwards. Speed is read each
    // frame, so a slow takes effect midway: speed 5 over 0.02 gives a step of 0.1.
    const float step = std::max(deltaTime, 0.0f) * std::max(host.Stats().MovementSpeed, 0.0f);
    // Through the host, so the collision system files the boss where it now stands.
    host.SetPosition(engine::VectorMath::MoveTowards(boss->position(), destination, step));
    // Height is left out, so a vertical difference alone cannot delay arrival.
    if (BossCombatUtility::HorizontalDistance(boss->position(), destination) >
        std::max(settings.arrivalDistance, 0.001f))
        return false;
    isActive = false;
    if (settings.facePlayerOnArrival)
        BossCombatUtility::FacePosition(boss, BossCombatUtility::LivePlayerPosition());
    return true;
}

}  // namespace game
