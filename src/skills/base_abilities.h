#pragma once

#include <cstdint>

#include "skills/skill_cast_mode.h"
#include "skills/skill_type.h"

namespace game {

class AbilityRuntimeInstance;
class CombatStats;

// One skill's configuration, shared by every runtime instance of it. Plain data read on the main thread.
class BaseAbilities {
public:
    virtual ~BaseAbilities() = default;

    // The skill's id in the skill database (the heroes' exclusive skills name it); 0: none.
    int SkillID = 0;
    game::SkillType SkillType = game::SkillType::None;
    SkillCastMode CastMode = SkillCastMode::Animated;
    // 0: no cast animation of its own.
    int32_t CastAnimationStateHash = 0;
    // Negative: the cast has no timed hit.
    float CastHitNormalizedTime = -1;
    // Seconds between two casts, before the run's reductions.
    float Cooldown = 0;
    // Seconds the skill stays active after a trigger; 0: none (the cooldown starts at once).
    float ActiveDuration = 0;
    // Times the hero's DamagePunch per hit; 0 or less deals nothing.
    float DamageMultiplier = 0;
    bool UsesSkillDamageBonus = false;

    // 0 without stats; else the multiplier × DamagePunch, raised by the run's skill damage bonus (percent)
    // when the skill uses it.
    virtual float GetHitDamage(const CombatStats* stats, const AbilityRuntimeInstance* runtime) const;
};

}  // namespace game
