#pragma once

#include <memory>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/scene/game_object.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/projectile_skill_logic.h"
#include "skills/framework/skill_configuration_fields.h"
#include "skills/framework/skill_count_limit.h"

namespace game {

// The scarf's fan of arrows along the attack direction; each arrow hits one enemy, no enemy twice in one
// volley. Damage upgrades add their percentage; the skill-damage bonus does not apply.
class VolleySkill : public BaseAbilities {
public:
    VolleySkill() { SkillType = game::SkillType::Volley; }

    float damageMultiplier = 1.2f;
    int arrowCount = 7;
    // Total angle of the fan, degrees.
    float spreadAngle = 60;
    // The arrow; none: the hero's default skill projectile.
    engine::ObjectLink<engine::GameObject> projectilePrefab;

    int ArrowCount() const { return arrowCount; }
    float SpreadAngle() const { return spreadAngle; }
    engine::GameObject* ProjectilePrefab() const { return projectilePrefab.Get(); }

    float BaseDamage() const override { return damageMultiplier; }
    // damageMultiplier + (damage factor − 1).
    float GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const override {
        return damageMultiplier + (UpgradeMultiplier(runtime) - 1.0f);
    }
    bool UsesSkillDamageBonus() const override { return false; }
    std::vector<SkillDisplayStat> GetBaseDisplayStats() const override;

    void VisitContentCounts(SkillCountVisitor& visitor) override { visitor.Count("arrowCount", arrowCount); }

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        DescribeBaseAbilities(v, self);
        v.Member("damageMultiplier", self.damageMultiplier);
        v.Member("arrowCount", self.arrowCount);
        v.Member("spreadAngle", self.spreadAngle);
        v.Member("projectilePrefab", self.projectilePrefab);
    }
};

// The enemies one volley has hit; shared by that volley's arrows, so it lives while one of them flies.
class VolleyCast {
public:
    void MarkHit(const BaseEnemyControl* enemy);
    bool CanHit(const BaseEnemyControl* enemy) const;

private:
    // Identity only, never followed.
    std::vector<const BaseEnemyControl*> hit_;
};

class VolleySkillLogic : public ProjectileSkillLogic<VolleySkill> {
public:
    VolleySkillLogic() : ProjectileSkillLogic<VolleySkill>(SkillType::Volley, "VolleyArrow") {}

    // Degrees from the aim of each arrow: symmetric about it from −spread/2 to spread/2; fewer than 2
    // arrows fire one along the aim, more than kMaxSkillCount fire that many.
    static std::vector<float> ArrowAngles(int arrowCount, float spreadAngle);

    engine::GameObject* ConfiguredProjectilePrefab() const override {
        const VolleySkill* config = Config();
        return config != nullptr ? config->ProjectilePrefab() : nullptr;
    }
    // Nothing without combat stats or configuration.
    void Activate() override;
};

}  // namespace game
