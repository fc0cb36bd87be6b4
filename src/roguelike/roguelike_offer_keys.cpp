/*
 * Builds the text keys by which an offer recognises cards that would upgrade the same thing, and
 * turns stat keys back into stats. OfferKey picks the builder for a card's type, RegisterOfferKey
 * puts the result into the caller's set, and OfferedStats later reads that set. Rarity and value
 * are no part of a key, so two cards for one stat clash even when these differ.
 */
#include "roguelike/roguelike_offer_keys.h"

#include <fmt/format.h>

#include <type_traits>
#include <utility>
#include <variant>

#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_upgrade_infor.h"

namespace game {
namespace {

// Shared by StatOfferKey and OfferedStats, so the prefix written is the one stripped again.
constexpr std::string_view kStatOfferKeyPrefix = "stat_";

// The last StatsType member; the names are looked up over 0 … this.
constexpr StatsType kLastOfferKeyStat = StatsType::SkillDamageBonus;

}  // namespace

std::string StatOfferKey(StatsType stat) {
    return fmt::format("{}{}", kStatOfferKeyPrefix, StatsTypeName(stat));
}

std::string NewSkillOfferKey(const BaseAbilities& skill) {
    return fmt::format("skill_{}_new", skill.ID);
}

std::string SkillUpgradeOfferKey(const SkillUpgradeEntry& entry) {
    // An entry without a target skill is keyed under skill 0.
    const int skillId = entry.TargetSkill() ? entry.TargetSkill()->ID : 0;
    const SkillUpgradeInfor& info = entry.UpgradeInfo();
    const std::string_view special = info.SpecialStatKey();
    if (special.empty()) return fmt::format("skill_{}_{}", skillId, SkillStatTypeName(info.SkillStatType));
    return fmt::format("skill_{}_{}_{}", skillId, SkillStatTypeName(info.SkillStatType), special);
}

std::string OfferKey(const RoguelikeCard& card) {
    return std::visit(
        [](const auto& data) -> std::string {
            using Card = std::decay_t<decltype(data)>;
            if constexpr (std::is_same_v<Card, HeroStatCardData>) {
                return StatOfferKey(data.UpgradeInfo().StatsType);
            } else if constexpr (std::is_same_v<Card, NewSkillCardData>) {
                return data.SkillConfig() ? NewSkillOfferKey(*data.SkillConfig()) : std::string();
            } else {
                // Takes the variant's remaining type; a new card type would also land here and
                // must then offer UpgradeConfig or get its own branch.
                return SkillUpgradeOfferKey(data.UpgradeConfig());
            }
        },
        card);
}

void RegisterOfferKey(OfferKeySet& keys, const RoguelikeCard& card) {
    // An empty key is left out, as it identifies nothing.
    if (std::string key = OfferKey(card); !key.empty()) keys.insert(std::move(key));
}

std::set<StatsType> OfferedStats(const OfferKeySet& keys) {
    std::set<StatsType> stats;
    for (const std::string& key : keys) {
        if (!key.starts_with(kStatOfferKeyPrefix)) continue;
        // "stat_DamagePunch" leaves "DamagePunch", which is compared with the name of each stat; a
        // name that matches none adds nothing.
        const std::string_view name = std::string_view(key).substr(kStatOfferKeyPrefix.size());
        for (int value = 0; value <= static_cast<int>(kLastOfferKeyStat); ++value) {
            const auto stat = static_cast<StatsType>(value);
            if (StatsTypeName(stat) == name) stats.insert(stat);
        }
    }
    return stats;
}

}  // namespace game
