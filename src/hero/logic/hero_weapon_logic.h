#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/math.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "hero/logic/hero_base_logic.h"
#include "hero/logic/projectile_launch.h"

namespace game {

class HeroRefsBase;

// What the nine weapon logics share on top of the base: their refs, aiming on the ground plane and the
// one way they fire. Every projectile a logic fires passes through Fire.
class HeroWeaponLogic : public HeroBaseLogic {
public:
    // Launches the shot from the shared projectile pool with the hero's speed, knockback and feedback.
    virtual void Fire(const ProjectileLaunch& shot);

protected:
    using HeroBaseLogic::HeroBaseLogic;

    // Fills the shared projectile pool with count idle copies of prefab under poolKey, 4 a frame; done at
    // once without a prefab or pool.
    static engine::Task<void> PrewarmPool(KazekiriProjectile* prefab, int count, std::string poolKey,
                                          engine::CancellationToken cancellationToken);

    // The hero's refs when they are a Refs, else nullptr.
    template <class Refs>
    Refs* ResolveRefs() const {
        return dynamic_cast<Refs*>(BoundRefs());
    }
    HeroRefsBase* BoundRefs() const;

    // The horizontal unit direction from one point to another; zero when they stand (nearly) on one
    // vertical line.
    static engine::Vector3 GroundDirection(engine::Vector3 from, engine::Vector3 to);
    // The hero's stored locked direction when it is not zero, else the hero object's ground forward.
    engine::Vector3 LockedOrHeroForward() const;
    engine::Vector3 HeroForward() const;
    // Locks the hero's attack direction towards the target and turns the hero's model along it; nothing
    // for a missing target or one straight above or below the hero.
    void FaceTarget(const BaseEnemyControl* target);

    // How a logic that fires one projectile per target treats its targets.
    struct OneShotPerTarget {
        std::string_view poolKey;
        // Enemies that projectiles may not target get none.
        bool skipUntargetable = false;
        bool assignTarget = false;
        // Towards a target straight above or below: the locked direction (else the hero's forward), or
        // the hero's forward.
        bool fallBackToLockedDirection = true;
    };
    // One roll for the whole attack, then one shot of prefab from the spawn position per target.
    void FireOneShotPerTarget(const std::vector<BaseEnemyControl*>& targets, KazekiriProjectile* prefab,
                              const OneShotPerTarget& rules);
};

}  // namespace game
