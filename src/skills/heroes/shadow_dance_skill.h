/*
 * Holds the tunable data of the dance and the logic that plays it out. The configuration answers
 * questions about length, damage and effects, with upgrades applied when a runtime instance is
 * given; the logic reads it at each step and keeps the state of the current cast. Activate starts
 * a dance, Tick must then be called with the frame time to advance it, and Stop may break it off
 * at any point. Strike timing comes from three fields together: areaVfxDelay, hitInterval and
 * hitCount.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/sound/audio_clip_name.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/game_object.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_configuration_fields.h"
#include "skills/framework/skill_count_limit.h"

namespace engine {
class Renderer;
}

namespace game {

class PlayerGameplayStats;
class SkillAreaGizmo;

// The ninja vanishes, invulnerable and untargetable, striking every active enemy in his attack range at a
// fixed interval for the dance's length; he reappears invulnerable for a short grace.
class ShadowDanceSkill : public BaseAbilities {
public:
    // Stat key shared by GetDuration, which looks up the upgraded value, and GetBaseStatValue,
    // which gives the base for it.
    static constexpr const char* KeyDuration = "Duration";

    ShadowDanceSkill() { SkillType = game::SkillType::ShadowDance; }

    // Active enemies needed in range for the skill to be selected; a boss among them lifts the
    // requirement.
    int minEnemyCount = 5;
    // Seconds from vanishing to reappearing, with areaVfxDelay included.
    float skillDuration = 3;
    float hitInterval = 0.5f;
    // An upper limit: a longer dance doesn't add strikes, and one too short for the schedule loses
    // the last ones.
    int hitCount = 6;
    float damageMultiplier = 1.5f;
    // Seconds of invulnerability after the dance; 0 or less ends it together with the dance.
    float invulnerableGrace = 0.5f;
    std::string reappearAnimationState = "Hero_Ninja_Skill3_Reappear";
    // Also stands in for the reappear effect when reappearVfxPrefab is not set.
    engine::ObjectLink<engine::GameObject> vanishVfxPrefab;
    bool vanishVfxRenderOnTop = false;
    // Used for the reappear effect as well.
    float vanishVfxLifetime = 2;
    float vanishVfxScale = 1;
    engine::ObjectLink<engine::GameObject> hitVfxPrefab;
    bool hitVfxRenderOnTop = false;
    float hitVfxLifetime = 1;
    float hitVfxScale = 1;
    engine::ObjectLink<engine::GameObject> reappearVfxPrefab;
    bool reappearVfxRenderOnTop = false;
    float reappearVfxScale = 1;
    engine::ObjectLink<engine::GameObject> areaVfxPrefab;
    bool areaVfxRenderOnTop = false;
    // The radius the area template shows at scale 1.
    float areaVfxBaseRadius = 5;
    // Delay of the area effect and of the first strike.
    float areaVfxDelay = 0.3f;
    AudioClipName activeSound = AudioClipName::sfx_ninja_skill_3_active;
    AudioClipName hitSound = AudioClipName::sfx_ninja_skill_3_hit;
    // Draws a circle of the attack range that follows the hero until the dance ends.
    bool drawDebugArea = true;

    int MinEnemyCount() const { return minEnemyCount; }
    float InvulnerableGrace() const { return invulnerableGrace; }
    float HitInterval() const { return hitInterval; }
    int HitCount() const { return hitCount; }
    engine::GameObject* VanishVfxPrefab() const { return vanishVfxPrefab.Get(); }
    bool VanishVfxRenderOnTop() const { return vanishVfxRenderOnTop; }
    float VanishVfxLifetime() const { return vanishVfxLifetime; }
    float VanishVfxScale() const { return vanishVfxScale; }
    engine::GameObject* HitVfxPrefab() const { return hitVfxPrefab.Get(); }
    bool HitVfxRenderOnTop() const { return hitVfxRenderOnTop; }
    float HitVfxLifetime() const { return hitVfxLifetime; }
    float HitVfxScale() const { return hitVfxScale; }
    engine::GameObject* AreaVfxPrefab() const { return areaVfxPrefab.Get(); }
    bool AreaVfxRenderOnTop() const { return areaVfxRenderOnTop; }
    float AreaVfxBaseRadius() const { return areaVfxBaseRadius; }
    float AreaVfxDelay() const { return areaVfxDelay; }
    AudioClipName ActiveSound() const { return activeSound; }
    AudioClipName HitSound() const { return hitSound; }
    bool DrawDebugArea() const { return drawDebugArea; }
    // The hash of reappearAnimationState; 0 when it is empty.
    int32_t ReappearAnimationStateHash() const;
    // The reappear effect's fields, or the vanish effect's when it has no template.
    engine::GameObject* ReappearVfxPrefab() const;
    float ReappearVfxScale() const;
    bool ReappearVfxRenderOnTop() const;

    // The configured length as it stands; GetActiveTime gives the upgraded one with its lower
    // limit.
    float SkillActiveTime() const override { return skillDuration; }
    float GetActiveTime(const AbilityRuntimeInstance* runtime) const override { return GetDuration(runtime); }
    // The "Duration" stat over skillDuration, at least 0.01 s.
    float GetDuration(const AbilityRuntimeInstance* runtime) const;
    float BaseDamage() const override { return damageMultiplier; }
    float GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const override {
        return damageMultiplier * UpgradeMultiplier(runtime);
    }
    float GetBaseStatValue(std::string_view key) const override {
        // Keys other than "Duration" have no base value here and give 0.
        return key == KeyDuration ? skillDuration : 0.0f;
    }
    std::vector<SkillDisplayStat> GetBaseDisplayStats() const override;

    void VisitContentCounts(SkillCountVisitor& visitor) override {
        visitor.Count("minEnemyCount", minEnemyCount);
        visitor.Count("hitCount", hitCount);
    }

    // Lists the fields under their names for a visitor. The names are plain strings, so renaming a
    // field doesn't change what the visitor sees, and a new field stays unknown to it until it is
    // added here.
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        DescribeBaseAbilities(v, self);
        v.Member("minEnemyCount", self.minEnemyCount);
        v.Member("skillDuration", self.skillDuration);
        v.Member("hitInterval", self.hitInterval);
        v.Member("hitCount", self.hitCount);
        v.Member("damageMultiplier", self.damageMultiplier);
        v.Member("invulnerableGrace", self.invulnerableGrace);
        v.Member("reappearAnimationState", self.reappearAnimationState);
        v.Member("vanishVfxPrefab", self.vanishVfxPrefab);
        v.Member("vanishVfxRenderOnTop", self.vanishVfxRenderOnTop);
        v.Member("vanishVfxLifetime", self.vanishVfxLifetime);
        v.Member("vanishVfxScale", self.vanishVfxScale);
        v.Member("hitVfxPrefab", self.hitVfxPrefab);
        v.Member("hitVfxRenderOnTop", self.hitVfxRenderOnTop);
        v.Member("hitVfxLifetime", self.hitVfxLifetime);
        v.Member("hitVfxScale", self.hitVfxScale);
        v.Member("reappearVfxPrefab", self.reappearVfxPrefab);
        v.Member("reappearVfxRenderOnTop", self.reappearVfxRenderOnTop);
        v.Member("reappearVfxScale", self.reappearVfxScale);
        v.Member("areaVfxPrefab", self.areaVfxPrefab);
        v.Member("areaVfxRenderOnTop", self.areaVfxRenderOnTop);
        v.Member("areaVfxBaseRadius", self.areaVfxBaseRadius);
        v.Member("areaVfxDelay", self.areaVfxDelay);
        v.Member("activeSound", self.activeSound);
        v.Member("hitSound", self.hitSound);
        v.Member("drawDebugArea", self.drawDebugArea);
    }
};

// Moves through three phases: idle, dancing and grace. dancing_ marks the second, and a positive
// graceLeft_ while not dancing marks the third; heldStats_ is kept through both.
class ShadowDanceSkillLogic : public SkillBaseLogicOf<ShadowDanceSkill> {
public:
    ShadowDanceSkillLogic() : SkillBaseLogicOf<ShadowDanceSkill>(SkillType::ShadowDance) {}

    // False during the grace, when the hero is visible again and only his invulnerability remains.
    bool IsChanneling() const override { return dancing_; }
    // Not while dancing; a live target and a boss or enough active enemies in the attack range.
    bool CanSelect() const override;
    // Does nothing while a dance runs or when the configuration, runtime, player or combat stats
    // are missing.
    void Activate() override;
    void Tick(float deltaTime) override;
    // Ends the dance without reappearing and drops the invulnerability at once.
    void Stop() override;

    // Strikes used up in the current or last dance, including those that hit nobody; reset by the
    // next cast.
    int StrikesDone() const { return strikesDone_; }
    float GraceLeft() const { return graceLeft_; }

private:
    // Spawns the area effect once its delay has passed, at most once per dance.
    void RunAreaStep();
    void MakeDueStrikes();
    void Strike();
    // Shared by the natural end and Stop; reappear chooses whether the animation, sound and effect
    // of the return are played.
    void EndDance(bool reappear);
    // Clears both flags and lets go of the stats, whether or not a grace was still running.
    void ReleaseInvulnerability();
    void SpawnTimed(const engine::GameObject* prefab, float lifetime, float scale, engine::Vector3 position,
                    bool renderOnTop) const;

    bool dancing_ = false;
    // Taken from the configuration at the cast, at least 0.01 s.
    float danceLength_ = 0;
    // Seconds since the cast; may run past danceLength_ in the last Tick.
    float elapsed_ = 0;
    int strikesDone_ = 0;
    // True from the cast until the area effect's turn has come or the dance has ended.
    bool areaPending_ = false;
    std::shared_ptr<SkillVfxInstance> area_;
    // Just the parts this dance switched off, to be switched on again at its end.
    std::vector<engine::Ref<engine::Renderer>> hiddenParts_;
    // The stats whose flags were set at the cast, so they can be cleared without asking the player
    // for them again.
    engine::Ref<PlayerGameplayStats> heldStats_;
    // Counts down only outside a dance; reaching 0 releases the invulnerability.
    float graceLeft_ = 0;
    engine::Ref<SkillAreaGizmo> debugCircle_;
};

}  // namespace game
