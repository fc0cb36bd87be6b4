/*
 * Splits the skill into a configuration object, which holds the tuning values and answers stat
 * queries, and a logic object, which holds the kunai now in play. The logic takes its numbers from
 * the configuration, while whatever belongs to a single throw is kept in a Kunai record. A record
 * starts in the Flying state and has Stuck as its other one. Each state has its own step function,
 * which tells whether the kunai goes on or explodes and hands back the point of the explosion.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/sound/audio_clip_name.h"
#include "engine/content/object_link.h"
#include "engine/content/vector_fields.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_configuration_fields.h"
#include "skills/framework/skill_count_limit.h"
#include "skills/framework/skill_vfx_config.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace game {

// The ninja's kunai: thrown at the target, it sticks in the body, follows the model for a fuse time and
// explodes, hitting every active enemy around the body's centre. Offered against a crowd or a boss.
class ExplosiveTagKunaiSkill : public BaseAbilities {
public:
    static constexpr const char* KeyRadius = "Radius";

    // The game:: prefix is needed because the plain name SkillType means the inherited member
    // inside this class, which hides the enum.
    ExplosiveTagKunaiSkill() { SkillType = game::SkillType::ExplosiveTagKunai; }

    int minEnemyCount = 3;
    float damageMultiplier = 3;
    float explosionRadius = 2.5f;
    float fuseTime = 2;
    float kunaiSpeed = 20;
    float aimHeight = 0.6f;
    float stickDepth = 0.1f;
    engine::Vector3 stickOffset{0.0f};
    engine::ObjectLink<engine::GameObject> kunaiPrefab;
    // Only the named members are set here, and the others keep the defaults of SkillVfxTuning. The
    // stuck effect below differs in also setting RenderOnTop.
    SkillVfxTuning kunaiVfx{.RotationOffset = {90.0f, 0.0f, 0.0f}, .Scale = 1};
    engine::ObjectLink<engine::GameObject> stuckVfxPrefab;
    SkillVfxTuning stuckVfx{.RotationOffset = {90.0f, 0.0f, 0.0f}, .Scale = 1, .RenderOnTop = true};
    engine::ObjectLink<engine::GameObject> explosionVfxPrefab;
    float explosionVfxLifetime = 2;
    // The blast radius at which the explosion effect shows its authored size.
    float explosionVfxBaseRadius = 5;
    SkillVfxTuning explosionVfx = SkillVfxTuning::Default();
    AudioClipName throwSound = AudioClipName::sfx_ninja_skill_1_throw;
    AudioClipName explodeSound = AudioClipName::sfx_ninja_skill_1_explode;
    bool drawDebugArea = true;

    int MinEnemyCount() const { return minEnemyCount; }
    float FuseTime() const { return fuseTime; }
    float KunaiSpeed() const { return kunaiSpeed; }
    float AimHeight() const { return aimHeight; }
    float StickDepth() const { return stickDepth; }
    engine::Vector3 StickOffset() const { return stickOffset; }
    engine::GameObject* KunaiPrefab() const { return kunaiPrefab.Get(); }
    // Refers into this configuration, so it must not outlive it. The number and vector getters
    // return copies instead.
    const SkillVfxTuning& KunaiVfx() const { return kunaiVfx; }
    engine::GameObject* StuckVfxPrefab() const { return stuckVfxPrefab.Get(); }
    const SkillVfxTuning& StuckVfx() const { return stuckVfx; }
    engine::GameObject* ExplosionVfxPrefab() const { return explosionVfxPrefab.Get(); }
    float ExplosionVfxLifetime() const { return explosionVfxLifetime; }
    float ExplosionVfxBaseRadius() const { return explosionVfxBaseRadius; }
    const SkillVfxTuning& ExplosionVfx() const { return explosionVfx; }
    AudioClipName ThrowSound() const { return throwSound; }
    AudioClipName ExplodeSound() const { return explodeSound; }
    bool DrawDebugArea() const { return drawDebugArea; }

    float BaseDamage() const override { return damageMultiplier; }
    // The upgrade factor scales the base multiplier: with the default 3 and an upgrade factor of
    // 1.5 the result is 4.5.
    float GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const override {
        return damageMultiplier * UpgradeMultiplier(runtime);
    }
    // KeyRadius is a plain character pointer, but comparing it with a string_view compares the
    // text, so an equal key from another address matches too. The radius is the one stat with a
    // base here; a different key yields 0.
    float GetBaseStatValue(std::string_view key) const override {
        return key == KeyRadius ? explosionRadius : 0.0f;
    }
    std::vector<SkillDisplayStat> GetBaseDisplayStats() const override;
    // The "Radius" stat over the base, at least 0.01.
    float GetExplosionRadius(const AbilityRuntimeInstance* runtime) const;

    void VisitContentCounts(SkillCountVisitor& visitor) override {
        visitor.Count("minEnemyCount", minEnemyCount);
    }

    // Self is a template parameter so that one list serves both const and mutable objects. The
    // inherited members are described first. A new tuning field also needs a line here, or a
    // visitor won't see it, and the strings are the names the visitor gets.
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        DescribeBaseAbilities(v, self);
        v.Member("minEnemyCount", self.minEnemyCount);
        v.Member("damageMultiplier", self.damageMultiplier);
        v.Member("explosionRadius", self.explosionRadius);
        v.Member("fuseTime", self.fuseTime);
        v.Member("kunaiSpeed", self.kunaiSpeed);
        v.Member("aimHeight", self.aimHeight);
        v.Member("stickDepth", self.stickDepth);
        v.Member("stickOffset", self.stickOffset);
        v.Member("kunaiPrefab", self.kunaiPrefab);
        v.Member("kunaiVfx", self.kunaiVfx);
        v.Member("stuckVfxPrefab", self.stuckVfxPrefab);
        v.Member("stuckVfx", self.stuckVfx);
        v.Member("explosionVfxPrefab", self.explosionVfxPrefab);
        v.Member("explosionVfxLifetime", self.explosionVfxLifetime);
        v.Member("explosionVfxBaseRadius", self.explosionVfxBaseRadius);
        v.Member("explosionVfx", self.explosionVfx);
        v.Member("throwSound", self.throwSound);
        v.Member("explodeSound", self.explodeSound);
        v.Member("drawDebugArea", self.drawDebugArea);
    }
};

// The values and the underlying type are fixed, so reordering the names does not change the
// numbers.
enum class KunaiState : int32_t { Flying = 0, Stuck = 1 };

// One thrown kunai. Every scene object it names is a checked reference: a destroyed target, anchor or
// model part reads as missing.
struct Kunai {
    KunaiState State = KunaiState::Flying;
    // Owned by the kunai: destroyed with it.
    engine::Ref<engine::GameObject> View;
    engine::Quaternion Rotation = engine::IdentityRotation();
    engine::Ref<BaseEnemyControl> Target;
    // Zero vectors in a fresh record mean the world origin, not a marker for "unset", so a
    // position has to be written before it is used.
    engine::Vector3 LastTargetPosition{0.0f};
    engine::Vector3 DropPoint{0.0f};
    bool TargetLost = false;
    engine::Ref<engine::Transform> Anchor;
    engine::Vector3 AnchorLocalPosition{0.0f};
    engine::Quaternion AnchorLocalRotation = engine::IdentityRotation();
    engine::Vector3 StuckPoint{0.0f};
    std::vector<engine::Ref<engine::Renderer>> ModelRenderers;
    engine::Vector3 BlastCenter{0.0f};
    // A fresh record has no fuse time, radius or damage, so these have to be filled in for each
    // throw. Since they are stored per kunai, two kunai in play at once can carry different
    // values.
    float FuseRemaining = 0;
    float Radius = 0;
    float Damage = 0;
    bool IsCritical = false;
};

class ExplosiveTagKunaiSkillLogic : public SkillBaseLogicOf<ExplosiveTagKunaiSkill> {
public:
    static constexpr std::string_view PlaceholderName = "ExplosiveTagKunai_Placeholder";

    // Passes the base the same skill type that the configuration sets in its own constructor.
    ExplosiveTagKunaiSkillLogic() : SkillBaseLogicOf<ExplosiveTagKunaiSkill>(SkillType::ExplosiveTagKunai) {}

    // A live target, and a boss or enough active enemies in the attack range.
    bool CanSelect() const override;
    // Throws one kunai at the current target.
    void Activate() override;
    void Tick(float deltaTime) override;
    // Every kunai gone without exploding.
    void Stop() override;

    // Exposes the live list, not a copy. Adding or removing a kunai can invalidate references and
    // iterators into it, so don't keep them across calls that change the list.
    const std::vector<Kunai>& Kunais() const { return kunais_; }

private:
    enum class StepResult { Continue, Explode };

    engine::GameObject* MakeView(engine::GameObject* prefab, const SkillVfxTuning& tuning,
                                 engine::Vector3 position, engine::Quaternion rotation) const;
    // Flying and burning share one signature. The return value says whether the kunai explodes,
    // and explosionPoint carries the place, so it has meaning only together with Explode.
    StepResult Fly(Kunai& kunai, float deltaTime, engine::Vector3& explosionPoint);
    StepResult Burn(Kunai& kunai, float deltaTime, engine::Vector3& explosionPoint);
    void Stick(Kunai& kunai, engine::Vector3 hitPoint);
    // The kunai is passed by const reference: if it is an element of kunais_, erasing that element
    // during the call would leave the reference dangling.
    void Explode(const Kunai& kunai, engine::Vector3 point);

    // A list, because a new throw may come while earlier kunai are still flying or burning. The
    // records are held by value, so growth or removal can move them in memory.
    std::vector<Kunai> kunais_;
};

}  // namespace game
