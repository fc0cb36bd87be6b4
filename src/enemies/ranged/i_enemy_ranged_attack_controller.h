#pragma once

#include <cstdint>

namespace game {

class BaseEnemyControl;

// What the shared ranged pipeline asks of an enemy that fights from a distance: its timing, its attack
// state and the arm, cancel and fire of one shot per attack. Implemented by the enemy component itself.
class IEnemyRangedAttackController {
public:
    virtual ~IEnemyRangedAttackController() = default;

    virtual BaseEnemyControl* EnemyControl() = 0;
    // The point of the attack clip, as a fraction of its length, at which the shot leaves.
    virtual float AttackHitNormalizedTime() const = 0;
    // Seconds an attack lasts until the clip's own length is taken.
    virtual float FallbackAttackDuration() const = 0;
    virtual int32_t NormalAttackStateHash() const = 0;
    // Arms the shot and starts the attack animation.
    virtual void BeginProjectileAttack() = 0;
    virtual void CancelProjectileAttack() = 0;
    // Fires the armed shot; true when a projectile left.
    virtual bool TryLaunchProjectile() = 0;
    // The attack clip's hit frame.
    virtual void OnAnimationAttackHit() = 0;

protected:
    IEnemyRangedAttackController() = default;
    IEnemyRangedAttackController(const IEnemyRangedAttackController&) = default;
    IEnemyRangedAttackController& operator=(const IEnemyRangedAttackController&) = default;
};

}  // namespace game
