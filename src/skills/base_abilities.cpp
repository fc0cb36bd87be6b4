/*
 * Turns a skill's configured multiplier and the given stats into damage per hit, without reading
 * the runtime's upgrades.
 */
#include "skills/base_abilities.h"

#include "hero/combat_stats.h"

namespace game {

float BaseAbilities::GetHitDamage(const CombatStats* stats, const AbilityRuntimeInstance* /*runtime*/) const {
    if (stats == nullptr) return 0;
    const float multiplier = DamageMultiplier > 0 ? DamageMultiplier : 0.0f;
    float damage = multiplier * stats->DamagePunch;
    // A bonus of 50 multiplies the damage by 1.5.
    if (UsesSkillDamageBonus) damage *= 1.0f + stats->SkillDamageBonus / 100.0f;
    return damage;
}

}  // namespace game
