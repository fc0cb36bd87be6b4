// The skill cards of RoguelikeOfferSystem: new skills for free slots and upgrades of running skills.
#include <algorithm>
#include <utility>

#include "engine/platform/random.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "roguelike/roguelike_offer_system.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_upgrade_database_so.h"

namespace game {
namespace {

using SkillEntryList = std::vector<const SkillUpgradeEntry*>;

bool SkillUpgradeIsBelowLimit(const SkillUpgradeEntry& entry, const AbilityRuntimeInstance& runtime) {
    const SkillUpgradeInfor& info = entry.UpgradeInfo();
    // A maximum below 1 means no limit. With a maximum of 3, an upgrade at level 2 still passes
    // and one at level 3 doesn't.
    if (info.MaxUpgradeLevel < 1) return true;
    return runtime.GetUpgradeLevel(AbilityRuntimeInstance::GetUpgradeLevelKey(info)) < info.MaxUpgradeLevel;
}

// The entries that pass, or all of them when none does.
template <class Keep>
SkillEntryList PreferSkillEntries(SkillEntryList entries, Keep keep) {
    SkillEntryList kept;
    for (const SkillUpgradeEntry* entry : entries) {
        if (keep(*entry)) kept.push_back(entry);
    }
    // A preference can narrow a list but not empty it, which lets the caller chain several without
    // checking in between.
    return kept.empty() ? entries : kept;
}

// Draws an entry in proportion to its Weight: with weights 1, 3, 6 and r = 3.5 the sums run 1, 4,
// so the second entry is taken. Null when the weights don't add up to more than 0. That covers an
// empty list too, so entries.back() is reached only when there are entries.
const SkillUpgradeEntry* PickSkillEntryByWeight(const SkillEntryList& entries) {
    float total = 0;
    for (const SkillUpgradeEntry* entry : entries) total += entry->UpgradeInfo().Weight;
    if (!(total > 0)) return nullptr;
    const float r = engine::Random::Range(0.0f, total);
    float runningSum = 0;
    for (const SkillUpgradeEntry* entry : entries) {
        runningSum += entry->UpgradeInfo().Weight;
        if (runningSum >= r) return entry;
    }
    return entries.back();
}

}  // namespace

// Picks one skill from the hero's pool and makes the card that fits it: an upgrade when the skill
// is attached, a new-skill card otherwise. When that one pick doesn't work out it returns nothing
// and tries no other skill; RollCard does the repeating.
std::optional<RoguelikeCard> RoguelikeOfferSystem::RollSkillCard(PlayerControl& hero, const OfferKeySet& keys,
                                                                 bool allowNewSkill) const {
    const CombatStats* stats = hero.GetCombatStats();
    const SkillList pool = GetHeroSkillPool(hero);
    if (stats == nullptr || pool.empty()) return std::nullopt;
    const std::shared_ptr<BaseAbilities>& skill =
        pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
    if (!skill) return std::nullopt;
    // Pointers are compared, not IDs, so the pool and the attached list must share their skill
    // objects.
    if (std::ranges::find(stats->SkillAttached(), skill) != stats->SkillAttached().end()) {
        if (std::optional<SkillUpgradeCardData> card = RollSkillUpgradeCard(hero, skill, keys))
            return RoguelikeCard(std::move(*card));
        return std::nullopt;
    }
    if (!allowNewSkill) return std::nullopt;
    const int slot = GetEmptySkillSlot(hero);
    // A skill that isn't attached needs a free slot and must not already be on another card of
    // this offer.
    if (slot < 0 || keys.contains(NewSkillOfferKey(*skill))) return std::nullopt;
    const RarityType rarity = roguelikeConfig ? roguelikeConfig->RollRarity(true) : RarityType::Common;
    return RoguelikeCard(NewSkillCardData(skill, slot, rarity));
}

std::optional<SkillUpgradeCardData> RoguelikeOfferSystem::RollSkillUpgradeCard(
    PlayerControl& hero, const std::shared_ptr<BaseAbilities>& skill, const OfferKeySet& keys) const {
    const engine::Ref<AbilitiesManager>& abilities = AbilitiesManager::Instance();
    // Upgrades are applied to the running instance, so an attached skill without one yields no
    // card.
    AbilityRuntimeInstance* runtime =
        abilities && skill ? abilities->GetRuntimeInstance(skill.get(), hero.gameObject()) : nullptr;
    if (runtime == nullptr) return std::nullopt;
    const SkillStatType rolledType =
        roguelikeConfig ? roguelikeConfig->RollSkillStatType() : SkillStatType::Cooldown;
    // Rolled once and used for both lookups below.
    const RarityType rarity = roguelikeConfig ? roguelikeConfig->RollRarity(true) : RarityType::Common;
    const SkillUpgradeEntry* entry =
        TryGetSkillUpgradeConfig(hero, *skill, rolledType, rarity, *runtime, keys);
    // Damage or Special without a usable entry gets a second try as Cooldown at the same rarity; a
    // failed Cooldown isn't looked up again.
    if (entry == nullptr && rolledType != SkillStatType::Cooldown)
        entry = TryGetSkillUpgradeConfig(hero, *skill, SkillStatType::Cooldown, rarity, *runtime, keys);
    if (entry == nullptr) return std::nullopt;
    return SkillUpgradeCardData(*entry, *runtime);
}

// Entries whose key is already offered are ruled out for good; the later filters are only
// preferences, each applied to what the one before left. Their order sets the priority: when the
// entries below their limit are all Common, a rolled Epic is ignored and doesn't bring back an
// entry at its limit.
const SkillUpgradeEntry* RoguelikeOfferSystem::TryGetSkillUpgradeConfig(
    const PlayerControl& hero, const BaseAbilities& skill, SkillStatType statType, RarityType rarity,
    const AbilityRuntimeInstance& runtime, const OfferKeySet& keys) const {
    const SkillUpgradeDatabaseSO* table = GetSkillUpgradeDatabase(hero);
    const std::vector<SkillUpgradeEntry>* entries =
        table != nullptr ? table->GetUpgradesForSkillStat(&skill, statType) : nullptr;
    if (entries == nullptr) return nullptr;
    SkillEntryList free;
    // Bound by reference, because free keeps pointers into the table's own vector; pointers to a
    // loop copy would dangle.
    for (const SkillUpgradeEntry& entry : *entries) {
        if (!keys.contains(SkillUpgradeOfferKey(entry))) free.push_back(&entry);
    }
    if (free.empty()) return nullptr;
    SkillEntryList candidates = PreferSkillEntries(free, [&runtime](const SkillUpgradeEntry& entry) {
        return SkillUpgradeIsBelowLimit(entry, runtime);
    });
    candidates = PreferSkillEntries(std::move(candidates), [rarity](const SkillUpgradeEntry& entry) {
        return entry.UpgradeInfo().RarityType == rarity;
    });
    if (statType == SkillStatType::Special) {
        candidates = PreferSkillEntries(std::move(candidates), [](const SkillUpgradeEntry& entry) {
            return entry.UpgradeInfo().RarityType >= entry.UpgradeInfo().MinRarityRequired;
        });
    }
    return PickSkillEntryByWeight(candidates);
}

}  // namespace game
