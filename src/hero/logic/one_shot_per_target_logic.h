#pragma once

#include <cstdint>
#include <vector>

#include "engine/object.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "hero/logic/hero_weapon_logic.h"
#include "hero/logic/projectile_prefab_cache.h"

namespace game {

// A hero whose basic attack is one pooled projectile per target from the template his refs name;
// enemies that projectiles may not target get none. Each hero names his pool, fallback template,
// animation states and whether a shot is assigned to its target.
class OneShotPerTargetLogic : public HeroWeaponLogic {
public:
    static constexpr int kPrewarmCount = 12;

    void OnInitStates() override { ProjectileTemplate(); }
    engine::Task<void> PrewarmProjectilesAsync(engine::CancellationToken cancellationToken) override;
    int32_t IdleAnimationStateHash() const override { return setup_.idleState; }
    int32_t LevelUpAnimationStateHash() const override { return setup_.levelUpState; }
    int32_t GetBasicAttackAnimationStateHash() const override { return setup_.attackState; }
    int32_t DefaultSkillAnimationStateHash() const override { return setup_.skillState; }
    void PerformBasicAttack(const std::vector<BaseEnemyControl*>& targets) override;

protected:
    struct Setup {
        HeroLogicType logicType;
        const char* poolKey;
        // The template fired while the refs name none.
        const char* fallbackTemplateName;
        bool assignTarget;
        int32_t idleState;
        int32_t levelUpState;
        int32_t attackState;
        int32_t skillState;
    };
    explicit OneShotPerTargetLogic(const Setup& setup);

    // The template the bound refs name; nullptr without refs.
    virtual engine::GameObject* BoundProjectileTemplate() const = 0;

private:
    KazekiriProjectile* ProjectileTemplate();

    Setup setup_;
    ProjectilePrefabCache projectilePrefabCache;
};

// The logic bound to refs of type Refs, whose Template names the projectile.
template <class Refs, engine::GameObject* (Refs::*Template)() const>
class OneShotPerTargetLogicOf : public OneShotPerTargetLogic {
public:
    void OnBind() override { refs_ = ResolveRefs<Refs>(); }

protected:
    using OneShotPerTargetLogic::OneShotPerTargetLogic;

private:
    engine::GameObject* BoundProjectileTemplate() const override {
        return refs_ ? (refs_.Get()->*Template)() : nullptr;
    }

    engine::Ref<Refs> refs_;
};

}  // namespace game
