/*
 * Builds a text key from a card's kind and content by visiting the card variant. The key holds no
 * amounts, so two cards that raise the same stat by different values share one key.
 */
#include "screens/roguelike/roguelike_card_key.h"

#include <fmt/format.h>

#include <string_view>
#include <type_traits>
#include <variant>

#include "equipment/stats_type.h"
#include "skills/framework/base_abilities.h"

namespace game {

namespace {

std::string_view SkillStatTypeKeyName(SkillStatType type) {
    switch (type) {
        case SkillStatType::Damage:
            return "Damage";
        case SkillStatType::Cooldown:
            return "Cooldown";
        case SkillStatType::Special:
            return "Special";
    }
    // Reached only by a value outside the three enumerators, such as one cast from a number.
    return "Unknown";
}

// A missing skill reads as ID 0, so building a key never dereferences null.
int CardSkillId(const std::shared_ptr<BaseAbilities>& skill) {
    return skill ? skill->ID : 0;
}

}  // namespace

std::string RoguelikeCardContentKey(const RoguelikeCard& card) {
    return std::visit(
        [](const auto& data) -> std::string {
            using Card = std::decay_t<decltype(data)>;
            if constexpr (std::is_same_v<Card, HeroStatCardData>) {
                return fmt::format("stat_{}", StatsTypeName(data.UpgradeInfo().StatsType));
            } else if constexpr (std::is_same_v<Card, NewSkillCardData>) {
                return fmt::format("skill_{}_new", CardSkillId(data.SkillConfig()));
            } else {
                // The remaining alternative is the skill upgrade. With ID 7 and Damage the key is
                // "skill_7_Damage"; with Special and a special key "Range" it is
                // "skill_7_Special_Range".
                const SkillUpgradeInfor& upgrade = data.UpgradeConfig().UpgradeInfo();
                const int id = CardSkillId(data.UpgradeConfig().TargetSkill());
                const std::string_view special = upgrade.SpecialStatKey();
                if (special.empty())
                    return fmt::format("skill_{}_{}", id, SkillStatTypeKeyName(upgrade.SkillStatType));
                return fmt::format("skill_{}_{}_{}", id, SkillStatTypeKeyName(upgrade.SkillStatType),
                                   special);
            }
        },
        card);
}

}  // namespace game
