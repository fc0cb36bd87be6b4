/*
 * Checks how AutoPlayService judges roguelike cards: the score each kind earns under the two pick
 * strategies, which card of an offer wins, and how that choice is put into words. The fixture
 * saves a player and registers one damaging skill, and small helpers build the cards. Scoring
 * reads the saved critical chance at the moment of the call, so a test sets the chance before it
 * asks for a score. The pick strategy is kept in the service and applies wherever none is passed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "run/auto_play/auto_play_service.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/base_abilities.h"

namespace game {
namespace {

// Differs from the plain BaseAbilities used for the harmless skill in this one override, so it is
// the base damage that turns a new-skill card into a damage core in the score table.
class DamagingSkill final : public BaseAbilities {
public:
    float BaseDamage() const override { return 1.5f; }
};

// A saved player whose critical chance is set per test, and one card of each kind.
class AutoPlayCardScoringTest : public ::testing::Test {
protected:
    // Only the damaging skill is registered, because upgrade cards need its runtime instance. The
    // harmless one appears only on a new-skill card, which takes the ability itself.
    AutoPlayCardScoringTest() {
        DataManager::PlayerData.emplace();
        damaging->Name = "Fireball";
        harmless->Name = "Shield";
        auto* abilities = engine::GameObject::Create("abilities")->AddComponent<AbilitiesManager>();
        runtime = abilities->RegisterAbility(damaging, engine::GameObject::Create("owner"));
    }
    // The saved player is static and would otherwise carry its critical chance into the next test.
    ~AutoPlayCardScoringTest() override { DataManager::PlayerData.reset(); }

    // Needs a saved player, so it must not be called once PlayerData has been reset.
    static void SetCriticalChance(float value) {
        DataManager::PlayerData->PlayerStats->CriticalChange = value;
    }

    static RoguelikeCard Stat(StatsType type, RarityType rarity, float value) {
        StatUpgradeInfor info;
        info.StatsType = type;
        info.RarityType = rarity;
        info.Value = value;
        return HeroStatCardData(info, nullptr);
    }
    // Dereferences runtime, which the constructor has set by then; every upgrade card here
    // therefore belongs to Fireball.
    RoguelikeCard SkillUpgrade(SkillStatType type, RarityType rarity, float percent) const {
        SkillUpgradeInfor info;
        info.SkillStatType = type;
        info.RarityType = rarity;
        info.PercentValue = percent;
        return SkillUpgradeCardData(SkillUpgradeEntry(damaging, info), *runtime);
    }

    // Declared first so that it is built before the skills and destroyed after them. The
    // constructor body, which creates game objects, runs later still.
    engine::TestHost host;
    std::shared_ptr<BaseAbilities> damaging = std::make_shared<DamagingSkill>();
    std::shared_ptr<BaseAbilities> harmless = std::make_shared<BaseAbilities>();
    AbilityRuntimeInstance* runtime = nullptr;
};

TEST_F(AutoPlayCardScoringTest, BothStrategiesScoreEveryCardKind) {
    struct Row {
        const char* card;
        RoguelikeCard value;
        float criticalChance;
        bool core;
        float damageFirst;
        float rarityFirst;
    };
    // Each rarity step adds 1000 under DamageFirst and 10000 under RarityFirst, while being a core
    // adds 10000 or 2000. The Legendary Fireball card thus gives 4 * 1000 + 10000 + 145 = 14145
    // and 4 * 10000 + 2000 + 145 = 42145. A Common punch card (10201) beats a Mythic card that is
    // no core (5145) under the first strategy and loses to it under the second (2201 against
    // 50145).
    const Row rows[] = {
        // Punch damage is a core: 10000 + 200 + a tenth of the value.
        {"punch", Stat(StatsType::DamagePunch, RarityType::Common, 10), 0, true, 10201, 2201},
        {"health", Stat(StatsType::Health, RarityType::Rare, 50), 0, false, 2035, 20035},
        // The value's share stops at 9.
        {"range", Stat(StatsType::RangePunch, RarityType::Common, 500), 0, false, 59, 59},
        {"rate", Stat(StatsType::RatePunch, RarityType::Common, -30), 0, false, 70, 70},
        {"crit chance", Stat(StatsType::CriticalChange, RarityType::Common, 0), 0, false, 130, 130},
        {"life steal", Stat(StatsType::LifeSteal, RarityType::Common, 0), 0, false, 40, 40},
        {"skill bonus", Stat(StatsType::SkillDamageBonus, RarityType::Common, 0), 0, true, 10150, 2150},
        {"knock back", Stat(StatsType::KnockBack, RarityType::Common, 0), 0, false, 0, 0},
        // Critical damage is useless without a critical chance, a core with one; 0.25 counts as 25 %.
        {"crit damage, no crit", Stat(StatsType::CriticalDamage, RarityType::Epic, 20), 0, false, -99999,
         29512},
        {"crit damage, 0.25", Stat(StatsType::CriticalDamage, RarityType::Epic, 20), 0.25f, true, 13142,
         32142},
        {"crit damage, 25", Stat(StatsType::CriticalDamage, RarityType::Epic, 20), 25, true, 13142, 32142},
        {"skill damage", SkillUpgrade(SkillStatType::Damage, RarityType::Common, 10), 0, true, 10161, 2161},
        {"skill cooldown", SkillUpgrade(SkillStatType::Cooldown, RarityType::UnCommon, 100), 0, false, 1069,
         10069},
        {"skill special", SkillUpgrade(SkillStatType::Special, RarityType::Common, 30), 0, false, 3, 3},
        {"new damaging skill", NewSkillCardData(damaging, 0, RarityType::Legendary), 0, true, 14145, 42145},
        {"new harmless skill", NewSkillCardData(harmless, 0, RarityType::Rare), 0, false, 2145, 20145},
        {"new empty skill", NewSkillCardData(nullptr, 0, RarityType::Mythic), 0, false, 5145, 50145},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.card);
        // Has to come before the checks: the cards were built earlier without the chance, and the
        // same Epic critical damage card is worth -99999 at 0 but 13142 at 25.
        SetCriticalChance(row.criticalChance);
        EXPECT_EQ(AutoPlayService::IsDamageCore(&row.value), row.core);
        EXPECT_FLOAT_EQ(AutoPlayService::EvaluateCardScore(&row.value, AutoCardPickStrategy::DamageFirst),
                        row.damageFirst);
        EXPECT_FLOAT_EQ(AutoPlayService::EvaluateCardScore(&row.value, AutoCardPickStrategy::RarityFirst),
                        row.rarityFirst);
    }
    // A missing card scores -1: below the 0 of a knock back card, yet above a useless critical
    // damage card.
    EXPECT_FLOAT_EQ(AutoPlayService::EvaluateCardScore(nullptr), -1);
    // Without a strategy argument the stored one counts: the Rare health card would score 2035
    // under DamageFirst.
    AutoPlayService::SetPickStrategy(AutoCardPickStrategy::RarityFirst);
    const RoguelikeCard health = Stat(StatsType::Health, RarityType::Rare, 50);
    EXPECT_FLOAT_EQ(AutoPlayService::EvaluateCardScore(&health), 20035) << "the stored strategy";
}

TEST_F(AutoPlayCardScoringTest, TheCriticalChanceComesFromTheHeroElseTheSave) {
    struct Row {
        float stored;
        float percent;
    };
    // A stored value between 0 and 1 is a fraction, but 1 itself is already a percentage: 0.25
    // becomes 25 while 1 stays 1. The result is held within 0 to 100, so 250 gives 100 and -3
    // gives 0.
    for (const Row& row : {Row{0, 0}, Row{0.25f, 25}, Row{1, 1}, Row{40, 40}, Row{250, 100}, Row{-3, 0}}) {
        SetCriticalChance(row.stored);
        EXPECT_FLOAT_EQ(AutoPlayService::GetCurrentCriticalChance(), row.percent) << row.stored;
    }
    DataManager::PlayerData.reset();
    EXPECT_FLOAT_EQ(AutoPlayService::GetCurrentCriticalChance(), 0);
}

TEST_F(AutoPlayCardScoringTest, CardsAreNamedAndRankedByRarity) {
    const RoguelikeCard stat = Stat(StatsType::RangePunch, RarityType::Epic, 2.5f);
    const RoguelikeCard upgrade = SkillUpgrade(SkillStatType::Damage, RarityType::Rare, 10);
    const RoguelikeCard skill = NewSkillCardData(damaging, 0, RarityType::Mythic);
    EXPECT_EQ(AutoPlayService::GetCardName(&stat), "RangePunch (+2.5)");
    // The expected text is built from the card's own StatLabel, so rewording that label does not
    // break this check; only the skill name and the brackets are fixed here.
    EXPECT_EQ(AutoPlayService::GetCardName(&upgrade),
              "Fireball [" + std::get<SkillUpgradeCardData>(upgrade).StatLabel() + "]");
    EXPECT_EQ(AutoPlayService::GetCardName(&skill), "Skill Mới: Fireball");
    EXPECT_EQ(AutoPlayService::GetCardName(nullptr), "Unknown Card");
    EXPECT_EQ(AutoPlayService::GetCardRarity(&stat), RarityType::Epic);
    EXPECT_EQ(AutoPlayService::GetCardRarity(&upgrade), RarityType::Rare);
    EXPECT_EQ(AutoPlayService::GetCardRarity(&skill), RarityType::Mythic);
    EXPECT_EQ(AutoPlayService::GetCardRarity(nullptr), RarityType::Common);
    const RoguelikeCard critical = Stat(StatsType::CriticalDamage, RarityType::Common, 0);
    EXPECT_TRUE(AutoPlayService::IsCriticalDamageCard(&critical));
    EXPECT_FALSE(AutoPlayService::IsCriticalDamageCard(&stat));
    EXPECT_FALSE(AutoPlayService::IsCriticalDamageCard(&skill));
}

TEST_F(AutoPlayCardScoringTest, TheBestUnpickedCardIsTakenTiesGoingToTheLowerIndex) {
    const RoguelikeCard punch = Stat(StatsType::DamagePunch, RarityType::Common, 10);
    const RoguelikeCard health = Stat(StatsType::Health, RarityType::Common, 10);
    const RoguelikeCard uselessCrit = Stat(StatsType::CriticalDamage, RarityType::Mythic, 10);
    struct Row {
        const char* what;
        std::vector<RoguelikeCard> cards;
        std::set<int> picked;
        int index;
    };
    // These rows count on DamageFirst, where critical damage without a chance falls to -99999.
    // Under RarityFirst even an Epic one kept 29512 in the score table, so the Mythic card could
    // win. When every card is already picked, the answer falls back to index 0.
    const Row rows[] = {
        {"best first", {punch, health}, {}, 0},
        {"best last", {health, uselessCrit, punch}, {}, 2},
        {"tie", {health, health, health}, {}, 0},
        {"tie, first picked", {health, health, health}, {0}, 1},
        {"best picked", {health, punch}, {1}, 0},
        {"useless crit only when nothing else is left", {uselessCrit, health}, {1}, 0},
        {"everything picked", {punch, health}, {0, 1}, 0},
        {"picks beyond the list", {punch}, {0, 5}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::string reason;
        EXPECT_EQ(AutoPlayService::PickBestCardIndex(row.cards, &row.picked, reason), row.index);
        EXPECT_FALSE(reason.empty());
    }
    std::string reason = "stale";
    // An empty offer also answers 0, so the index alone does not prove that there is a card to
    // take. The old reason is wiped instead of being left in place.
    EXPECT_EQ(AutoPlayService::PickBestCardIndex({}, reason), 0);
    EXPECT_EQ(reason, "");
}

TEST_F(AutoPlayCardScoringTest, TheReasonNamesTheCardTheStrategyAndTheNumbers) {
    // The percentage is shown with at most one decimal: 12.34 reads as 12.3% here, and 0 further
    // down as plain 0%.
    SetCriticalChance(12.34f);
    const std::vector<RoguelikeCard> cards{Stat(StatsType::Health, RarityType::Rare, 50),
                                           Stat(StatsType::DamagePunch, RarityType::Common, 10)};
    std::string reason;
    EXPECT_EQ(AutoPlayService::PickBestCardIndex(cards, reason), 1);
    EXPECT_EQ(
        reason,
        "Pick [DamagePunch (+10)] | Chiến lược: Lõi DMG | Phẩm: Common | Lõi DMG: CÓ | Crit Rate: 12.3% | "
        "Điểm: 10201");
    AutoPlayService::SetPickStrategy(AutoCardPickStrategy::RarityFirst);
    SetCriticalChance(0);
    EXPECT_EQ(AutoPlayService::PickBestCardIndex(cards, reason), 0);
    EXPECT_EQ(
        reason,
        "Pick [Health (+50)] | Chiến lược: Phẩm cao nhất | Phẩm: Rare | Lõi DMG: KHÔNG | Crit Rate: 0% | "
        "Điểm: 20035");

    // Choosing a card does not count as a pick. Two choices were made above, yet the total is 2
    // only because of the two records here, and the summary keeps just the latest one.
    AutoPlayService::RecordCardPicked("#1: " + reason);
    AutoPlayService::RecordCardPicked("#2: again");
    EXPECT_EQ(AutoPlayService::TotalAutoPicksCount(), 2);
    EXPECT_EQ(AutoPlayService::LastPickSummary(), "#2: again");
}

}  // namespace
}  // namespace game
