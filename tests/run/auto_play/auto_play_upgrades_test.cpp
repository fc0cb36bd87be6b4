/*
 * Exercises the auto-play purchases of mastery steps and main-menu upgrades against a small hero
 * database built in memory. The fixture writes owned heroes, the selected hero and balances
 * straight into DataManager::PlayerData, then a test calls AutoPlayService and compares the number
 * bought, the levels, the balances and the exact player-facing text. The service's totals and last
 * summary are static and carry over from call to call, so the order of the calls inside a test is
 * part of what is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "config/hero_database.h"
#include "config/hero_mastery_config_so.h"
#include "data/economy/economy_fixture.h"
#include "progression/hero_progression_service.h"
#include "progression/main_menu_upgrade_manager.h"
#include "run/auto_play/auto_play_service.h"

namespace game {
namespace {

// A saved player of a hero database of: 1 (160 mastery steps of 1 diamond), 2 (10 steps of 5 diamonds),
// 3 (no steps) and 7 (a step costing -1 diamonds). Nothing is owned yet.
class AutoPlayUpgradesTest : public testing::EconomyTest {
protected:
    // PlayerData is dereferenced here, so the base fixture has to have created it already. The two
    // emplace calls give it an empty resource set and an empty mastery list, which Give and Own
    // dereference without a check.
    AutoPlayUpgradesTest() {
        ConfigHolder& holder = HolderWithEquipment({});
        holder.HeroDatabase = std::make_shared<HeroDatabaseSO>();
        AddHero(1, 160, 1);
        AddHero(2, 10, 5);
        AddHero(3, 0, 0);
        AddHero(7, 1, -1);
        holder.HeroDatabase->SetHeroes(heroes_);
        holder.HeroDatabase->SetHeroAssets(assets_);
        DataManager::PlayerData->GameResources.emplace();
        DataManager::PlayerData->HeroMasteryDataList.emplace();
    }

    // Builds the two records of a hero under the same id. They only reach the database when the
    // constructor passes both vectors on, so a hero added after that would not be found. With
    // steps of 0 the MasteryConfig stays null, which is how hero 3 comes to have nothing to buy.
    void AddHero(int heroId, int steps, int cost) {
        auto assets = std::make_shared<HeroAssetConfig>(
            HeroAssetConfig{.HeroID = heroId, .HeroPrefab = "Hero_" + std::to_string(heroId)});
        if (steps > 0) {
            assets->MasteryConfig = std::make_shared<HeroMasteryConfigSO>();
            // A step is stored under the level it leads to, and an owned hero starts at level 1,
            // so the first is 2. Hero 1 with 160 steps gets levels 2 to 161.
            for (int level = 2; level < steps + 2; ++level)
                assets->MasteryConfig->MasteryLevels.push_back(std::make_shared<HeroMasteryLevelConfig>(
                    HeroMasteryLevelConfig{.MasterLevel = level, .DiamondCost = cost}));
        }
        heroes_.push_back(std::make_shared<HeroData>(HeroData{.HeroID = heroId}));
        assets_.push_back(std::move(assets));
    }

    // Appends without looking for a duplicate. The order of the calls is the order of the list,
    // which decides which hero counts as the first owned.
    static void Own(int heroId) {
        DataManager::PlayerData->HeroMasteryDataList->push_back(
            HeroMasteryData{.HeroID = heroId, .LevelMastery = 1});
    }
    static int Level(int heroId) { return HeroProgressionService::GetMasteryLevel(heroId); }
    // The amount is a change, not a new balance, and may be negative. To reach a fixed balance,
    // callers pass the target minus the current Balance.
    static void Give(ResourceTypes type, int amount) {
        DataManager::PlayerData->GameResources->ChangeResource(type, amount);
    }
    static int Balance(ResourceTypes type) { return DataManager::GetResourceAmount(type); }

    std::vector<std::shared_ptr<HeroData>> heroes_;
    std::vector<std::shared_ptr<HeroAssetConfig>> assets_;
};

// The rows are successive calls on the same player, so they cannot be reordered. From level 1 with
// 150 diamonds at 1 each, the first call stops at its cap of 100 and reaches level 101, the second
// spends the remaining 50 and reaches 151, and the third can pay for nothing. The hero's steps go
// up to level 161, so it is the money that runs out and not the steps.
TEST_F(AutoPlayUpgradesTest, OneCallBuysAtMostAHundredLevelsOfAHero) {
    Own(1);
    DataManager::PlayerData->SelectedHeroId = 1;
    Give(ResourceTypes::Diamond, 150);
    struct Row {
        int bought;
        int level;
        const char* message;
    };
    const Row rows[] = {
        {100, 101, "Đã nâng cấp 100 bậc Hero Mastery (Tốn 100 💎, còn 50 💎)!"},
        {50, 151, "Đã nâng cấp 50 bậc Hero Mastery (Tốn 50 💎, còn 0 💎)!"},
        {0, 151, "Không đủ Kim Cương: Hiện có 0 💎, cần 1 💎 để lên Lv.152."},
    };
    for (const Row& row : rows) {
        std::string message;
        EXPECT_EQ(AutoPlayService::PerformAutoUpgradeMastery(message), row.bought);
        EXPECT_EQ(Level(1), row.level);
        EXPECT_EQ(message, row.message);
    }
    EXPECT_EQ(AutoPlayService::TotalMasteryUpgradesCount(), 150);
    EXPECT_EQ(AutoPlayService::LastMainMenuSummary(), rows[1].message) << "a refusal keeps the summary";
}

// Hero 2 is owned before hero 1, so picking the lowest id instead of the first entry would fail.
// Of 12 diamonds, hero 2 takes two steps at 5 and leaves 2, which buy two steps at 1 for hero 1:
// four steps in all, with both heroes at level 3.
TEST_F(AutoPlayUpgradesTest, WithoutASelectedHeroTheFirstOwnedIsSelectedAndUpgradedFirst) {
    Own(2);
    Own(1);
    DataManager::PlayerData->SelectedHeroId = 0;
    Give(ResourceTypes::Diamond, 12);
    std::string message;
    EXPECT_EQ(AutoPlayService::PerformAutoUpgradeMastery(message), 4);
    // The fallback choice is written back to the player data, not just used for this call.
    EXPECT_EQ(DataManager::PlayerData->SelectedHeroId, 2);
    EXPECT_EQ(Level(2), 3) << "two steps of 5 first";
    EXPECT_EQ(Level(1), 3) << "then the other owned hero";
    EXPECT_EQ(message, "Đã nâng cấp 4 bậc Hero Mastery (Tốn 12 💎, còn 0 💎)!");
}

TEST_F(AutoPlayUpgradesTest, NothingBoughtSaysWhy) {
    struct Row {
        const char* what;
        std::vector<int> owned;
        int selected;
        int diamonds;
        const char* message;
    };
    const Row rows[] = {
        {"no hero", {}, 0, 10, "Chưa chọn Hero hợp lệ."},
        {"no steps", {3}, 3, 10, "Hero ID 3 đã đạt cấp Mastery tối đa (hoặc chưa cấu hình mốc)."},
        {"refused", {7}, 7, 10, "Chưa thể nâng cấp Mastery cho Hero 7 (Cần -1 💎)."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The rows share one player, so heroes of the previous row must go before this row's are
        // added.
        DataManager::PlayerData->HeroMasteryDataList->clear();
        for (int hero : row.owned) Own(hero);
        DataManager::PlayerData->SelectedHeroId = row.selected;
        // Brings the balance to exactly the row's amount, whatever is left from before. The 10
        // diamonds would pay for a cheap step, so lack of money is not what stops these rows.
        Give(ResourceTypes::Diamond, row.diamonds - Balance(ResourceTypes::Diamond));
        std::string message;
        EXPECT_EQ(AutoPlayService::PerformAutoUpgradeMastery(message), 0);
        EXPECT_EQ(message, row.message);
    }
    // None of the refusals above may write a summary, so the starting text still stands.
    EXPECT_EQ(AutoPlayService::LastMainMenuSummary(), AutoPlayService::kNoMainMenuSummary);
    // This has to stay last, because Own, Give and the row setup all dereference PlayerData.
    DataManager::PlayerData.reset();
    std::string message;
    EXPECT_EQ(AutoPlayService::PerformAutoUpgradeMastery(message), 0);
    EXPECT_EQ(message, "Chưa có dữ liệu PlayerData.");
}

// PowerUp whenever it is affordable, else MaxHP, else Income, until a whole scan buys nothing.
TEST_F(AutoPlayUpgradesTest, TheMainMenuUpgradesBuyPowerUpFirstThenMaxHpThenIncome) {
    using Type = MainMenuUpgradeType;
    // The index in this array is also the index in costs below, so both have to keep the same
    // order.
    constexpr Type kOrder[] = {Type::PowerUp, Type::MaxHP, Type::Income};
    struct Row {
        const char* what;
        int maxHpLevel;  // a high level makes MaxHP dear
        std::set<Type> kinds;
    };
    const Row rows[] = {{"MaxHP cheap", 1, {Type::PowerUp, Type::MaxHP}},
                        {"MaxHP dear", 40, {Type::PowerUp, Type::Income}}};
    Own(3);
    DataManager::PlayerData->SelectedHeroId = 3;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        MainMenuUpgradeData& levels = *DataManager::PlayerData->MainMenuUpgradeData;
        // Starts the row from default levels, otherwise the purchases of the first row would raise
        // the costs of the second.
        levels = MainMenuUpgradeData{};
        levels.IsUnlocked = true;
        levels.MaxHpLevel = row.maxHpLevel;
        Give(ResourceTypes::Gold, 5000 - Balance(ResourceTypes::Gold));
        // The total accumulates over calls, so it is zeroed to be comparable with this row's count
        // alone.
        AutoPlayService::SetTotalMainMenuUpgradesCount(0);
        // Each purchase with the gold it had and what the types before it in the order cost.
        struct Purchase {
            Type type;
            int goldBefore;
            std::vector<int> earlierCosts;
        };
        std::vector<Purchase> purchases;
        // Tracks the gold before the next purchase. The success event comes after the payment, so
        // the balance read inside the handler is already the reduced one.
        int gold = 5000;
        std::vector<int> costs(3);
        const auto readCosts = [&costs, &kOrder] {
            for (size_t index = 0; index < costs.size(); ++index)
                MainMenuUpgradeManager::TryGetUpgradeCost(kOrder[index], costs[index]);
        };
        readCosts();
        // The purchase is recorded with the old gold and old costs first, and only then are both
        // refreshed for the next one. Swapping these steps would compare a purchase with prices
        // that did not apply to it.
        MainMenuUpgradeManager::OnUpgradeSucceeded += engine::Delegate<Type>::Closure([&](Type type) {
            // The position gives the number of types that had priority. For MaxHP it is 1, so only
            // the PowerUp cost is kept; for PowerUp it is 0 and the list stays empty.
            const auto position = static_cast<size_t>(std::ranges::find(kOrder, type) - std::begin(kOrder));
            purchases.push_back(
                {type, gold, std::vector<int>(costs.begin(), costs.begin() + static_cast<long>(position))});
            gold = Balance(ResourceTypes::Gold);
            readCosts();
        });
        const int bought = AutoPlayService::PerformAutoUpgradeMainMenu();
        // The handler refers to locals of this loop pass, so it must be removed before they go out
        // of scope.
        MainMenuUpgradeManager::OnUpgradeSucceeded.Clear();

        ASSERT_EQ(bought, static_cast<int>(purchases.size()));
        EXPECT_EQ(AutoPlayService::TotalMainMenuUpgradesCount(), bought);
        EXPECT_EQ(AutoPlayService::LastMainMenuSummary(),
                  "Đã nâng cấp " + std::to_string(bought) + " lần Main Menu (PowerUp/HP/Gold)!");
        std::set<Type> kinds;
        for (const Purchase& purchase : purchases) {
            kinds.insert(purchase.type);
            // A lower-priority type may only be bought when every type ahead of it cost more than
            // the gold then in hand.
            for (int cost : purchase.earlierCosts)
                EXPECT_GT(cost, purchase.goldBefore) << "an earlier type was affordable";
        }
        EXPECT_EQ(kinds, row.kinds);
        // After the last purchase costs holds the current prices, so each must be above what is
        // left. That is why the repeated call below returns 0.
        for (int cost : costs)
            EXPECT_GT(cost, Balance(ResourceTypes::Gold)) << "the last scan bought nothing";
        EXPECT_EQ(AutoPlayService::PerformAutoUpgradeMainMenu(), 0);
    }

    DataManager::PlayerData->MainMenuUpgradeData->IsUnlocked = false;
    DataManager::PlayerData->LevelProgress = 1;
    // Plenty of gold, so a result of 0 can only come from the lock.
    Give(ResourceTypes::Gold, 100000);
    EXPECT_EQ(AutoPlayService::PerformAutoUpgradeMainMenu(), 0) << "locked";
}

}  // namespace
}  // namespace game
