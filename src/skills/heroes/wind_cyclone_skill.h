#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/combat/damage_info.h"
#include "core/sound/audio_clip_name.h"
#include "engine/content/object_link.h"
#include "engine/content/vector_fields.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_configuration_fields.h"
#include "skills/framework/skill_shared_loop_sound.h"

namespace game {

class SkillAreaGizmo;

// The wind hero's cyclones: each travels along the attack direction for a multiple of the attack range,
// hitting and knocking up every active enemy it sweeps over once.
class WindCycloneSkill : public BaseAbilities {
public:
    static constexpr const char* KeyKnockUpDuration = "KnockUpDuration";
    static constexpr const char* KeyMoveSpeed = "MoveSpeed";
    static constexpr const char* KeyWidth = "Width";
    static constexpr const char* KeyRangeRatio = "RangeRatio";

    WindCycloneSkill() { SkillType = game::SkillType::WindCyclone; }

    float damagePercent = 0.8f;
    float knockUpDuration = 1;
    float knockUpHeight = 1.5f;
    float moveSpeed = 8;
    float width = 1.5f;
    float rangeRatio = 1.5f;
    engine::ObjectLink<engine::GameObject> cycloneVfxPrefab;
    bool cycloneVfxRenderOnTop = false;
    engine::Vector3 cycloneVfxOffset{0.0f};
    float cycloneVfxScale = 1;
    float cycloneVfxFadeOutTime = 0.5f;
    AudioClipName castSound = AudioClipName::sfx_windy_skill_1;
    AudioClipName loopSound = AudioClipName::sfx_windy_loop_wind;
    float loopSoundFadeOutTime = 0.3f;
    bool drawDebugArea = true;

    engine::GameObject* CycloneVfxPrefab() const { return cycloneVfxPrefab.Get(); }
    bool CycloneVfxRenderOnTop() const { return cycloneVfxRenderOnTop; }
    engine::Vector3 CycloneVfxOffset() const { return cycloneVfxOffset; }
    float CycloneVfxScale() const { return cycloneVfxScale; }
    float CycloneVfxFadeOutTime() const { return cycloneVfxFadeOutTime; }
    AudioClipName CastSound() const { return castSound; }
    AudioClipName LoopSound() const { return loopSound; }
    float LoopSoundFadeOutTime() const { return loopSoundFadeOutTime; }
    bool DrawDebugArea() const { return drawDebugArea; }
    float KnockUpHeight() const { return knockUpHeight; }

    float BaseDamage() const override { return damagePercent; }
    float GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const override {
        return damagePercent * UpgradeMultiplier(runtime);
    }
    float GetBaseStatValue(std::string_view key) const override;
    std::vector<SkillDisplayStat> GetBaseDisplayStats() const override;
    // At least 0.05 s.
    float GetKnockUpDuration(const AbilityRuntimeInstance* runtime) const;
    // At least 0.1.
    float GetMoveSpeed(const AbilityRuntimeInstance* runtime) const;
    // At least 0.1.
    float GetWidth(const AbilityRuntimeInstance* runtime) const;
    // The range ratio (at least 0.1) × attackRange.
    float GetRange(const AbilityRuntimeInstance* runtime, float attackRange) const;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        DescribeBaseAbilities(v, self);
        v.Member("damagePercent", self.damagePercent);
        v.Member("knockUpDuration", self.knockUpDuration);
        v.Member("knockUpHeight", self.knockUpHeight);
        v.Member("moveSpeed", self.moveSpeed);
        v.Member("width", self.width);
        v.Member("rangeRatio", self.rangeRatio);
        v.Member("cycloneVfxPrefab", self.cycloneVfxPrefab);
        v.Member("cycloneVfxRenderOnTop", self.cycloneVfxRenderOnTop);
        v.Member("cycloneVfxOffset", self.cycloneVfxOffset);
        v.Member("cycloneVfxScale", self.cycloneVfxScale);
        v.Member("cycloneVfxFadeOutTime", self.cycloneVfxFadeOutTime);
        v.Member("castSound", self.castSound);
        v.Member("loopSound", self.loopSound);
        v.Member("loopSoundFadeOutTime", self.loopSoundFadeOutTime);
        v.Member("drawDebugArea", self.drawDebugArea);
    }
};

// One travelling cyclone.
struct Cyclone {
    engine::Vector3 Position{0.0f};
    // Unit, on the ground plane.
    engine::Vector3 Direction{0.0f, 0.0f, 1.0f};
    float RemainingDistance = 0;
    float Speed = 0;
    float HalfWidth = 0;
    float KnockUpDuration = 0;
    float KnockUpHeight = 0;
    DamageInfo Info{};
    // Identity only, never followed; its storage is reused by later cyclones.
    std::vector<const BaseEnemyControl*> HitEnemies;
    std::shared_ptr<SkillVfxInstance> Vfx;
    engine::Ref<SkillAreaGizmo> Gizmo;
};

class WindCycloneSkillLogic : public SkillBaseLogicOf<WindCycloneSkill> {
public:
    WindCycloneSkillLogic() : SkillBaseLogicOf<WindCycloneSkill>(SkillType::WindCyclone) {}

    // A new cyclone from the hero along his attack direction; nothing without combat stats.
    void Activate() override;
    // Advances every cyclone; the loop sound fades when the last one ends.
    void Tick(float deltaTime) override;
    // Every cyclone gone at once, the loop let go without fade.
    void Stop() override;

    const std::vector<Cyclone>& Cyclones() const { return cyclones_; }

private:
    engine::Vector3 CastDirection() const;
    // True when the cyclone has covered its distance.
    bool Advance(Cyclone& cyclone, float deltaTime);
    void Sweep(Cyclone& cyclone, engine::Vector3 from, engine::Vector3 to) const;
    void Dispose(Cyclone& cyclone, bool fade);
    void RemoveAt(size_t index);

    std::vector<Cyclone> cyclones_;
    // Hit lists of ended cyclones, kept for their storage.
    std::vector<std::vector<const BaseEnemyControl*>> spareHitLists_;
    SkillSharedLoopSound loop_;
};

}  // namespace game
