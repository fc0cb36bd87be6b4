#pragma once

#include "skills/base_abilities.h"

namespace game {

// The gunner's twin shot: a follow-up of the basic attack fired a number of times.
class TwinShotSkill : public BaseAbilities {
public:
    static constexpr const char* kTriggerCountStat = "TriggerCount";

    TwinShotSkill() { SkillType = game::SkillType::TwinShot; }

    float TriggerCount = 2;

    // The instance's "TriggerCount" special stat when it has one, else the configured count; rounded half to
    // even, at least 1 (also for a count that is not a number).
    int GetTriggerCount(const AbilityRuntimeInstance* runtime) const;
};

}  // namespace game
