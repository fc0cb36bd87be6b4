#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/pool/pool_holder.h"
#include "engine/tasks/task.h"
#include "hero/logic/hero_base_logic.h"
#include "hero/logic/projectile_prefab_cache.h"
#include "hero/projectiles/kazekiri_projectile.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_base_logic.h"

namespace engine {
class GameObject;
}

namespace game {

// A logic of configuration class T that fires pooled projectiles through the hero. The hit and filter
// callbacks it hands the projectile hold the logic weakly: a projectile still flying when the ability is
// released calls nothing.
template <class T>
class ProjectileSkillLogic : public SkillBaseLogicOf<T> {
public:
    static constexpr int kPrewarmCount = 8;
    static constexpr int kPrewarmBatch = 4;

    // "Skill.{ID}.{suffix}" with a configured template, else "{hero prefix or Hero}.{suffix}"; fixed at the
    // first request.
    const std::string& PoolKey() {
        if (!poolKey_) {
            const BaseAbilities* config = this->BaseConfig().get();
            if (ConfiguredProjectilePrefab() != nullptr) {
                poolKey_ = "Skill." + std::to_string(config != nullptr ? config->ID : 0) + "." + suffix_;
            } else {
                const HeroBaseLogic* hero = this->Hero();
                std::string key = hero != nullptr ? hero->ProjectilePoolPrefix() : std::string("Hero");
                key.append(".").append(suffix_);
                poolKey_ = std::move(key);
            }
        }
        return *poolKey_;
    }

    // The configured template, else the hero's default skill projectile, through the template cache.
    KazekiriProjectile* ProjectilePrefab() {
        engine::GameObject* source = ConfiguredProjectilePrefab();
        if (source == nullptr) {
            HeroBaseLogic* hero = this->Hero();
            KazekiriProjectile* fallback = hero != nullptr ? hero->DefaultSkillProjectilePrefab() : nullptr;
            source = fallback != nullptr ? fallback->gameObject() : nullptr;
        }
        return prefabCache_.Get(source);
    }

    void Launch(engine::Vector3 position, engine::Vector3 direction, float damage, int maxTargets,
                KazekiriProjectile::HitCallback hitCallback, KazekiriProjectile::TargetFilter canHitTarget,
                bool returnOnRejectedEnemy, std::optional<float> maxRange = std::nullopt) {
        HeroBaseLogic* hero = this->Hero();
        if (hero == nullptr) return;
        const std::weak_ptr<SkillBaseLogic> weak = this->weak_from_this();
        KazekiriProjectile::HitCallback guardedHit;
        if (hitCallback) {
            guardedHit = [weak, hit = std::move(hitCallback)](BaseEnemyControl* enemy,
                                                              engine::Vector3 point) {
                const std::shared_ptr<SkillBaseLogic> self = weak.lock();
                if (self && !self->IsReleased()) hit(enemy, point);
            };
        }
        KazekiriProjectile::TargetFilter guardedFilter;
        if (canHitTarget) {
            guardedFilter = [weak, filter = std::move(canHitTarget)](BaseEnemyControl* enemy) {
                const std::shared_ptr<SkillBaseLogic> self = weak.lock();
                return self && !self->IsReleased() && filter(enemy);
            };
        }
        hero->LaunchProjectile({.prefab = ProjectilePrefab(),
                                .poolKey = PoolKey(),
                                .position = position,
                                .direction = direction,
                                .damage = damage,
                                .maxTargets = maxTargets,
                                .maxRange = maxRange ? *maxRange : this->EffectiveAttackRange(),
                                .isCritical = false,
                                .hitCallback = std::move(guardedHit),
                                .assignedTarget = nullptr,
                                .canHitTarget = std::move(guardedFilter),
                                .returnOnRejectedEnemy = returnOnRejectedEnemy,
                                .damageSource = DamageSource::HeroSkill,
                                .visualScale = 1});
    }

    // Eight projectiles of the template into the hero projectile pool under PoolKey, four a frame.
    engine::Task<void> PrewarmAsync(engine::CancellationToken cancellation) override {
        PoolHolder* pool = HeroBaseLogic::ProjectilePool();
        KazekiriProjectile* prefab = ProjectilePrefab();
        if (pool == nullptr || prefab == nullptr) return SkillBaseLogic::PrewarmAsync(cancellation);
        return pool->PrewarmAsync(prefab, kPrewarmCount, PoolKey(), kPrewarmBatch, cancellation);
    }

    // The projectile template the configuration names; none falls back to the hero's.
    virtual engine::GameObject* ConfiguredProjectilePrefab() const = 0;

protected:
    ProjectileSkillLogic(SkillType skillType, std::string suffix)
        : SkillBaseLogicOf<T>(skillType),
          suffix_(std::move(suffix)),
          prefabCache_("Skill" + suffix_ + "Projectile_Template") {}

private:
    std::string suffix_;
    ProjectilePrefabCache prefabCache_;
    std::optional<std::string> poolKey_;
};

}  // namespace game
