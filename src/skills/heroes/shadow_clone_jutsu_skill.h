#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/sound/audio_clip_name.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "engine/signal.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/projectile_skill_logic.h"
#include "skills/framework/skill_configuration_fields.h"
#include "skills/framework/skill_count_limit.h"

namespace engine {
class Material;
namespace anim {
class Animator;
}
}  // namespace engine

namespace game {

class SkillAreaGizmo;

// A turn of the clones' ring used for one clone count instead of the configuration's own.
struct FormationRotationOverride {
    int CloneCount = 0;
    float Rotation = 0;  // degrees about the vertical axis

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("CloneCount", self.CloneCount);
        v.Member("Rotation", self.Rotation);
    }
};

// The ninja's see-through clones: after a wind-up they stand in a ring around him, follow him at fixed
// offsets and throw shurikens of their own at the nearest enemies at his attack rate until their time ends.
class ShadowCloneJutsuSkill : public BaseAbilities {
public:
    static constexpr std::string_view KeyCloneCount = "CloneCount";
    static constexpr std::string_view KeyDuration = "Duration";

    ShadowCloneJutsuSkill() { SkillType = game::SkillType::ShadowCloneJutsu; }

    int minEnemyCount = 3;
    int cloneCount = 2;
    float cloneOffset = 1.5f;
    float formationRotation = 0;
    std::vector<FormationRotationOverride> formationRotationOverrides;
    float cloneAtkPercent = 0.5f;
    float cloneDuration = 8;
    float windupDuration = 1.47f;
    // The clone model; a placeholder capsule without one.
    engine::ObjectLink<engine::GameObject> clonePrefab;
    // Opacity of the clones, 0 to 1.
    float cloneAlpha = 0.2f;
    engine::ObjectLink<engine::GameObject> smokeVfxPrefab;
    bool smokeVfxRenderOnTop = false;
    float smokeVfxLifetime = 2;
    float smokeVfxScale = 1;
    engine::ObjectLink<engine::GameObject> shurikenPrefab;
    AudioClipName chargeSound = AudioClipName::sfx_ninja_skill_2_charge;
    AudioClipName bunshinSound = AudioClipName::sfx_ninja_skill_2_bunshin;
    bool drawDebugArea = true;

    int MinEnemyCount() const { return minEnemyCount; }
    float WindupDuration() const { return windupDuration; }
    float CloneOffset() const { return cloneOffset; }
    float FormationRotation() const { return formationRotation; }
    float CloneAtkPercent() const { return cloneAtkPercent; }
    engine::GameObject* ClonePrefab() const { return clonePrefab.Get(); }
    float CloneAlpha() const { return cloneAlpha; }
    engine::GameObject* SmokeVfxPrefab() const { return smokeVfxPrefab.Get(); }
    bool SmokeVfxRenderOnTop() const { return smokeVfxRenderOnTop; }
    float SmokeVfxLifetime() const { return smokeVfxLifetime; }
    float SmokeVfxScale() const { return smokeVfxScale; }
    engine::GameObject* ShurikenPrefab() const { return shurikenPrefab.Get(); }
    AudioClipName ChargeSound() const { return chargeSound; }
    AudioClipName BunshinSound() const { return bunshinSound; }
    bool DrawDebugArea() const { return drawDebugArea; }

    float SkillActiveTime() const override { return cloneDuration; }
    float GetActiveTime(const AbilityRuntimeInstance* runtime) const override {
        return GetCloneDuration(runtime);
    }
    // The "Duration" stat, at least 0.01 s.
    float GetCloneDuration(const AbilityRuntimeInstance* runtime) const;
    // The "CloneCount" stat rounded half to even, at least 1.
    int GetCloneCount(const AbilityRuntimeInstance* runtime) const;
    // The first override's turn for count, else formationRotation.
    float GetFormationRotation(int count) const;
    float BaseDamage() const override { return cloneAtkPercent; }
    float GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const override {
        return cloneAtkPercent * UpgradeMultiplier(runtime);
    }
    float GetBaseStatValue(std::string_view key) const override;
    std::vector<SkillDisplayStat> GetBaseDisplayStats() const override;

    void VisitContentCounts(SkillCountVisitor& visitor) override {
        visitor.Count("minEnemyCount", minEnemyCount);
        visitor.Count("cloneCount", cloneCount);
    }

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        DescribeBaseAbilities(v, self);
        v.Member("minEnemyCount", self.minEnemyCount);
        v.Member("cloneCount", self.cloneCount);
        v.Member("cloneOffset", self.cloneOffset);
        v.Member("formationRotation", self.formationRotation);
        v.Member("formationRotationOverrides", self.formationRotationOverrides);
        v.Member("cloneAtkPercent", self.cloneAtkPercent);
        v.Member("cloneDuration", self.cloneDuration);
        v.Member("windupDuration", self.windupDuration);
        v.Member("clonePrefab", self.clonePrefab);
        v.Member("cloneAlpha", self.cloneAlpha);
        v.Member("smokeVfxPrefab", self.smokeVfxPrefab);
        v.Member("smokeVfxRenderOnTop", self.smokeVfxRenderOnTop);
        v.Member("smokeVfxLifetime", self.smokeVfxLifetime);
        v.Member("smokeVfxScale", self.smokeVfxScale);
        v.Member("shurikenPrefab", self.shurikenPrefab);
        v.Member("chargeSound", self.chargeSound);
        v.Member("bunshinSound", self.bunshinSound);
        v.Member("drawDebugArea", self.drawDebugArea);
    }
};

// One clone, owned by the logic's list.
struct Clone {
    engine::Ref<engine::GameObject> View;
    engine::Ref<engine::anim::Animator> Animator;
    // Lift of the view above its anchor: 0 for a model, 0.45 for the placeholder.
    float Height = 0;
    bool ReleasePending = false;
    float ReleaseTimer = 0;
    engine::Vector3 Offset{0.0f};
    float AttackTimer = 0;
    // Tells the clones of the logic apart for the throw relay, which outlives no clone.
    int Serial = 0;
    // The relay from the model's HitRelease; taken off when the clone leaves the list.
    engine::ScopedConnection Relay;
};

class ShadowCloneJutsuSkillLogic : public ProjectileSkillLogic<ShadowCloneJutsuSkill> {
public:
    static constexpr std::string_view kPlaceholderName = "ShadowClone_Placeholder";
    static constexpr std::string_view kRangeGizmoName = "ShadowCloneRange";
    static constexpr float kPlaceholderHeight = 0.45f;
    // A throw whose animation event never comes is released this long after it began.
    static constexpr float kReleaseFallback = 1.5f;
    static constexpr float kMinAttackInterval = 0.05f;
    // Opacity from which the model keeps its own look.
    static constexpr float kOpaqueAlpha = 0.999f;

    ShadowCloneJutsuSkillLogic()
        : ProjectileSkillLogic<ShadowCloneJutsuSkill>(SkillType::ShadowCloneJutsu, "ShadowClone") {}

    engine::GameObject* ConfiguredProjectilePrefab() const override;
    float CastWindupDuration() const override;
    // 1 with a wind-up, else -1.
    float CastChannelHoldNormalizedTime() const override;
    // Not while clones live; a live current target and a boss or enough active enemies in attack range.
    bool CanSelect() const override;
    // The charge sound.
    void OnCastStart() override;
    // The ring of clones around the hero; an earlier cast's clones go without effects.
    void Activate() override;
    // Moves the clones with the hero and lets each throw on its timer; clears them at the end of their
    // time or when the hero is gone or dead.
    void Tick(float deltaTime) override;
    // Clears the clones without effects.
    void Stop() override { ClearClones(false); }

    const std::vector<Clone>& Clones() const { return clones_; }
    float CloneTimeLeft() const { return timeLeft_; }
    // Ghost copies made so far, one per source material.
    size_t GhostMaterialCount() const { return ghostMaterials_.size(); }

private:
    void MakeClone(engine::Vector3 position, engine::Vector3 offset);
    void ApplyGhostLook(engine::GameObject& model, float alpha);
    std::shared_ptr<engine::Material> GhostMaterial(const std::shared_ptr<engine::Material>& source,
                                                    float alpha);
    // On a model's HitRelease: releases that clone's pending throw when it is still listed.
    void OnHitRelease(int serial);
    bool TryThrow(Clone& clone, engine::Vector3 heroPosition);
    void ReleaseShuriken(Clone& clone, BaseEnemyControl* preferred);
    BaseEnemyControl* NearestEnemy(engine::Vector3 place, engine::Vector3 heroPosition) const;
    void ClearClones(bool withEffects);
    void SpawnSmoke(engine::Vector3 position) const;

    std::vector<Clone> clones_;
    float timeLeft_ = 0;
    float shurikenDamage_ = 0;
    int nextSerial_ = 0;
    // Source material to its see-through copy, shared by every clone until they are cleared.
    std::vector<std::pair<std::shared_ptr<engine::Material>, std::shared_ptr<engine::Material>>>
        ghostMaterials_;
    engine::Ref<SkillAreaGizmo> debugCircle_;
};

}  // namespace game
