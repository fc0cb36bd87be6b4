#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "enemies/bosses/boss_presentation_bindings.h"
#include "enemies/enemy_stats.h"
#include "engine/platform/math.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class EnemyAnimator;
class EnemyConfigs;

// What a boss skill may ask of its boss. The boss outlives its skills. Main thread only.
class IBossSkillHost {
public:
    virtual ~IBossSkillHost() = default;

    virtual engine::Transform* Transform() const = 0;
    virtual EnemyStats Stats() const = 0;
    virtual const EnemyConfigs* Config() const = 0;
    virtual EnemyAnimator* GetEnemyAnimator() const = 0;
    virtual float AttackDistance() const = 0;
    virtual bool IsDying() const = 0;
    virtual bool IsActiveState() const = 0;
    virtual float LastAttackDuration() const = 0;
    virtual void SetLastAttackDuration(float seconds) = 0;
    virtual std::string NormalAttackStateName() const = 0;
    virtual int32_t NormalAttackStateHash() const = 0;
    // A hit may land now.
    virtual bool CanResolveAttack() const = 0;
    // The attack-range stat when above 0, else fallback.
    virtual float ConfiguredAttackRange(float fallback) const = 0;
    virtual engine::Vector3 EffectPosition() const = 0;
    virtual engine::Transform* GetSocket(std::string_view key) const = 0;
    // Empty when the key has none.
    virtual const std::vector<BossSocket>& GetSockets(std::string_view key) const = 0;
    // Cross-fades with a 0.05 s blend.
    virtual void PlayAnimation(int32_t stateHash) = 0;
    virtual void PlayAnimation(int32_t stateHash, float blendSeconds, float startOffsetSeconds) = 0;
    virtual void PlayIdleAnimation() = 0;
    virtual void PlayMoveAnimation(float speed) = 0;
    virtual void PlayAttackAnimation() = 0;
    // Lifetime 0 or less: on until stopped.
    virtual void PlayVfx(std::string_view key, float lifetime) = 0;
    virtual void PlayVfxAt(std::string_view key, engine::Vector3 position, engine::Quaternion rotation,
                           float lifetime) = 0;
    virtual void StopVfx(std::string_view key) = 0;
    // The keyed effect has a running lifetime.
    virtual bool IsVfxPlaying(std::string_view key) const = 0;
    virtual engine::GameObject* GetVfx(std::string_view key) const = 0;
    virtual void SetVisualActive(bool active) = 0;
    virtual void SetTargetable(bool value) = 0;
    virtual void SetMovementEnabled(bool value) = 0;
    // False with an all-zero box when the arena has none.
    virtual bool TryGetCombatBounds(engine::Bounds& bounds) const = 0;
    // Unchanged without a box.
    virtual engine::Vector3 ClampToCombatBounds(engine::Vector3 position) const = 0;
    // Moves the boss and tells the collision system.
    virtual void SetPosition(engine::Vector3 position) = 0;
    // Before a skill moves the boss itself.
    virtual void CompletePendingMovementJob() = 0;
    // True once the seconds of gameplay time passed; false when cancelled or the boss is dying.
    virtual engine::Task<bool> WaitGameplaySecondsAsync(float seconds,
                                                        engine::CancellationToken cancellation) = 0;
    // One normal hit, with the boss's attack status effect.
    virtual void ApplyAttackHit() = 0;
    virtual void ApplyAttackHit(float damageMultiplier) = 0;
};

}  // namespace game
