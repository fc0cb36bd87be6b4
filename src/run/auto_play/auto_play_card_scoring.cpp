// The bot's card choice: card kinds, names, rarities, scores and the best pick of an offer.
#include <algorithm>
#include <limits>
#include <type_traits>
#include <variant>

#include "core/utils/gp_utitlities.h"
#include "data/data_manager.h"
#include "engine/text/culture.h"
#include "engine/text/string_format.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "run/auto_play/auto_play_service.h"
#include "skills/framework/base_abilities.h"

namespace game {
namespace {

// A kind's bonus grows with the card's value, by at most 9.
float ValueBonus(float value) {
    // A value of 50 adds 5, one of 90 or more adds 9 and a negative one adds 0. Kinds can lie
    // closer together than that: critical damage at 140 with a value of 60 reaches 146, above the
    // 145 of a new skill.
    return std::min(9.0f, std::max(0.0f, value * 0.1f));
}

// The highest result, 200 plus a value bonus of 9, stays below the 1000 that one rarity step is
// worth in EvaluateCardScore. Keep new numbers under that, or the kind of a card starts to
// outweigh its rarity.
float StatKindBonus(StatsType stat, bool heroCanCrit) {
    switch (stat) {
        case StatsType::Health:
            return 30;
        case StatsType::DamagePunch:
            return 200;
        case StatsType::RangePunch:
            return 50;
        case StatsType::RatePunch:
            return 70;
        case StatsType::CriticalChange:
            return 130;
        case StatsType::CriticalDamage:
            return heroCanCrit ? 140 : 10;
        case StatsType::LifeSteal:
            return 40;
        case StatsType::SkillDamageBonus:
            return 150;
        default:
            return 0;
    }
}

float SkillKindBonus(SkillStatType stat) {
    switch (stat) {
        case SkillStatType::Cooldown:
            return 60;
        case SkillStatType::Damage:
            return 160;
        case SkillStatType::Special:
            return 0;
    }
    return 0;
}

// The branch is chosen at compile time from the type the variant holds. The last one takes
// whatever is neither a stat card nor a skill upgrade, so a further card type added to the variant
// would get 145 without a compile error.
float KindBonus(const RoguelikeCard& card, bool heroCanCrit) {
    return std::visit(
        [heroCanCrit](const auto& data) -> float {
            using Card = std::decay_t<decltype(data)>;
            if constexpr (std::is_same_v<Card, HeroStatCardData>) {
                const StatUpgradeInfor& info = data.UpgradeInfo();
                return StatKindBonus(info.StatsType, heroCanCrit) + ValueBonus(info.Value);
            } else if constexpr (std::is_same_v<Card, SkillUpgradeCardData>) {
                const SkillUpgradeInfor& info = data.UpgradeConfig().UpgradeInfo();
                return SkillKindBonus(info.SkillStatType) + ValueBonus(info.DisplayValue());
            } else {
                return 145;
            }
        },
        card);
}

bool HeroCanCrit() {
    // Strictly greater, so a chance equal to kNoCriticalChance counts as unable to crit.
    return AutoPlayService::GetCurrentCriticalChance() > AutoPlayService::kNoCriticalChance;
}

}  // namespace

// The live hero's stats come first, then the saved player stats, then 0 when neither exists. Both
// sources go through the same normalisation, so HeroCanCrit can hold either against one threshold.
float AutoPlayService::GetCurrentCriticalChance() {
    if (PlayerControl* hero = GP_Utitlities::GetPlayerControl()) {
        if (const CombatStats* stats = hero->GetCombatStats())
            return CombatStats::NormalizeCriticalChancePercent(stats->CriticalChange());
    }
    if (DataManager::PlayerData && DataManager::PlayerData->PlayerStats)
        return CombatStats::NormalizeCriticalChancePercent(
            DataManager::PlayerData->PlayerStats->CriticalChange);
    return 0;
}

bool AutoPlayService::IsCriticalDamageCard(const RoguelikeCard* card) {
    const auto* stat = card != nullptr ? std::get_if<HeroStatCardData>(card) : nullptr;
    return stat != nullptr && stat->UpgradeInfo().StatsType == StatsType::CriticalDamage;
}

// Critical damage is core only while the hero can crit, so the same card may change sides during a
// run as the critical chance changes.
bool AutoPlayService::IsDamageCore(const RoguelikeCard* card) {
    if (card == nullptr) return false;
    if (const auto* stat = std::get_if<HeroStatCardData>(card)) {
        const StatsType type = stat->UpgradeInfo().StatsType;
        return type == StatsType::DamagePunch || type == StatsType::SkillDamageBonus ||
               (type == StatsType::CriticalDamage && HeroCanCrit());
    }
    if (const auto* upgrade = std::get_if<SkillUpgradeCardData>(card))
        return upgrade->UpgradeConfig().UpgradeInfo().SkillStatType == SkillStatType::Damage;
    // std::get throws when the variant holds another type, so the stat and upgrade checks above
    // have to come first.
    const auto& skill = std::get<NewSkillCardData>(*card).SkillConfig();
    return skill != nullptr && skill->BaseDamage() > 0;
}

RarityType AutoPlayService::GetCardRarity(const RoguelikeCard* card) {
    if (card == nullptr) return RarityType::Common;
    return std::visit(
        [](const auto& data) -> RarityType {
            using Card = std::decay_t<decltype(data)>;
            if constexpr (std::is_same_v<Card, HeroStatCardData>) {
                return data.UpgradeInfo().RarityType;
            } else {
                // Both skill card types offer Rarity() themselves, while a stat card keeps its
                // rarity in the upgrade record.
                return data.Rarity();
            }
        },
        *card);
}

std::string AutoPlayService::GetCardName(const RoguelikeCard* card) {
    if (card == nullptr) return "Unknown Card";
    return std::visit(
        [](const auto& data) -> std::string {
            using Card = std::decay_t<decltype(data)>;
            if constexpr (std::is_same_v<Card, HeroStatCardData>) {
                // The invariant culture keeps the decimal separator a point whatever the device's
                // language is.
                return engine::Format(engine::Culture::Invariant(), "{0} (+{1})",
                                      StatsTypeName(data.UpgradeInfo().StatsType), data.UpgradeInfo().Value);
            } else if constexpr (std::is_same_v<Card, SkillUpgradeCardData>) {
                return data.SkillName() + " [" + data.StatLabel() + "]";
            } else {
                return "Skill Mới: " + data.SkillName();
            }
        },
        *card);
}

float AutoPlayService::EvaluateCardScore(const RoguelikeCard* card) {
    return EvaluateCardScore(card, PickStrategy());
}

// Adds up tiers sized so that a lower one only orders cards that tie on the higher. Damage first:
// a core card of rarity 0 with DamagePunch and value 50 scores 10000 + 200 + 5 = 10205, ahead of a
// RatePunch card of rarity 3 with the same value at 3000 + 70 + 5 = 3075. Rarity first: a rarity
// step is worth 10000, so the 2000 for a core card never lifts it past a rarer one.
float AutoPlayService::EvaluateCardScore(const RoguelikeCard* card, AutoCardPickStrategy strategy) {
    if (card == nullptr) return -1;
    const bool heroCanCrit = HeroCanCrit();
    const bool uselessCrit = IsCriticalDamageCard(card) && !heroCanCrit;
    const bool core = IsDamageCore(card);
    const auto rarity = static_cast<float>(static_cast<int>(GetCardRarity(card)));
    float score = 0;
    if (strategy == AutoCardPickStrategy::RarityFirst) {
        // The 500 taken off exceeds the widest gap between kinds, so critical damage without crits
        // falls behind the other cards of its rarity. It still beats lower rarities: at rarity 2
        // it keeps about 19510, while a core card of rarity 1 stays below 12300.
        score = rarity * 10000 + (core ? 2000.0f : 0.0f) - (uselessCrit ? 500.0f : 0.0f);
    } else {
        // Leaves before any bonus is added, yet stays above the start value in PickBestCardIndex,
        // so this card is still taken when nothing else is left.
        if (uselessCrit) return -99999;
        score = (core ? 10000.0f : 0.0f) + rarity * 1000;
    }
    return score + KindBonus(*card, heroCanCrit);
}

// Returns an index into cards and describes the choice in reason. An empty offer also gives 0,
// with reason left empty, so the caller must rule that out before it uses the index.
int AutoPlayService::PickBestCardIndex(const std::vector<RoguelikeCard>& cards,
                                       const std::set<int>* alreadyPicked, std::string& reason) {
    reason.clear();
    if (cards.empty()) return 0;
    const auto isPicked = [alreadyPicked](int index) {
        return alreadyPicked != nullptr && alreadyPicked->contains(index);
    };
    const int count = static_cast<int>(cards.size());
    int best = -1;
    // lowest() is the most negative float, whereas min() is the smallest positive one and would
    // shut out the score of -99999.
    float bestScore = std::numeric_limits<float>::lowest();
    for (int index = 0; index < count; ++index) {
        if (isPicked(index)) continue;
        const float score = EvaluateCardScore(&cards[static_cast<size_t>(index)]);
        // The strict comparison keeps the earlier of two cards with equal scores.
        if (score > bestScore) {
            bestScore = score;
            best = index;
        }
    }
    // Reached when no card beat the start value, as when all of them are already picked. The loop
    // then finds no free card either and the result stays 0, a card picked before.
    if (best < 0) {
        best = 0;
        for (int index = 0; index < count; ++index) {
            if (!isPicked(index)) {
                best = index;
                break;
            }
        }
    }
    const RoguelikeCard* chosen = &cards[static_cast<size_t>(best)];
    reason = engine::Format(
        engine::Culture::Invariant(),
        "Pick [{0}] | Chiến lược: {1} | Phẩm: {2} | Lõi DMG: {3} | Crit Rate: {4:0.#}% | Điểm: {5:0.#}",
        GetCardName(chosen),
        PickStrategy() == AutoCardPickStrategy::RarityFirst ? "Phẩm cao nhất" : "Lõi DMG",
        RarityTypeName(GetCardRarity(chosen)), IsDamageCore(chosen) ? "CÓ" : "KHÔNG",
        GetCurrentCriticalChance(), bestScore);
    return best;
}

int AutoPlayService::PickBestCardIndex(const std::vector<RoguelikeCard>& cards, std::string& reason) {
    return PickBestCardIndex(cards, nullptr, reason);
}

void AutoPlayService::RecordCardPicked(const std::string& summary) {
    totalAutoPicksCount_ += 1;
    lastPickSummary_ = summary;
}

}  // namespace game
