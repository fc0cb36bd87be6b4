/*
 * Checks the upgrade cards and purchases that PlayerStatsUpgradeService offers for max health,
 * income and power-up against worked numbers. A fixture builds the configuration and a save in
 * static DataManager state, and the tests then write levels and gold straight into that save and
 * ask the service for a card or a purchase. Purchases are also observed through the static events
 * of MainMenuUpgradeManager, which the fixture records in order. Because save and events are
 * static, the fixture sets them up and tears them down around each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "config/hero_database.h"
#include "data/data_manager.h"
#include "data/records/player_default_config.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "progression/main_menu_upgrade_manager.h"
#include "progression/player_stats_upgrade_service.h"

namespace game {
namespace {

using Status = PlayerStatsUpgradePurchaseStatus;

// The player default configuration with its defaults (base health 10, damage 4.5); hero 3 configured, owned
// and selected; the feature unlocked; the save on stage 1.
class PlayerStatsUpgradeServiceTest : public ::testing::Test {
protected:
    // The body relies on host_ already being constructed, since it creates a game object at once.
    // The save must be emplaced before the hero list, the selection and Record() are touched,
    // because each of them reaches through DataManager::PlayerData.
    PlayerStatsUpgradeServiceTest() {
        holder_ = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder_->PlayerDefaultConfig = std::make_shared<PlayerDefaultConfigSO>();
        holder_->HeroDatabase = std::make_shared<HeroDatabaseSO>();
        holder_->HeroDatabase->SetHeroes({std::make_shared<HeroData>(HeroData{.HeroID = 3})});
        holder_->HeroDatabase->SetHeroAssets(
            {std::make_shared<HeroAssetConfig>(HeroAssetConfig{.HeroID = 3, .HeroPrefab = "Hero_3"})});
        DataManager::PlayerData.emplace();
        // The mastery list is itself optional, so it is emplaced before the hero entry can be
        // pushed. The upgrade record needs no such step: it is dereferenced right after the save
        // is created.
        DataManager::PlayerData->HeroMasteryDataList.emplace().push_back(HeroMasteryData{3, 1});
        DataManager::PlayerData->SelectedHeroId = 3;
        Record().IsUnlocked = true;
        // Both handlers append to the same vector, so a test can check the order between the two
        // events as well as the fact that they fired.
        MainMenuUpgradeManager::OnUpgradeChanged +=
            engine::Action::Closure([this] { heard_.push_back("changed"); });
        MainMenuUpgradeManager::OnUpgradeSucceeded += engine::Delegate<MainMenuUpgradeType>::Closure(
            [this](MainMenuUpgradeType) { heard_.push_back("succeeded"); });
    }
    // The events outlive the fixture and their closures capture this, so leaving them subscribed
    // would let a later test call into a destroyed object. Clear drops every subscriber, and
    // resetting the save keeps levels and gold from leaking into the next test.
    ~PlayerStatsUpgradeServiceTest() override {
        MainMenuUpgradeManager::OnUpgradeChanged.Clear();
        MainMenuUpgradeManager::OnUpgradeSucceeded.Clear();
        DataManager::PlayerData.reset();
    }

    // Dereferences both the save and its upgrade record, so it must not be called once a test has
    // reset either of them.
    static MainMenuUpgradeData& Record() { return *DataManager::PlayerData->MainMenuUpgradeData; }
    static int Gold() { return DataManager::GetResourceAmount(ResourceTypes::Gold); }
    // Gold is changed by a difference, so an absolute balance is reached by passing target minus
    // current: from 13, SetGold(14) adds 1. A save must exist, and the change is made with both
    // the event and the save options set to No.
    static void SetGold(int gold) { DataManager::ChangeGold(gold - Gold(), ActiveEvent::No, IsSave::No); }
    // Uses EXPECT rather than ASSERT because a fatal assertion can only be used in a function
    // returning void. After a failure the caller still gets the state and carries on with its own
    // checks.
    static PlayerStatsUpgradeItemState State(MainMenuUpgradeType type) {
        PlayerStatsUpgradeItemState state;
        EXPECT_TRUE(PlayerStatsUpgradeService::TryGetItemState(type, state));
        return state;
    }

    // Declared first, so it is constructed before the constructor body runs and destroyed after
    // the other members.
    engine::TestHost host_;
    // Non-owning pointer to the component, kept so that tests can change configuration values in
    // place and see the service pick them up.
    ConfigHolder* holder_ = nullptr;
    std::vector<std::string> heard_;
};

TEST_F(PlayerStatsUpgradeServiceTest, TheMaxHealthCardShowsTheHeroHealthNowAndAfterOneMorePurchase) {
    struct Row {
        int level;
        const char* now;
        const char* next;
        int rankProgress, cost;
    };
    // With base health 10, each ordinary purchase adds 2.5, so level 10 shows 10 + 9 * 2.5 = 32.5.
    // The tenth purchase is the breakthrough, jumping to 50, after which the step is 12.5.
    // Progress is (level - 1) % 10, so a full 9 of 9 means the breakthrough comes next. Prices fit
    // 10 * 1.2^(level - 1), rounded: 51.6 at level 10 gives 52.
    for (const Row& row : {Row{1, "10", "12.5", 0, 10}, Row{2, "12.5", "15", 1, 12},
                           Row{10, "32.5", "50", 9, 52}, Row{11, "50", "62.5", 0, 62}}) {
        SCOPED_TRACE(row.level);
        Record().MaxHpLevel = row.level;
        const PlayerStatsUpgradeItemState state = State(MainMenuUpgradeType::MaxHP);
        EXPECT_EQ(state.Level, row.level);
        EXPECT_EQ(state.RankProgress, row.rankProgress);
        EXPECT_EQ(state.PurchasesPerRank, 9);
        EXPECT_EQ(state.NameKey, "ui_mm_upgrade_max_hp");
        EXPECT_EQ(state.Icon, PlayerStatsUpgradeIcon::MaxHp);
        EXPECT_EQ(state.CurrentValueText, row.now);
        EXPECT_EQ(state.NextValueText, row.next);
        EXPECT_EQ(state.Cost, row.cost);
    }
    // Separates the milestone from the base health: the step is a quarter of the milestone, 250,
    // giving 1750. A quarter of the base health would give 1875 instead. The values also reach the
    // shortened "k" form.
    holder_->PlayerDefaultConfig->Health = 1500;
    holder_->PlayerDefaultConfig->MainMenuUpgradeHpMilestone = 1000;
    Record().MaxHpLevel = 1;
    EXPECT_EQ(State(MainMenuUpgradeType::MaxHP).CurrentValueText, "1.5k");
    EXPECT_EQ(State(MainMenuUpgradeType::MaxHP).NextValueText, "1.75k");
}

TEST_F(PlayerStatsUpgradeServiceTest, TheIncomeCardShowsTheMultipliers) {
    struct Row {
        int level;
        const char* now;
        const char* next;
        int rankProgress, cost;
    };
    // The first rank adds 0.05 per purchase, so level 10 shows 1 + 9 * 0.05 = 1.45 before the
    // breakthrough to 2, where the step doubles to 0.1. Prices grow as for health but start from
    // 20.
    for (const Row& row :
         {Row{1, "x1", "x1.05", 0, 20}, Row{10, "x1.45", "x2", 9, 103}, Row{11, "x2", "x2.1", 0, 124}}) {
        SCOPED_TRACE(row.level);
        Record().IncomeLevel = row.level;
        const PlayerStatsUpgradeItemState state = State(MainMenuUpgradeType::Income);
        EXPECT_EQ(state.NameKey, "ui_mm_upgrade_income");
        EXPECT_EQ(state.Icon, PlayerStatsUpgradeIcon::Income);
        EXPECT_EQ(state.CurrentValueText, row.now);
        EXPECT_EQ(state.NextValueText, row.next);
        EXPECT_EQ(state.RankProgress, row.rankProgress);
        EXPECT_EQ(state.PurchasesPerRank, 9);
        EXPECT_EQ(state.Cost, row.cost);
    }
}

TEST_F(PlayerStatsUpgradeServiceTest, ThePowerUpCardSwitchesBetweenTargetCountsAndDamage) {
    struct Row {
        int level;
        const char* nameKey;
        PlayerStatsUpgradeIcon icon;
        const char* now;
        const char* next;
        int rankProgress, purchasesPerRank, cost;
    };
    // Ranks here have uneven lengths: level 1, then 2 to 5, 6 to 10 and 11 to 16. The closing
    // purchase counts towards the rank, so the last level shows 3 of 4 or 5 of 6, unlike the 9 of
    // 9 on the other cards. Levels 1, 5 and 10 buy a target and leave damage alone; the others add
    // 0.45, a tenth of 4.5. Level 16 closes its rank with damage instead, adding 2.25 at once.
    const Row rows[] = {
        {1, "ui_mm_upgrade_target", PlayerStatsUpgradeIcon::AttackTarget, "1", "2", 0, 1, 400},
        {2, "stat_dmg", PlayerStatsUpgradeIcon::PowerUp, "4.5", "4.95", 0, 4, 1000},
        {5, "ui_mm_upgrade_target", PlayerStatsUpgradeIcon::AttackTarget, "2", "3", 3, 4, 20000},
        {10, "ui_mm_upgrade_target", PlayerStatsUpgradeIcon::AttackTarget, "3", "4", 4, 5, 80000},
        {11, "stat_dmg", PlayerStatsUpgradeIcon::PowerUp, "7.65", "8.1", 0, 6, 13000},
        {16, "stat_dmg", PlayerStatsUpgradeIcon::PowerUp, "9.9", "12.15", 5, 6, 160000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        Record().PowerUpLevel = row.level;
        const PlayerStatsUpgradeItemState state = State(MainMenuUpgradeType::PowerUp);
        EXPECT_EQ(state.Level, row.level);
        EXPECT_EQ(state.NameKey, row.nameKey);
        EXPECT_EQ(state.Icon, row.icon);
        EXPECT_EQ(state.CurrentValueText, row.now);
        EXPECT_EQ(state.NextValueText, row.next);
        EXPECT_EQ(state.RankProgress, row.rankProgress);
        EXPECT_EQ(state.PurchasesPerRank, row.purchasesPerRank);
        EXPECT_EQ(state.Cost, row.cost);
    }
}

TEST_F(PlayerStatsUpgradeServiceTest, CanAffordComparesTheBalanceWithThePrice) {
    // Health costs 10 and income 20 on a fresh record, so 9 and 10 straddle the health price, and
    // equality is enough to afford it.
    SetGold(9);
    EXPECT_FALSE(State(MainMenuUpgradeType::MaxHP).CanAfford);
    SetGold(10);
    EXPECT_TRUE(State(MainMenuUpgradeType::MaxHP).CanAfford);
    EXPECT_FALSE(State(MainMenuUpgradeType::Income).CanAfford);
}

TEST_F(PlayerStatsUpgradeServiceTest, WithoutASaveRecordOrForAnUnknownTypeThereIsNoCard) {
    PlayerStatsUpgradeItemState state;
    // The output is dirtied first to show that a refused call resets it to defaults instead of
    // leaving old values behind.
    state.Level = 5;
    EXPECT_FALSE(PlayerStatsUpgradeService::TryGetItemState(static_cast<MainMenuUpgradeType>(3), state));
    EXPECT_EQ(state, PlayerStatsUpgradeItemState{});
    DataManager::PlayerData->MainMenuUpgradeData.reset();
    state.Cost = 7;
    EXPECT_FALSE(PlayerStatsUpgradeService::TryGetItemState(MainMenuUpgradeType::MaxHP, state));
    EXPECT_EQ(state, PlayerStatsUpgradeItemState{});
    DataManager::PlayerData.reset();
    EXPECT_FALSE(PlayerStatsUpgradeService::TryGetItemState(MainMenuUpgradeType::Income, state));
}

TEST_F(PlayerStatsUpgradeServiceTest, EachPurchaseStatus) {
    // Unavailable: an unknown type, no record, no save.
    EXPECT_EQ(PlayerStatsUpgradeService::TryPurchase(static_cast<MainMenuUpgradeType>(5)),
              (PlayerStatsUpgradePurchaseResult{Status::Unavailable, false}));

    // InsufficientGold with one gold too few: nothing changes.
    Record().MaxHpLevel = 3;  // price 14
    SetGold(13);
    EXPECT_EQ(PlayerStatsUpgradeService::TryPurchase(MainMenuUpgradeType::MaxHP),
              (PlayerStatsUpgradePurchaseResult{Status::InsufficientGold, false}));
    EXPECT_EQ(Gold(), 13);
    EXPECT_EQ(Record().MaxHpLevel, 3);
    EXPECT_TRUE(heard_.empty());

    // Success with exactly the price: the gold is taken, the level rises, the events come in order.
    SetGold(14);
    EXPECT_EQ(PlayerStatsUpgradeService::TryPurchase(MainMenuUpgradeType::MaxHP),
              (PlayerStatsUpgradePurchaseResult{Status::Success, false}));
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Record().MaxHpLevel, 4);
    EXPECT_EQ(heard_, (std::vector<std::string>{"changed", "succeeded"}));

    // Failed: the card's price check passes but the feature is still locked.
    heard_.clear();
    Record().IsUnlocked = false;
    // 1000 covers the income price at level 1 (20) and at level 10 (103), so neither refusal below
    // can come from a lack of gold.
    SetGold(1000);
    EXPECT_EQ(PlayerStatsUpgradeService::TryPurchase(MainMenuUpgradeType::Income),
              (PlayerStatsUpgradePurchaseResult{Status::Failed, false}));
    Record().IncomeLevel = 10;  // a breakthrough refused is no breakthrough
    EXPECT_EQ(PlayerStatsUpgradeService::TryPurchase(MainMenuUpgradeType::Income),
              (PlayerStatsUpgradePurchaseResult{Status::Failed, false}));
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(Record().IncomeLevel, 10);
    EXPECT_TRUE(heard_.empty());

    // The record goes first and the whole save second, so each absence is checked separately.
    // Record() and Gold() can no longer be used from here on.
    DataManager::PlayerData->MainMenuUpgradeData.reset();
    EXPECT_EQ(PlayerStatsUpgradeService::TryPurchase(MainMenuUpgradeType::MaxHP).Status, Status::Unavailable);
    DataManager::PlayerData.reset();
    EXPECT_EQ(PlayerStatsUpgradeService::TryPurchase(MainMenuUpgradeType::MaxHP).Status, Status::Unavailable);
}

TEST_F(PlayerStatsUpgradeServiceTest, BreakthroughPurchasesAreFlagged) {
    struct Row {
        MainMenuUpgradeType type;
        // A pointer to member lets one table drive three different level fields.
        int32_t MainMenuUpgradeData::*level;
        int from;
        bool breakthrough;
    };
    const Row rows[] = {
        {MainMenuUpgradeType::MaxHP, &MainMenuUpgradeData::MaxHpLevel, 9, false},
        {MainMenuUpgradeType::MaxHP, &MainMenuUpgradeData::MaxHpLevel, 10, true},
        {MainMenuUpgradeType::Income, &MainMenuUpgradeData::IncomeLevel, 20, true},
        {MainMenuUpgradeType::PowerUp, &MainMenuUpgradeData::PowerUpLevel, 1, true},
        {MainMenuUpgradeType::PowerUp, &MainMenuUpgradeData::PowerUpLevel, 4, false},
        {MainMenuUpgradeType::PowerUp, &MainMenuUpgradeData::PowerUpLevel, 5, true},
        {MainMenuUpgradeType::PowerUp, &MainMenuUpgradeData::PowerUpLevel, 11, false},
        {MainMenuUpgradeType::PowerUp, &MainMenuUpgradeData::PowerUpLevel, 16, true},
    };
    // Health and income break through at multiples of 10, power-up at the last level of each rank:
    // 1, 5 and 16 here. The flag is queried before buying because the purchase raises the level it
    // depends on. Gold is set to exactly the price, so a remaining balance of 0 proves that this
    // price was charged.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.from);
        Record().*row.level = row.from;
        EXPECT_EQ(PlayerStatsUpgradeService::IsBreakthroughPurchase(row.type, Record()), row.breakthrough);
        int cost = 0;
        ASSERT_TRUE(MainMenuUpgradeManager::TryGetUpgradeCost(row.type, cost));
        SetGold(cost);
        EXPECT_EQ(PlayerStatsUpgradeService::TryPurchase(row.type),
                  (PlayerStatsUpgradePurchaseResult{Status::Success, row.breakthrough}));
        EXPECT_EQ(Record().*row.level, row.from + 1);
        EXPECT_EQ(Gold(), 0);
    }
    EXPECT_FALSE(
        PlayerStatsUpgradeService::IsBreakthroughPurchase(static_cast<MainMenuUpgradeType>(4), Record()));
}

TEST_F(PlayerStatsUpgradeServiceTest, PreviewStatsDamageAndFormatting) {
    Record().MaxHpLevel = 2;
    EXPECT_FLOAT_EQ(PlayerStatsUpgradeService::GetSelectedHeroPreviewStats().Health, 12.5f);
    EXPECT_FLOAT_EQ(PlayerStatsUpgradeService::GetPermanentBaseDamage(), 4.5f);
    // The new damage shows up in the very next call, so the service does not hold on to the
    // earlier 4.5.
    holder_->PlayerDefaultConfig->DamagePunch = 25;
    EXPECT_FLOAT_EQ(PlayerStatsUpgradeService::GetPermanentBaseDamage(), 25);
    // Values below a thousand carry no suffix, and trailing zeros are dropped: 2500000 becomes
    // "2.5M".
    EXPECT_EQ(PlayerStatsUpgradeService::FormatValue(999), "999");
    EXPECT_EQ(PlayerStatsUpgradeService::FormatValue(1250), "1.25k");
    EXPECT_EQ(PlayerStatsUpgradeService::FormatValue(2500000), "2.5M");
    DataManager::PlayerData.reset();
    EXPECT_FLOAT_EQ(PlayerStatsUpgradeService::GetPermanentBaseDamage(), 25) << "hero 0 without a save";
}

TEST_F(PlayerStatsUpgradeServiceTest, CardsOfHugeLevelsShowSaturatedPricesNobodyAffords) {
    SetGold(INT32_MAX);
    for (MainMenuUpgradeType type :
         {MainMenuUpgradeType::MaxHP, MainMenuUpgradeType::Income, MainMenuUpgradeType::PowerUp}) {
        SCOPED_TRACE(static_cast<int>(type));
        // At INT32_MAX the level after the current one does not fit in 32 bits, yet both value
        // texts must still be produced. Only their presence is checked, not their content.
        for (int level : {200, INT32_MAX}) {
            SCOPED_TRACE(level);
            Record().MaxHpLevel = level;
            Record().IncomeLevel = level;
            Record().PowerUpLevel = level;
            const PlayerStatsUpgradeItemState state = State(type);
            EXPECT_EQ(state.Level, level);
            EXPECT_FALSE(state.CurrentValueText.empty());
            EXPECT_FALSE(state.NextValueText.empty());
            // Power-up at level 200 is left out of the price checks. In the other cases balance
            // and price are both INT32_MAX, so a plain balance >= price would pass; a saturated
            // price has to count as unaffordable even when the gold equals it, both on the card
            // and in the purchase.
            if (type != MainMenuUpgradeType::PowerUp || level == INT32_MAX) {
                EXPECT_EQ(state.Cost, INT32_MAX);
                EXPECT_FALSE(state.CanAfford);
                EXPECT_EQ(PlayerStatsUpgradeService::TryPurchase(type).Status, Status::InsufficientGold);
                EXPECT_EQ(Gold(), INT32_MAX);
            }
        }
    }
    // No refused purchase in the loops may have raised an event.
    EXPECT_TRUE(heard_.empty());
}

}  // namespace
}  // namespace game
