#pragma once

#include <string_view>
#include <vector>

#include "core/sound/audio_clip_name.h"
#include "engine/content/object_link.h"
#include "engine/scene/game_object.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_configuration_fields.h"
#include "skills/framework/skill_count_limit.h"
#include "skills/framework/skill_vfx_config.h"

namespace game {

// The thunder hero charges, then a shockwave around him strikes and stuns every active enemy within a
// multiple of his attack range; the more it catches, the harder it hits, up to a cap.
class ThunderJudgmentSkill : public BaseAbilities {
public:
    static constexpr std::string_view KeyRangeRatio = "RangeRatio";
    static constexpr std::string_view KeyStunDuration = "StunDuration";

    ThunderJudgmentSkill() { SkillType = game::SkillType::ThunderJudgment; }

    int minEnemyCount = 5;
    float windupDuration = 1.5f;
    float damageMultiplier = 2;
    float damagePerEnemy = 0.1f;
    // A cap below damageMultiplier counts as damageMultiplier.
    float maxDamageMultiplier = 5;
    float shockwaveRangeRatio = 1.5f;
    float stunDuration = 2;
    game::StunTarget stunTarget = game::StunTarget::All;
    float channelHoldNormalizedTime = -1;
    SkillVfxConfig chargeVfx;
    float chargeVfxScale = 2.5f;
    AudioClipName chargeSound = AudioClipName::sfx_thundercaller_skill_3_charge;
    engine::ObjectLink<engine::GameObject> strikeVfxPrefab;
    bool strikeVfxRenderOnTop = false;
    float strikeVfxLifetime = 2;
    // The radius the shockwave template shows at scale 1.
    float strikeVfxBaseRadius = 4;
    AudioClipName strikeSound = AudioClipName::sfx_thundercaller_skill_3;
    bool drawDebugArea = true;

    int MinEnemyCount() const { return minEnemyCount; }
    float WindupDuration() const { return windupDuration; }
    float ChannelHoldNormalizedTime() const { return channelHoldNormalizedTime; }
    bool DrawDebugArea() const { return drawDebugArea; }
    const SkillVfxConfig& ChargeVfx() const { return chargeVfx; }
    float ChargeVfxScale() const { return chargeVfxScale; }
    AudioClipName ChargeSound() const { return chargeSound; }
    engine::GameObject* StrikeVfxPrefab() const { return strikeVfxPrefab.Get(); }
    bool StrikeVfxRenderOnTop() const { return strikeVfxRenderOnTop; }
    float StrikeVfxLifetime() const { return strikeVfxLifetime; }
    float StrikeVfxBaseRadius() const { return strikeVfxBaseRadius; }
    AudioClipName StrikeSound() const { return strikeSound; }
    game::StunTarget StunTarget() const { return stunTarget; }

    float BaseDamage() const override { return damageMultiplier; }
    float GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const override {
        return damageMultiplier * UpgradeMultiplier(runtime);
    }
    // The shockwave's hit for enemiesCaught: DamagePunch × the damage factor × the capped multiple, raised
    // by the skill damage bonus; 0 without stats.
    float GetStrikeDamage(const CombatStats* stats, const AbilityRuntimeInstance* runtime,
                          int enemiesCaught) const;
    // The "RangeRatio" stat × attackRange, at least 0.01.
    float GetShockwaveRadius(const AbilityRuntimeInstance* runtime, float attackRange) const;
    // The "StunDuration" stat, at least 0.
    float GetStunDuration(const AbilityRuntimeInstance* runtime) const;
    float GetBaseStatValue(std::string_view key) const override;
    std::vector<SkillDisplayStat> GetBaseDisplayStats() const override;

    void VisitContentCounts(SkillCountVisitor& visitor) override {
        visitor.Count("minEnemyCount", minEnemyCount);
    }

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        DescribeBaseAbilities(v, self);
        v.Member("minEnemyCount", self.minEnemyCount);
        v.Member("windupDuration", self.windupDuration);
        v.Member("damageMultiplier", self.damageMultiplier);
        v.Member("damagePerEnemy", self.damagePerEnemy);
        v.Member("maxDamageMultiplier", self.maxDamageMultiplier);
        v.Member("shockwaveRangeRatio", self.shockwaveRangeRatio);
        v.Member("stunDuration", self.stunDuration);
        v.Member("stunTarget", self.stunTarget);
        v.Member("channelHoldNormalizedTime", self.channelHoldNormalizedTime);
        v.Member("chargeVfx", self.chargeVfx);
        v.Member("chargeVfxScale", self.chargeVfxScale);
        v.Member("chargeSound", self.chargeSound);
        v.Member("strikeVfxPrefab", self.strikeVfxPrefab);
        v.Member("strikeVfxRenderOnTop", self.strikeVfxRenderOnTop);
        v.Member("strikeVfxLifetime", self.strikeVfxLifetime);
        v.Member("strikeVfxBaseRadius", self.strikeVfxBaseRadius);
        v.Member("strikeSound", self.strikeSound);
        v.Member("drawDebugArea", self.drawDebugArea);
    }
};

class ThunderJudgmentSkillLogic : public SkillBaseLogicOf<ThunderJudgmentSkill> {
public:
    static constexpr std::string_view kShockwaveGizmoName = "ThunderJudgmentShockwave";
    static constexpr float kShockwaveGizmoSeconds = 1;

    ThunderJudgmentSkillLogic() : SkillBaseLogicOf<ThunderJudgmentSkill>(SkillType::ThunderJudgment) {}

    // Makes the charge effect, inactive until a charge.
    void OnBind() override;
    // A boss or enough active enemies within the hero's attack range; no target needed.
    bool CanSelect() const override;
    float CastWindupDuration() const override;
    float CastChannelHoldNormalizedTime() const override;
    // The charge sound, and the charge effect played for timeToRelease (from its start when 0).
    void OnCastCharge(float timeToRelease) override;
    void OnCastEnd() override { StopCharge(); }
    // The shockwave at the hero; nothing without configuration, runtime or enemy registry.
    void Activate() override;
    void Stop() override { StopCharge(); }

    // Null without a template, and once the logic was released.
    SkillVfxInstance* ChargeEffect() const;

private:
    void StopCharge();

    // Owned by the logic's effect list, which the release empties.
    std::weak_ptr<SkillVfxInstance> charge_;
};

}  // namespace game
