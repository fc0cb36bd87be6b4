/*
 * Turns multiples of the hero's attack range into distances, with or without the runtime's
 * upgrades.
 */
#include "skills/heroes/attack_range_ratio.h"

#include <algorithm>

#include "hero/player_control.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/heroes/upgraded_stat.h"

namespace game {

float UpgradedRangeFromRatio(const AbilityRuntimeInstance* runtime, std::string_view key, float baseRatio,
                             float attackRange) {
    // A ratio of 0.5 and a range of 6 give 3. The floor stands first because std::max returns its
    // first argument when the comparison with NaN fails.
    return std::max(0.01f, UpgradedStat(runtime, key, baseRatio) * attackRange);
}

float AttackRangeRatioInMetres(const AbilityRuntimeInstance* runtime, float ratio) {
    const PlayerControl* hero = runtime != nullptr ? runtime->OwnerPlayer() : nullptr;
    return hero != nullptr ? hero->EffectiveAttackRange() * ratio : ratio;
}

}  // namespace game
