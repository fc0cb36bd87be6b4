#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/projectile_skill_logic.h"
#include "skills/framework/skill_configuration_fields.h"
#include "skills/framework/skill_count_limit.h"

namespace game {

// The scarf's arrow that bounces from each enemy it hits to the nearest one the cast has not hit, up to a
// number of distinct enemies. Damage upgrades add their percentage; the skill-damage bonus does not apply.
class RicochetArrowSkill : public BaseAbilities {
public:
    static constexpr const char* KeyBounceCount = "BounceCount";

    RicochetArrowSkill() { SkillType = game::SkillType::RicochetArrow; }

    float damageMultiplier = 1.1f;
    // Distinct enemies one cast may hit, the first target included.
    float bounceCount = 4;
    engine::ObjectLink<engine::GameObject> projectilePrefab;

    engine::GameObject* ProjectilePrefab() const { return projectilePrefab.Get(); }

    float BaseDamage() const override { return damageMultiplier; }
    float GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const override {
        return damageMultiplier + (UpgradeMultiplier(runtime) - 1.0f);
    }
    bool UsesSkillDamageBonus() const override { return false; }
    float GetBaseStatValue(std::string_view key) const override {
        return key == KeyBounceCount ? bounceCount : 0.0f;
    }
    std::vector<SkillDisplayStat> GetBaseDisplayStats() const override;
    // The "BounceCount" stat over the base as a count (UpgradedCount).
    int GetBounceCount(const AbilityRuntimeInstance* runtime) const;

    void VisitContentCounts(SkillCountVisitor& visitor) override {
        visitor.Count("bounceCount", bounceCount);
    }

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        DescribeBaseAbilities(v, self);
        v.Member("damageMultiplier", self.damageMultiplier);
        v.Member("bounceCount", self.bounceCount);
        v.Member("projectilePrefab", self.projectilePrefab);
    }
};

class RicochetArrowSkillLogic;

// One cast's chain: owned by the callbacks of its arrow in flight, so several casts fly at once and a
// cast outlives the logic safely (it then launches nothing). Main thread only.
class RicochetCast : public std::enable_shared_from_this<RicochetCast> {
public:
    RicochetCast(std::weak_ptr<RicochetArrowSkillLogic> logic, float damage, int targetLimit,
                 BaseEnemyControl* firstTarget);

    // Launches the arrow at the allowed target from position along direction; maxRange none: the hero's
    // attack range. False when the logic is gone.
    bool LaunchArrow(engine::Vector3 position, engine::Vector3 direction, std::optional<float> maxRange);
    // The bounce step for an enemy hit at point; true when a next arrow left.
    bool OnHit(BaseEnemyControl* enemy, engine::Vector3 point);
    bool CanHit(const BaseEnemyControl* enemy) const { return enemy != nullptr && enemy == allowed_.Get(); }

    BaseEnemyControl* AllowedTarget() const { return allowed_.Get(); }
    size_t HitCount() const { return hit_.size(); }
    float Damage() const { return damage_; }
    int TargetLimit() const { return targetLimit_; }

private:
    bool WasHit(const BaseEnemyControl* enemy) const;

    std::weak_ptr<RicochetArrowSkillLogic> logic_;
    float damage_;
    int targetLimit_;
    // Identity only, never followed.
    std::vector<const BaseEnemyControl*> hit_;
    engine::Ref<BaseEnemyControl> allowed_;
};

class RicochetArrowSkillLogic : public ProjectileSkillLogic<RicochetArrowSkill> {
public:
    RicochetArrowSkillLogic()
        : ProjectileSkillLogic<RicochetArrowSkill>(SkillType::RicochetArrow, "RicochetArrow") {}

    engine::GameObject* ConfiguredProjectilePrefab() const override {
        const RicochetArrowSkill* config = Config();
        return config != nullptr ? config->ProjectilePrefab() : nullptr;
    }
    // One arrow at the current target; nothing without combat stats or a target.
    void Activate() override;
    // The chain started by the last activation; none before one.
    std::shared_ptr<RicochetCast> LastCast() const { return lastCast_.lock(); }

private:
    std::weak_ptr<RicochetCast> lastCast_;
};

}  // namespace game
