#pragma once

#include <cstdint>

#include "enemies/bosses/boss_skill_types.h"

namespace game {

struct BossHitDefinition;

// One configured skill of a boss: shared, read-only content. Each kind derives its own class.
class BossSkillConfigSO {
public:
    virtual ~BossSkillConfigSO() = default;

    // Below 1: a basic attack; otherwise a special skill due after this many basic attacks in a row.
    int32_t triggerEveryNormalAttacks = 0;
    // Seconds from completion until ready again; negative counts as 0.
    float cooldown = 0;
    // 0 or less: no upper limit.
    float maxRange = 0;
    float minRange = 0;
    // Reach from the boss's attack-range stat, maxRange as the fall-back.
    bool useConfiguredAttackRange = false;
    // Weighted draw; negative counts as 0.
    float weight = 1;
    // Choose and begin the next skill at once after completing.
    bool chainNextAction = false;
    // Rest before the next attack after completion; negative changes nothing.
    float restAfter = -1;

    int32_t TriggerEveryNormalAttacks() const { return triggerEveryNormalAttacks; }
    bool IsBasicAttack() const { return triggerEveryNormalAttacks < 1; }
    float Cooldown() const { return cooldown; }
    float MaxRange() const { return maxRange; }
    float MinRange() const { return minRange; }
    bool UseConfiguredAttackRange() const { return useConfiguredAttackRange; }
    float Weight() const { return weight; }
    bool ChainNextAction() const { return chainNextAction; }
    float RestAfter() const { return restAfter; }

    virtual BossSkillType SkillType() const = 0;
    // The shaped hit the skill resolves, if it has one.
    virtual const BossHitDefinition* Hit() const { return nullptr; }

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("triggerEveryNormalAttacks", self.triggerEveryNormalAttacks);
        v.Member("cooldown", self.cooldown);
        v.Member("maxRange", self.maxRange);
        v.Member("minRange", self.minRange);
        v.Member("useConfiguredAttackRange", self.useConfiguredAttackRange);
        v.Member("weight", self.weight);
        v.Member("chainNextAction", self.chainNextAction);
        v.Member("restAfter", self.restAfter);
    }
};

}  // namespace game
