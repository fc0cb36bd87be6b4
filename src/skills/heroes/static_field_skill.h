#pragma once

#include <string_view>
#include <vector>

#include "core/sound/audio_clip_name.h"
#include "engine/content/object_link.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_configuration_fields.h"
#include "skills/framework/skill_count_limit.h"
#include "skills/framework/skill_vfx_config.h"

namespace game {

// The thunder hero's static field: every so many basic attacks, the first enemy hit by that attack's
// first projectile discharges an explosion that damages and stuns the active enemies around it. Two auras
// stay on the hero and his weapon while the skill is held. Never cast: its whole effect comes from basic
// attacks, and it shows a cooldown of 0.
class StaticFieldSkill : public BaseAbilities {
public:
    static constexpr const char* KeyTriggerCount = "TriggerCount";
    static constexpr const char* KeyRadius = "Radius";
    static constexpr const char* KeyStunDuration = "StunDuration";

    StaticFieldSkill() { SkillType = game::SkillType::StaticField; }

    int triggerCount = 3;
    // Explosion damage as a multiple of the hero's attack damage.
    float damageMultiplier = 1.5f;
    float radius = 2.5f;
    float stunDuration = 1.5f;
    game::StunTarget stunTarget = game::StunTarget::EnemyOnly;
    engine::ObjectLink<engine::GameObject> explosionVfxPrefab;
    bool explosionVfxRenderOnTop = false;
    // The radius the explosion template shows at scale 1.
    float explosionVfxBaseRadius = 2;
    engine::ObjectLink<engine::GameObject> areaIndicatorPrefab;
    bool areaIndicatorRenderOnTop = false;
    // The radius the ring template shows at scale 1.
    float areaIndicatorBaseRadius = 1;
    float areaIndicatorLifetime = 1;
    AudioClipName explosionSound = AudioClipName::sfx_thundercaller_skill_1;
    float explosionVfxLifetime = 1.5f;
    SkillVfxConfig auraVfx;
    SkillVfxConfig weaponAuraVfx;
    bool drawDebugArea = true;

    bool DrawDebugArea() const { return drawDebugArea; }
    engine::GameObject* ExplosionVfxPrefab() const { return explosionVfxPrefab.Get(); }
    bool ExplosionVfxRenderOnTop() const { return explosionVfxRenderOnTop; }
    float ExplosionVfxLifetime() const { return explosionVfxLifetime; }
    float ExplosionVfxBaseRadius() const { return explosionVfxBaseRadius; }
    engine::GameObject* AreaIndicatorPrefab() const { return areaIndicatorPrefab.Get(); }
    bool AreaIndicatorRenderOnTop() const { return areaIndicatorRenderOnTop; }
    float AreaIndicatorBaseRadius() const { return areaIndicatorBaseRadius; }
    float AreaIndicatorLifetime() const { return areaIndicatorLifetime; }
    AudioClipName ExplosionSound() const { return explosionSound; }
    const SkillVfxConfig& AuraVfx() const { return auraVfx; }
    const SkillVfxConfig& WeaponAuraVfx() const { return weaponAuraVfx; }
    game::StunTarget StunTarget() const { return stunTarget; }

    float BaseDamage() const override { return damageMultiplier; }
    float GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const override {
        return damageMultiplier * UpgradeMultiplier(runtime);
    }
    float GetBaseStatValue(std::string_view key) const override;
    // The cooldown shows as 0: the skill is never cast.
    std::vector<SkillDisplayStat> GetBaseDisplayStats() const override;

    // Basic attacks per explosion: rounded half to even, at least 1.
    int GetTriggerCount(const AbilityRuntimeInstance* runtime) const;
    // At least 0.01.
    float GetRadius(const AbilityRuntimeInstance* runtime) const;
    // At least 0.
    float GetStunDuration(const AbilityRuntimeInstance* runtime) const;

    void VisitContentCounts(SkillCountVisitor& visitor) override {
        visitor.Count("triggerCount", triggerCount);
    }

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        DescribeBaseAbilities(v, self);
        v.Member("triggerCount", self.triggerCount);
        v.Member("damageMultiplier", self.damageMultiplier);
        v.Member("radius", self.radius);
        v.Member("stunDuration", self.stunDuration);
        v.Member("stunTarget", self.stunTarget);
        v.Member("explosionVfxPrefab", self.explosionVfxPrefab);
        v.Member("explosionVfxRenderOnTop", self.explosionVfxRenderOnTop);
        v.Member("explosionVfxBaseRadius", self.explosionVfxBaseRadius);
        v.Member("areaIndicatorPrefab", self.areaIndicatorPrefab);
        v.Member("areaIndicatorRenderOnTop", self.areaIndicatorRenderOnTop);
        v.Member("areaIndicatorBaseRadius", self.areaIndicatorBaseRadius);
        v.Member("areaIndicatorLifetime", self.areaIndicatorLifetime);
        v.Member("explosionSound", self.explosionSound);
        v.Member("explosionVfxLifetime", self.explosionVfxLifetime);
        v.Member("auraVfx", self.auraVfx);
        v.Member("weaponAuraVfx", self.weaponAuraVfx);
        v.Member("drawDebugArea", self.drawDebugArea);
    }
};

class StaticFieldSkillLogic : public SkillBaseLogicOf<StaticFieldSkill> {
public:
    StaticFieldSkillLogic() : SkillBaseLogicOf<StaticFieldSkill>(SkillType::StaticField) {}

    // Counts from 0 and raises the two auras.
    void OnBind() override;
    void Activate() override {}
    void Stop() override { attackCount_ = 0; }
    // Every trigger-count-th attack: a callback exploding at the first enemy it is called with. The count is
    // spent here, also when the attack then hits nothing. The callback holds this logic weakly and does
    // nothing once it is released or gone.
    BasicAttackHitCallback OnBasicAttackFired() override;

    int AttackCount() const { return attackCount_; }
    // Damages and stuns the active enemies within the radius of the enemy; nothing without it or without
    // the enemy registry.
    void Explode(BaseEnemyControl* enemy);

private:
    int attackCount_ = 0;
};

}  // namespace game
