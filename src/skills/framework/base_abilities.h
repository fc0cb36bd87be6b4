#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/equipment_set_type.h"
#include "config/sprite.h"
#include "skills/framework/skill_cast_mode.h"
#include "skills/framework/skill_display_stat.h"
#include "skills/framework/skill_type.h"

namespace engine {
class GameObject;
}

namespace game {

class AbilityRuntimeInstance;
class CombatStats;
class SkillCountVisitor;

// One skill's configuration, shared by every runtime instance of it: read-only content, main thread. Each
// skill's subclass overrides the virtual reads it needs.
class BaseAbilities : public std::enable_shared_from_this<BaseAbilities> {
public:
    virtual ~BaseAbilities() = default;

    // The skill's id; also part of projectile pool keys.
    int ID = 0;
    std::string Name;
    Sprite Icon;
    Sprite RoguelikeIcon;
    std::string Description;
    EquipmentSetType RequiredEquipmentSet = EquipmentSetType::None;
    int RequiredEquipmentPieceCount = 0;
    // Seconds between two casts, before the run's reductions.
    float SkillCoolDown = 0;
    game::SkillType SkillType = game::SkillType::None;
    SkillCastMode CastMode = SkillCastMode::Animated;
    // The cast animation's state name; empty: none of its own.
    std::string CastAnimationState;
    // Normalised time of the cast animation at which the skill triggers; negative: not used.
    float CastHitNormalizedTime = -1;
    bool CanCrit = false;
    int MaxDamageUpgradeLevel = 5;
    int MaxCooldownUpgradeLevel = 5;
    int MaxSpecialUpgradeLevel = 3;

    // Seconds the skill stays active after a trigger; 0: the cooldown starts at the trigger.
    virtual float SkillActiveTime() const { return 0; }
    virtual float GetActiveTime(const AbilityRuntimeInstance* /*runtime*/) const { return SkillActiveTime(); }
    // The damage ratio shown on cards and hero screens, as a fraction of the hero's attack.
    virtual float BaseDamage() const { return 0; }
    // The skill's damage ratio combined with the runtime's damage factor.
    virtual float GetDamageMultiplier(const AbilityRuntimeInstance* /*runtime*/) const { return 0; }
    virtual bool UsesSkillDamageBonus() const { return true; }
    // One stat by default: "Cooldown", SkillCoolDown, "s".
    virtual std::vector<SkillDisplayStat> GetBaseDisplayStats() const;
    // The base value of a special stat the skill has; 0 otherwise.
    virtual float GetBaseStatValue(std::string_view /*key*/) const { return 0; }
    virtual float GetBaseStatValue(std::string_view key, const AbilityRuntimeInstance* /*runtime*/) const {
        return GetBaseStatValue(key);
    }
    virtual bool HasSpecialStat(std::string_view key) const { return GetBaseStatValue(key) != 0; }
    virtual float GetSpecialStatDisplayValue(std::string_view /*key*/, float value,
                                             const AbilityRuntimeInstance* /*runtime*/) const {
        return value;
    }
    virtual std::string GetSpecialStatDisplayUnit(std::string_view /*key*/) const { return {}; }
    // Registers (or unregisters) this skill for the owner with the ability manager, when there is one.
    virtual void Register(engine::GameObject* owner);
    virtual void Unregister(engine::GameObject* owner);
    // Shows the visitor each count the skill reads from content, so that loading can bound them
    // (ClampSkillCounts); a skill without counts shows none.
    virtual void VisitContentCounts(SkillCountVisitor& /*visitor*/) {}

    // The animation hash of CastAnimationState; 0 when it is empty.
    int32_t CastAnimationStateHash() const;
    // The runtime's damage factor; 1 without a runtime.
    static float UpgradeMultiplier(const AbilityRuntimeInstance* runtime);
    // 0 without stats or with a multiplier of 0 or less; else the multiplier × DamagePunch, raised by the
    // run's skill damage bonus (percent) when the skill uses it.
    float GetHitDamage(const CombatStats* stats, const AbilityRuntimeInstance* runtime) const;
};

}  // namespace game
