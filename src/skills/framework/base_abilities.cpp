/*
 * Connects a skill's configuration to the ability manager and works out its hit damage, cast
 * animation id and basic display stats. Register and Unregister do nothing when there is no
 * manager.
 */
#include "skills/framework/base_abilities.h"

#include "engine/anim/state_name_hash.h"
#include "hero/combat_stats.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/ability_runtime_instance.h"

namespace game {

std::vector<SkillDisplayStat> BaseAbilities::GetBaseDisplayStats() const {
    return {SkillDisplayStat("Cooldown", SkillCoolDown, "s")};
}

void BaseAbilities::Register(engine::GameObject* owner) {
    // The manager shares ownership of the configuration, so one not held by a shared_ptr yields
    // null here and is not registered.
    std::shared_ptr<BaseAbilities> self = weak_from_this().lock();
    engine::Ref<AbilitiesManager> manager = AbilitiesManager::Instance();
    if (self && manager) manager->RegisterAbility(std::move(self), owner);
}

void BaseAbilities::Unregister(engine::GameObject* owner) {
    if (engine::Ref<AbilitiesManager> manager = AbilitiesManager::Instance())
        manager->UnregisterAbility(this, owner);
}

int32_t BaseAbilities::CastAnimationStateHash() const {
    return CastAnimationState.empty() ? 0 : engine::StateNameToId(CastAnimationState);
}

float BaseAbilities::UpgradeMultiplier(const AbilityRuntimeInstance* runtime) {
    // Without a runtime there are no upgrades, and 1 leaves a product unchanged.
    return runtime != nullptr ? runtime->GetDamageMultiplier() : 1.0f;
}

float BaseAbilities::GetHitDamage(const CombatStats* stats, const AbilityRuntimeInstance* runtime) const {
    if (stats == nullptr) return 0;
    const float multiplier = GetDamageMultiplier(runtime);
    if (!(multiplier > 0)) return 0;
    float damage = multiplier * stats->DamagePunch();
    // A multiplier of 1.5 on 100 punch damage gives 150, and a bonus of 20 percent raises it to
    // 180.
    if (UsesSkillDamageBonus()) damage *= 1.0f + stats->SkillDamageBonusPercent() / 100.0f;
    return damage;
}

}  // namespace game
