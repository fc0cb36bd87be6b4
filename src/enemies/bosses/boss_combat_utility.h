#pragma once

#include <cstdint>
#include <memory>

#include "engine/platform/math.h"

namespace engine {
class AudioClip;
class GameObject;
class Transform;
namespace anim {
struct AnimatorStateInfo;
}
}  // namespace engine

namespace game {

class EnemyAnimator;
class IBossSkillHost;

// The stateless helpers boss skills and the bosses' event components share. All geometry is horizontal
// (heights ignored) unless said otherwise. The hero is reached through the enemies' hero links: while
// they are empty there is no hero. Main thread only.
class BossCombatUtility {
public:
    BossCombatUtility() = delete;

    // The hero's root node now; without a hero, the position cached for the frame.
    static engine::Vector3 LivePlayerPosition();
    // The hero's attack range when there is a hero and it is above 0.01, else fallback.
    static float PlayerAttackRange(float fallback);
    static float HorizontalDistance(engine::Vector3 first, engine::Vector3 second);
    // No run manager, or Loop with no death sequence and a multiplier above 0.
    static bool IsCombatRunning();
    static bool IsPlayerDeathSequenceRunning();

    // Turning does nothing when the target is (horizontally) on the node.
    static void FacePosition(engine::Transform* node, engine::Vector3 position);
    // Part of the way: by clamp(deltaTime × rate, 0, 1).
    static void FacePositionSmooth(engine::Transform* node, engine::Vector3 position, float deltaTime,
                                   float rate);
    // At most degreesPerSecond × deltaTime degrees per call.
    static void RotateTowards(engine::Transform* node, engine::Vector3 position, float deltaTime,
                              float degreesPerSecond);
    // The node's forward on the ground plane, normalised; world forward when it is vertical.
    static engine::Vector3 FlatForward(const engine::Transform* node);

    static bool IsInsideForwardBox(const engine::Transform* origin, engine::Vector3 point, float minRange,
                                   float maxRange, float size);
    static bool IsInsideForwardWedge(engine::Vector3 originPosition, engine::Vector3 forwardSource,
                                     engine::Vector3 point, float maxRange, float size);
    static bool IsInsideCone(const engine::Transform* origin, engine::Vector3 point, float maxRange,
                             float halfAngle);
    static bool IsInsideRadius(engine::Vector3 center, engine::Vector3 point, float radius);

    // One hit of multiplier × the host's Damage stat, with no status effect; nothing without a hero.
    static void DamagePlayer(const IBossSkillHost& host, float damageMultiplier, float knockbackDistance,
                             engine::Vector3 attackerPosition);
    static void PlayAudio(const std::shared_ptr<engine::AudioClip>& clip);
    // Only when both are above 0.
    static void Shake(float magnitude, float duration);

    // None without a template.
    static engine::GameObject* InstantiateVfx(const engine::GameObject* original, engine::Vector3 position,
                                              engine::Quaternion rotation);
    // A copy that restarts its particles and is destroyed after max(lifetime, 0.1) s.
    static void SpawnOneShot(const engine::GameObject* original, engine::Vector3 position,
                             engine::Quaternion rotation, float lifetime);
    // Every particle system under the object, inactive ones included: run-speed, cleared, played.
    static void RestartParticles(engine::GameObject* object);
    // A telegraph copy set up and played; destroyed after autoDestroyAfter seconds when above 0.
    static engine::GameObject* SpawnIndicator(const engine::GameObject* original, engine::Vector3 position,
                                              engine::Quaternion rotation, float duration,
                                              engine::Vector3 scale, float autoDestroyAfter);
    // Stops and destroys the telegraph, and empties the reference.
    static void DestroyIndicator(engine::GameObject*& indicator);

    static bool IsInState(const EnemyAnimator* animator, int32_t stateHash);
    // eventTime in seconds of the clip.
    static bool IsStateAtOrPastEvent(const engine::anim::AnimatorStateInfo& stateInfo, int32_t stateHash,
                                     float eventTime, float tolerance);
    static bool IsExpectedAnimatorEvent(const EnemyAnimator* animator, int32_t stateHash, float eventTime,
                                        float tolerance);
};

}  // namespace game
