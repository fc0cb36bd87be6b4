#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/sound/audio_clip_name.h"
#include "engine/content/object_link.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/i_looping_skill_logic.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_configuration_fields.h"
#include "skills/framework/skill_count_limit.h"

namespace game {

// The thunder hero holds a looping channel while bolts fall one after another, each on the densest group
// of enemies in his attack range, announced by a marker and landing a moment later; the logic ends the
// channel and starts the cooldown after the last landing.
class ThundersWrathSkill : public BaseAbilities {
public:
    static constexpr std::string_view KeyStrikeCount = "StrikeCount";
    static constexpr std::string_view KeyRadius = "Radius";
    static constexpr std::string_view KeyStunDuration = "StunDuration";
    // Seconds the active phase outlasts the last landing, so the channel always ends it first.
    static constexpr float ActiveTimeMargin = 0.5f;

    ThundersWrathSkill() { SkillType = game::SkillType::ThundersWrath; }

    int lightningCount = 5;
    // Seconds between two bolts being called.
    float strikeDelay = 1;
    float damageMultiplier = 1.2f;
    float strikeRadius = 2;
    float stunDuration = 1;
    game::StunTarget stunTarget = game::StunTarget::EnemyOnly;
    engine::ObjectLink<engine::GameObject> warningVfxPrefab;
    bool warningVfxRenderOnTop = false;
    // Seconds from a bolt's marker to its landing; 0 or less lands at once.
    float warningDuration = 0.6f;
    float warningVfxBaseRadius = 3;
    engine::ObjectLink<engine::GameObject> strikeVfxPrefab;
    bool strikeVfxRenderOnTop = false;
    float strikeVfxLifetime = 1.5f;
    float strikeVfxBaseRadius = 3;
    AudioClipName strikeSound = AudioClipName::sfx_thundercaller_skill_2;
    std::string loopAnimatorBool = "Wrath_Loop";
    std::string endAnimationState = "Hero_Thundercaller_Skill2_End";
    bool drawDebugArea = true;

    int32_t LoopAnimatorBoolHash() const;
    int32_t EndAnimationStateHash() const;
    const std::string& LoopAnimatorBool() const { return loopAnimatorBool; }
    float StrikeDelay() const { return strikeDelay; }
    engine::GameObject* WarningVfxPrefab() const { return warningVfxPrefab.Get(); }
    bool WarningVfxRenderOnTop() const { return warningVfxRenderOnTop; }
    float WarningDuration() const { return warningDuration; }
    float WarningVfxBaseRadius() const { return warningVfxBaseRadius; }
    engine::GameObject* StrikeVfxPrefab() const { return strikeVfxPrefab.Get(); }
    bool StrikeVfxRenderOnTop() const { return strikeVfxRenderOnTop; }
    float StrikeVfxLifetime() const { return strikeVfxLifetime; }
    float StrikeVfxBaseRadius() const { return strikeVfxBaseRadius; }
    AudioClipName StrikeSound() const { return strikeSound; }
    game::StunTarget StunTarget() const { return stunTarget; }
    bool DrawDebugArea() const { return drawDebugArea; }

    float BaseDamage() const override { return damageMultiplier; }
    float GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const override {
        return damageMultiplier * UpgradeMultiplier(runtime);
    }
    // The "StrikeCount" stat rounded half to even, at least 1.
    int GetLightningCount(const AbilityRuntimeInstance* runtime) const;
    // strikeDelay × (count − 1), never negative.
    float TotalStrikeDuration(int count) const;
    float SkillActiveTime() const override;
    float GetActiveTime(const AbilityRuntimeInstance* runtime) const override;
    // The "Radius" stat, at least 0.01.
    float GetStrikeRadius(const AbilityRuntimeInstance* runtime) const;
    // The "StunDuration" stat, at least 0.
    float GetStunDuration(const AbilityRuntimeInstance* runtime) const;
    float GetBaseStatValue(std::string_view key) const override;
    std::vector<SkillDisplayStat> GetBaseDisplayStats() const override;

    void VisitContentCounts(SkillCountVisitor& visitor) override {
        visitor.Count("lightningCount", lightningCount);
    }

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        DescribeBaseAbilities(v, self);
        v.Member("lightningCount", self.lightningCount);
        v.Member("strikeDelay", self.strikeDelay);
        v.Member("damageMultiplier", self.damageMultiplier);
        v.Member("strikeRadius", self.strikeRadius);
        v.Member("stunDuration", self.stunDuration);
        v.Member("stunTarget", self.stunTarget);
        v.Member("warningVfxPrefab", self.warningVfxPrefab);
        v.Member("warningVfxRenderOnTop", self.warningVfxRenderOnTop);
        v.Member("warningDuration", self.warningDuration);
        v.Member("warningVfxBaseRadius", self.warningVfxBaseRadius);
        v.Member("strikeVfxPrefab", self.strikeVfxPrefab);
        v.Member("strikeVfxRenderOnTop", self.strikeVfxRenderOnTop);
        v.Member("strikeVfxLifetime", self.strikeVfxLifetime);
        v.Member("strikeVfxBaseRadius", self.strikeVfxBaseRadius);
        v.Member("strikeSound", self.strikeSound);
        v.Member("loopAnimatorBool", self.loopAnimatorBool);
        v.Member("endAnimationState", self.endAnimationState);
        v.Member("drawDebugArea", self.drawDebugArea);
    }
};

// A bolt whose marker is shown: where and how wide it lands, and in how many seconds.
struct PendingStrike {
    engine::Vector3 Point{0.0f};
    float Radius = 0;
    float Timer = 0;
    // The marker, pooled; none without a template.
    std::shared_ptr<SkillVfxInstance> Warning;
};

class ThundersWrathSkillLogic : public SkillBaseLogicOf<ThundersWrathSkill>, public ILoopingSkillLogic {
public:
    static constexpr std::string_view kStrikeGizmoName = "ThundersWrathStrike";
    static constexpr float kStrikeGizmoSeconds = 0.5f;
    // A marker outlives its landing by this much.
    static constexpr float kWarningLifetimeMargin = 0.5f;

    ThundersWrathSkillLogic() : SkillBaseLogicOf<ThundersWrathSkill>(SkillType::ThundersWrath) {}

    bool IsChanneling() const override { return channeling_; }
    // Clears the loop-end request and sets the loop flag.
    void OnCastStart() override;
    // Ends the channel, then clears the loop-end request and the loop flag.
    void OnCastEnd() override;
    // Starts the channel and calls the first bolt; nothing without configuration or runtime.
    void Activate() override;
    // Lands the due bolts, calls the next one on time and ends the channel after the last landing.
    void Tick(float deltaTime) override;
    void Stop() override { EndChannel(); }

    bool IsLoopEndRequested() const override { return loopEndRequested_; }
    int32_t LoopEndAnimationStateHash() const override;
    void OnLoopEndAnimation() override {}

    int BoltsLeft() const { return boltsLeft_; }
    const std::vector<PendingStrike>& PendingStrikes() const { return pending_; }
    // The densest group's centre in the hero's attack range (a query for the candidates, one per
    // candidate for its group); false without the enemy registry, the hero or a candidate.
    bool FindLandingPoint(engine::Vector3& point) const;

private:
    void SetLoopFlag(bool on) const;
    void CallBolt();
    void Land(engine::Vector3 point, float radius) const;
    // Drops every pending strike with its marker; while channelling also ends the channel, asks for the
    // loop end and ends the active phase, which starts the cooldown.
    void EndChannel();

    bool channeling_ = false;
    bool loopEndRequested_ = false;
    int boltsLeft_ = 0;
    float boltTimer_ = 0;
    std::vector<PendingStrike> pending_;
};

}  // namespace game
