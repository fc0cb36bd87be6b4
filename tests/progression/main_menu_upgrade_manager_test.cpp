// The main-menu upgrades.
// Sections: the formulas (configuration defaults, values, prices, price points, ranks and breakthroughs,
// saturation of corrupt levels), then the purchase, the unlock and the resets.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/config_holder.h"
#include "config/content_object.h"
#include "config/hero_database.h"
#include "data/data_manager.h"
#include "data/records/player_default_config.h"
#include "engine/scene/game_object.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_analytics.h"
#include "engine/test_host.h"
#include "progression/main_menu_upgrade_manager.h"
#include "support/analytics_ready.h"

namespace game {
namespace {

using Manager = MainMenuUpgradeManager;

// The configuration's default power-up price points.
const std::vector<int> kDefaultPricePoints = {1000,   5000,   20000,  40000,  80000,  120000, 160000,
                                              200000, 240000, 280000, 320000, 360000, 400000, 440000,
                                              480000, 560000, 600000, 640000, 680000};

// A configuration holder without a player default configuration (the formulas' fall-backs) and a fresh
// save; Configure() adds the configuration with its defaults.
class MainMenuUpgradeFormulaTest : public ::testing::Test {
protected:
    MainMenuUpgradeFormulaTest() {
        // No PlayerDefaultConfig is assigned here, so a test that never calls Configure() sees the
        // fall-back numbers.
        holder_ = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        DataManager::PlayerData.emplace();
    }
    ~MainMenuUpgradeFormulaTest() override { DataManager::PlayerData.reset(); }

    // Each call installs a new object with default values, so settings made through an earlier
    // call are lost and a reference kept from it must not be used again. Later changes go through
    // holder_->PlayerDefaultConfig instead.
    PlayerDefaultConfigSO& Configure() {
        holder_->PlayerDefaultConfig = std::make_shared<PlayerDefaultConfigSO>();
        return *holder_->PlayerDefaultConfig;
    }

    engine::TestHost host_;
    ConfigHolder* holder_ = nullptr;
};

TEST_F(MainMenuUpgradeFormulaTest, TheConfigurationHasItsDefaultsAndTheContentFileSetsThem) {
    // The defaults of the type are checked first, then the same cost fields as loaded from the
    // content file. Health and DamagePunch are checked for the type only, so the content may set
    // them freely.
    const PlayerDefaultConfigSO defaults;
    EXPECT_EQ(defaults.Health, 10);
    EXPECT_EQ(defaults.MainMenuUpgradeHpMilestone, 10);
    EXPECT_EQ(defaults.MainMenuUpgradeIncomeBaseCost, 20);
    EXPECT_EQ(defaults.MainMenuPowerUpInitialBreakthroughCost, 800);
    EXPECT_EQ(defaults.MainMenuPowerUpStage1InitialBreakthroughCost, 400);
    EXPECT_EQ(defaults.PowerUpPriceMilestones, kDefaultPricePoints);
    EXPECT_EQ(defaults.DamagePunch, 4.5f);

    const std::shared_ptr<PlayerDefaultConfigSO> content =
        LoadContentObject<PlayerDefaultConfigSO>(OSTIV_CONTENT_DIR, "PlayerDefaultConfigSO");
    ASSERT_TRUE(content);
    EXPECT_EQ(content->MainMenuUpgradeHpMilestone, 10);
    EXPECT_EQ(content->MainMenuUpgradeIncomeBaseCost, 20);
    EXPECT_EQ(content->MainMenuPowerUpInitialBreakthroughCost, 800);
    EXPECT_EQ(content->MainMenuPowerUpStage1InitialBreakthroughCost, 400);
    EXPECT_EQ(content->PowerUpPriceMilestones, kDefaultPricePoints);
}

// The value is 10 x 5^rank x (1 + 0.25 x step), where rank and step are the quotient and remainder
// of (level - 1) / 10. Level 12 has rank 1 and step 1: 10 x 5 x 1.25 = 62.5. Levels below 1 count
// as level 1.
TEST_F(MainMenuUpgradeFormulaTest, MaxHealthValuesFollowTheClosedForm) {
    struct Row {
        int level;
        float value;
    };
    for (const Row& row : {Row{-5, 10}, Row{0, 10}, Row{1, 10}, Row{2, 12.5f}, Row{3, 15}, Row{4, 17.5f},
                           Row{5, 20}, Row{6, 22.5f}, Row{7, 25}, Row{8, 27.5f}, Row{9, 30}, Row{10, 32.5f},
                           Row{11, 50}, Row{12, 62.5f}, Row{20, 162.5f}, Row{21, 250}, Row{31, 1250}}) {
        SCOPED_TRACE(row.level);
        EXPECT_EQ(Manager::GetMaxHpValue(row.level), row.value);
        // The bonus is the value less the milestone of 10, so level 1 adds nothing.
        EXPECT_EQ(Manager::GetMaxHpUpgradeBonus(row.level), row.value - 10);
        EXPECT_EQ(Manager::GetTotalMaxHp(row.level), row.value);  // base health 10 without configuration
    }
    for (int level = 1; level <= 80; ++level) {
        SCOPED_TRACE(level);
        const int steps = level - 1;
        // The integer division is intended: it yields the full ranks passed, while the remainder
        // gives the step inside the rank.
        const double closed = 10.0 * std::pow(5.0, steps / 10) * (1.0 + 0.25 * (steps % 10));
        EXPECT_FLOAT_EQ(Manager::GetMaxHpValue(level), static_cast<float>(closed));
    }

    // The milestone replaces the 10 in the formula, and the configured health is only added in the
    // total. With milestone 4, level 11 is 4 x 5 = 20 and level 2 adds 4 x 0.25 = 1, giving 200 +
    // 1 = 201.
    Configure().MainMenuUpgradeHpMilestone = 4;
    holder_->PlayerDefaultConfig->Health = 200;
    EXPECT_EQ(Manager::GetMaxHpValue(11), 20);
    EXPECT_EQ(Manager::GetMaxHpUpgradeBonus(2), 1);
    EXPECT_EQ(Manager::GetTotalMaxHp(2), 201);
    holder_->PlayerDefaultConfig->MainMenuUpgradeHpMilestone = 0;
    EXPECT_FLOAT_EQ(Manager::GetMaxHpMilestone(), 0.01f) << "the step unit is at least 0.01";
    // NaN compares false with every number, so a plain lower bound cannot be relied on to catch
    // it; the default of 10 is expected instead.
    holder_->PlayerDefaultConfig->MainMenuUpgradeHpMilestone = NAN;
    EXPECT_EQ(Manager::GetMaxHpMilestone(), 10);
}

// The multiplier is 2^rank x (1 + 0.05 x step), with rank and step taken from level - 1 as for
// health. Level 20 has rank 1 and step 9: 2 x 1.45 = 2.9. Level 0 is not raised to level 1 here:
// its step is -1, which gives 0.95.
TEST_F(MainMenuUpgradeFormulaTest, IncomeMultipliersDoubleEveryTenLevels) {
    struct Row {
        int level;
        float multiplier;
    };
    for (const Row& row : {Row{1, 1.0f}, Row{2, 1.05f}, Row{5, 1.2f}, Row{10, 1.45f}, Row{11, 2.0f},
                           Row{12, 2.1f}, Row{20, 2.9f}, Row{21, 4.0f}, Row{31, 8.0f}, Row{0, 0.95f}}) {
        SCOPED_TRACE(row.level);
        EXPECT_FLOAT_EQ(Manager::GetIncomeMultiplier(row.level), row.multiplier);
    }
}

TEST_F(MainMenuUpgradeFormulaTest, ThePowerUpGivesTargetsInTheFirstRanksThenDamage) {
    const float multipliers[] = {1.0f, 1.0f, 1.1f, 1.2f, 1.3f, 1.3f, 1.4f, 1.5f, 1.6f,
                                 1.7f, 1.7f, 1.8f, 1.9f, 2.0f, 2.1f, 2.2f, 2.7f};
    const int targets[] = {1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4};
    // Buying at levels 1, 5 and 10 brings a target instead of damage; buying at 16 and 22 brings
    // 0.5 damage instead of the usual 0.1. These are the same levels that
    // IsPowerUpBreakthroughPurchase() reports as breakthroughs.
    for (int level = 1; level <= 17; ++level) {
        SCOPED_TRACE(level);
        const Manager::PowerUpStats stats = Manager::GetPowerUpStats(level);
        EXPECT_NEAR(stats.damageMultiplier, multipliers[level - 1], 1e-5f);
        EXPECT_EQ(stats.attackTargets, targets[level - 1]);
    }
    EXPECT_NEAR(Manager::GetPowerUpStats(22).damageMultiplier, 3.2f, 1e-5f);
    EXPECT_NEAR(Manager::GetPowerUpStats(23).damageMultiplier, 3.7f, 1e-5f);
    EXPECT_EQ(Manager::GetPowerUpStats(0).attackTargets, 1);
    EXPECT_EQ(Manager::GetPowerUpStats(0).damageMultiplier, 1.0f);
}

TEST_F(MainMenuUpgradeFormulaTest, BaseHealthAndDamageComeFromTheConfiguration) {
    // Without a configuration health falls back to 10 but damage to 0, so the two fall-backs
    // differ in kind.
    EXPECT_EQ(Manager::GetDefaultBaseHealth(), 10);
    EXPECT_EQ(Manager::GetPowerUpBaseDamage(), 0);
    Configure().DamagePunch = 25;
    holder_->PlayerDefaultConfig->Health = 200;
    EXPECT_EQ(Manager::GetDefaultBaseHealth(), 200);
    EXPECT_EQ(Manager::GetPowerUpBaseDamage(), 25);
}

// The price is the base times 1.2^(level - 1), rounded to a whole number. Max health at level 5 is
// 10 x 2.0736 = 20.736, so 21; income at level 5 is 20 x 2.0736 = 41.472, so 41.
TEST_F(MainMenuUpgradeFormulaTest, MaxHealthAndIncomePricesGrowByAFifthRoundedHalfToEven) {
    const int maxHp[] = {10, 12, 14, 17, 21, 25, 30, 36, 43, 52, 62, 74};
    const int income[] = {20, 24, 29, 35, 41, 50};
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(Manager::GetMaxHpUpgradeCost(level), maxHp[level - 1]);
        // The income table holds six entries only, so the index must stop there.
        if (level <= 6) {
            EXPECT_EQ(Manager::GetIncomeUpgradeCost(level), income[level - 1]);
        }
    }
    // Level 61: the single-precision product 1.2^60 x 10 is 563476.5 exactly; the half goes to the even.
    EXPECT_EQ(Manager::GetMaxHpUpgradeCost(61), 563476);

    // The max-health price starts from the configured health, not from the milestone: 200, then
    // 200 x 1.2 = 240.
    Configure().Health = 200;
    holder_->PlayerDefaultConfig->MainMenuUpgradeIncomeBaseCost = 0;  // raised to 1
    EXPECT_EQ(Manager::GetMaxHpUpgradeCost(1), 200);
    EXPECT_EQ(Manager::GetMaxHpUpgradeCost(2), 240);
    EXPECT_EQ(Manager::GetIncomeUpgradeCost(1), 1);
    EXPECT_EQ(Manager::GetIncomeUpgradeCost(5), 2);  // 2.0736
}

// After level 1 each rank spends two price points on its normal purchases and the next point on
// its breakthrough. Rank 2 splits 1000 + 5000 in the ratio 1:2:3 into 1000, 2000 and 3000, and
// level 5 costs 20000. Rank 4 splits 80000 + 120000 into fifteenths rounded to thousands: 13000,
// 27000, 40000, 53000, and the remaining 67000.
TEST_F(MainMenuUpgradeFormulaTest, PowerUpPricesFollowTheDefaultPricePoints) {
    Configure();
    // Any stage past the first gives level 1 the higher initial price of 800.
    DataManager::PlayerData->LevelDisplay = 2;
    const int prices[] = {800,   1000,  2000,  3000,  20000,  6000,  12000, 18000, 24000, 80000,  13000,
                          27000, 40000, 53000, 67000, 160000, 24000, 48000, 72000, 96000, 120000, 240000};
    for (int level = 1; level <= 22; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(Manager::GetPowerUpUpgradeCost(level), prices[level - 1]);
    }
    DataManager::PlayerData->LevelDisplay = 1;
    EXPECT_EQ(Manager::GetPowerUpUpgradeCost(1), 400) << "the first stage's initial breakthrough";
    // The stage matters for level 1 only; level 2 costs the same as above.
    EXPECT_EQ(Manager::GetPowerUpUpgradeCost(2), 1000);
    DataManager::PlayerData.reset();
    EXPECT_EQ(Manager::GetPowerUpUpgradeCost(1), 800) << "without a save the later stages' price";
}

TEST_F(MainMenuUpgradeFormulaTest, WithoutConfigurationTheInitialPricesAre400And800AndEveryPointIs1000) {
    // A fresh save is on the first stage, hence the lower price.
    EXPECT_EQ(Manager::GetPowerUpUpgradeCost(1), 400);
    DataManager::PlayerData->LevelDisplay = 3;
    EXPECT_EQ(Manager::GetPowerUpUpgradeCost(1), 800);
    // Level 0 is priced as level 1.
    EXPECT_EQ(Manager::GetPowerUpUpgradeCost(0), 800);
    // Rank 2 shares 1000 + 1000 in thirds of sixths: 333 rounds to 0, 667 to 1000, the rest is 1000.
    EXPECT_EQ(Manager::GetPowerUpUpgradeCost(2), 0);
    EXPECT_EQ(Manager::GetPowerUpUpgradeCost(3), 1000);
    EXPECT_EQ(Manager::GetPowerUpUpgradeCost(4), 1000);
    EXPECT_EQ(Manager::GetPowerUpUpgradeCost(5), 1000);
    // Level 16 is a breakthrough; a missing list stays at 1000 however far the level goes and does
    // not rise.
    EXPECT_EQ(Manager::GetPowerUpUpgradeCost(16), 1000);

    Configure().MainMenuPowerUpInitialBreakthroughCost = -3;
    EXPECT_EQ(Manager::GetPowerUpUpgradeCost(1), 1) << "a configured price below 1 is raised to 1";
}

// Price point i of a list, continued linearly past its end.
int64_t ExpectedPricePoint(const std::vector<int>& points, int64_t i) {
    // An empty list is flat, unlike a list of one entry, which rises by 1 per point.
    if (points.empty()) return 1000;
    const auto count = static_cast<int64_t>(points.size());
    // Entries below 1 count as 1, so no point is free or negative.
    if (i < count) return std::max(points[static_cast<size_t>(i)], 1);
    const int64_t last = std::max(points.back(), 1);
    // With a single entry there is no earlier point; using the last one makes the difference 0,
    // which the next line raises to 1.
    const int64_t previous = count > 1 ? std::max(points[points.size() - 2], 1) : last;
    // The last difference is repeated for each point past the end. The default list has 19 entries
    // and ends in 640000, 680000, so point 19 is 720000. A falling end such as 123457, 3 has a
    // negative difference and rises by 1 instead: point 5 of that list is 4.
    return last + std::max<int64_t>(last - previous, 1) * (i - count + 1);
}

TEST_F(MainMenuUpgradeFormulaTest,
       EachPowerUpRanksNormalPurchasesTotalItsBudgetAndItsBreakthroughTheNextPoint) {
    struct List {
        const char* name;
        std::vector<int> points;
    };
    // The odd list mixes unrounded, falling and tiny values, the cases where rounding to thousands
    // could lose or add gold.
    for (const List& list : {List{"default", kDefaultPricePoints}, List{"odd", {1001, 4999, 7, 123457, 3}},
                             List{"one entry", {7000}}, List{"empty", {}}}) {
        SCOPED_TRACE(list.name);
        Configure().PowerUpPriceMilestones = list.points;
        // Level 1 is left out: it is a breakthrough by itself with its own price. The level then
        // runs on through all ranks without a reset.
        int level = 2;
        for (int rank = 2; rank <= 14; ++rank) {
            SCOPED_TRACE(rank);
            // Normal purchases before the breakthrough: 3 in rank 2, 4 in rank 3 and 5 from rank 4
            // on.
            const int normal = rank == 2 ? 3 : rank == 3 ? 4 : 5;
            int64_t total = 0;
            for (int i = 0; i < normal; ++i, ++level) {
                EXPECT_FALSE(Manager::IsPowerUpBreakthroughPurchase(level)) << level;
                total += Manager::GetPowerUpUpgradeCost(level);
            }
            // The last normal purchase takes whatever rounding left over, so the sum is exact. In
            // the odd list rank 3 has 7 + 123457 = 123464, split into 12000, 25000, 37000 and
            // 49464.
            EXPECT_EQ(total, ExpectedPricePoint(list.points, 2 * rank - 4) +
                                 ExpectedPricePoint(list.points, 2 * rank - 3));
            EXPECT_TRUE(Manager::IsPowerUpBreakthroughPurchase(level)) << level;
            // A breakthrough costs its point exactly, with no rounding to thousands. The same
            // point is also the first half of the next rank's budget.
            EXPECT_EQ(Manager::GetPowerUpUpgradeCost(level), ExpectedPricePoint(list.points, 2 * rank - 2));
            ++level;
        }
    }
}

TEST_F(MainMenuUpgradeFormulaTest, APricePointListOfOneEntryRisesByOneAndAnEmptyListIsAll1000) {
    Configure().PowerUpPriceMilestones = {7000};
    DataManager::PlayerData->LevelDisplay = 2;
    struct Row {
        int level;
        int price;
    };
    // Rank 2's budget 7000 + 7001 = 14001: 2333.5 rounds to 2000, 4667 to 5000, the rest is 7001.
    for (const Row& row : {Row{2, 2000}, Row{3, 5000}, Row{4, 7001}, Row{5, 7002}, Row{10, 7004},
                           Row{16, 7006}, Row{22, 7008}}) {
        SCOPED_TRACE(row.level);
        EXPECT_EQ(Manager::GetPowerUpUpgradeCost(row.level), row.price);
    }
    // The points become 1, 2, 3, so the breakthrough at level 5, which uses the third point, costs
    // 3.
    holder_->PlayerDefaultConfig->PowerUpPriceMilestones = {0};  // raised to 1
    EXPECT_EQ(Manager::GetPowerUpUpgradeCost(5), 3);
    // A configured but empty list behaves like no configuration: 2000 / 6 = 333 rounds to 0 at
    // level 2.
    holder_->PlayerDefaultConfig->PowerUpPriceMilestones.clear();
    for (const Row& row :
         {Row{2, 0}, Row{3, 1000}, Row{4, 1000}, Row{5, 1000}, Row{10, 1000}, Row{200, 1000}}) {
        SCOPED_TRACE(row.level);
        EXPECT_EQ(Manager::GetPowerUpUpgradeCost(row.level), row.price);
    }
}

TEST_F(MainMenuUpgradeFormulaTest, RanksAndBreakthroughs) {
    struct RankRow {
        int level, perRank, rank, progress;
    };
    // The rank is 1 + (level - 1) / perRank and the progress is the remainder: level 25 with 10
    // per rank gives rank 3, progress 4. A rank length of 0 must not be divided by, and INT32_MIN
    // must not underflow when 1 is subtracted. INT32_MAX with length 1 reaches the largest rank
    // that fits.
    for (const RankRow& row : {RankRow{1, 10, 1, 0}, RankRow{10, 10, 1, 9}, RankRow{11, 10, 2, 0},
                               RankRow{25, 10, 3, 4}, RankRow{0, 10, 1, 0}, RankRow{7, 0, 1, 6},
                               RankRow{INT32_MIN, 3, 1, 0}, RankRow{INT32_MAX, 1, INT32_MAX, 0}}) {
        SCOPED_TRACE(row.level);
        EXPECT_EQ(Manager::GetRank(row.level, row.perRank), row.rank);
        EXPECT_EQ(Manager::GetRankProgress(row.level, row.perRank), row.progress);
    }

    struct BreakthroughRow {
        int level;
        bool maxHpOrIncome, powerUp;
    };
    // The level is the one held before the purchase, so buying at 10 opens the second max-health
    // rank at 11. Level 0 is a multiple of 10 but no max-health breakthrough, while for the
    // power-up it counts as level 1, which is one.
    for (const BreakthroughRow& row :
         {BreakthroughRow{1, false, true}, BreakthroughRow{5, false, true}, BreakthroughRow{9, false, false},
          BreakthroughRow{10, true, true}, BreakthroughRow{11, false, false},
          BreakthroughRow{15, false, false}, BreakthroughRow{16, false, true},
          BreakthroughRow{20, true, false}, BreakthroughRow{22, false, true},
          BreakthroughRow{30, true, false}, BreakthroughRow{0, false, true}}) {
        SCOPED_TRACE(row.level);
        EXPECT_EQ(Manager::IsMaxHpOrIncomeBreakthroughPurchase(row.level), row.maxHpOrIncome);
        EXPECT_EQ(Manager::IsPowerUpBreakthroughPurchase(row.level), row.powerUp);
    }

    struct ProgressRow {
        int level, progress, perRank;
    };
    // The rank length includes the breakthrough: 1, then 4, 5, and 6 from rank 4 on. Level 5 is
    // the last of its rank, with progress 3 of 4, and level 6 starts again at 0.
    for (const ProgressRow& row : {ProgressRow{0, 0, 1}, ProgressRow{1, 0, 1}, ProgressRow{2, 0, 4},
                                   ProgressRow{5, 3, 4}, ProgressRow{6, 0, 5}, ProgressRow{10, 4, 5},
                                   ProgressRow{11, 0, 6}, ProgressRow{16, 5, 6}, ProgressRow{17, 0, 6}}) {
        SCOPED_TRACE(row.level);
        // Starting at -1, a value no valid answer has, shows that both outputs are written.
        int progress = -1;
        int perRank = -1;
        Manager::GetPowerUpRankProgress(row.level, progress, perRank);
        EXPECT_EQ(progress, row.progress);
        EXPECT_EQ(perRank, row.perRank);
    }
}

// Levels an edited or corrupt save may hold: no undefined behaviour (the sanitizer build checks), prices
// saturate at INT32_MAX, values stay finite or the float maximum.
TEST_F(MainMenuUpgradeFormulaTest, HugeLevelsSaturatePricesAndKeepValuesInTheFloatRange) {
    Configure();
    // At level 110 the price 10 x 1.2^109 is about 4.3e9, beyond INT32_MAX. The levels next to
    // INT32_MAX would overflow if a formula added to the level in 32 bits.
    for (int level : {110, 119, 200, 1000, INT32_MAX - 4, INT32_MAX - 3, INT32_MAX}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(Manager::GetMaxHpUpgradeCost(level), INT32_MAX);
        EXPECT_EQ(Manager::GetIncomeUpgradeCost(level), INT32_MAX);
    }
    EXPECT_LT(Manager::GetMaxHpUpgradeCost(100), INT32_MAX) << "1.2^99 x 10 fits";
    // Power-up points grow linearly: level 200 still has a price (4 x 5240000 / 15 in thousands).
    EXPECT_EQ(Manager::GetPowerUpUpgradeCost(200), 1397000);
    // These levels hit different places in a rank of 6: INT32_MAX - 3 is a breakthrough, INT32_MAX
    // - 4 the last normal purchase, which takes the remainder, and the other two are normal
    // purchases with a rounded share. Each path has to saturate.
    for (int level : {INT32_MAX - 5, INT32_MAX - 4, INT32_MAX - 3, INT32_MAX}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(Manager::GetPowerUpUpgradeCost(level), INT32_MAX);
    }

    // At level 541 the health formula gives 10 x 5^54, about 5.6e38, while a float ends near
    // 3.4e38. The negative levels check the lower end, where nothing may fall below 0.
    for (int level : {200, 541, 1000, INT32_MAX, INT32_MIN, -1}) {
        SCOPED_TRACE(level);
        for (float value : {Manager::GetMaxHpValue(level), Manager::GetMaxHpUpgradeBonus(level),
                            Manager::GetTotalMaxHp(level), Manager::GetIncomeMultiplier(level),
                            Manager::GetPowerUpStats(level).damageMultiplier}) {
            EXPECT_TRUE(std::isfinite(value)) << value;
            EXPECT_GE(value, 0);
        }
        EXPECT_GE(Manager::GetMaxHpUpgradeCost(level), 0);
        EXPECT_GE(Manager::GetPowerUpUpgradeCost(level), 0);
    }
    EXPECT_EQ(Manager::GetMaxHpValue(INT32_MAX), FLT_MAX);
    EXPECT_EQ(Manager::GetMaxHpUpgradeBonus(INT32_MAX), FLT_MAX);
    EXPECT_EQ(Manager::GetTotalMaxHp(INT32_MAX), FLT_MAX);
    EXPECT_EQ(Manager::GetIncomeMultiplier(INT32_MAX), FLT_MAX);
    EXPECT_EQ(Manager::GetIncomeMultiplier(1281), FLT_MAX) << "2^128";
    // The last level before the overflow: 1279 steps are 127 doublings and a step of 9, so 2^127 x
    // 1.45 still fits. One level more doubles once again and is held at the maximum.
    EXPECT_FLOAT_EQ(Manager::GetIncomeMultiplier(1280), 1.45f * 0x1p127f);
    EXPECT_EQ(Manager::GetPowerUpStats(INT32_MAX).attackTargets, 4);
    // The price formula does not raise the level to 1: an enormous negative exponent brings the
    // price down to 0.
    EXPECT_EQ(Manager::GetMaxHpUpgradeCost(INT32_MIN), 0);
    // Income falls by 0.05 per level below 1 and would turn negative, so it is held at 0.
    EXPECT_EQ(Manager::GetIncomeMultiplier(INT32_MIN), 0);

    holder_->PlayerDefaultConfig->MainMenuUpgradeHpMilestone = INFINITY;
    EXPECT_EQ(Manager::GetMaxHpMilestone(), FLT_MAX);
    EXPECT_EQ(Manager::GetMaxHpUpgradeBonus(1), 0);
    // The value at level 2 would be 1.25 times the milestone; both are held at FLT_MAX, so their
    // difference is 0 rather than infinity or NaN.
    EXPECT_EQ(Manager::GetMaxHpUpgradeBonus(2), 0) << "held at the float maximum, as the milestone is";
    holder_->PlayerDefaultConfig->Health = NAN;
    EXPECT_EQ(Manager::GetMaxHpUpgradeCost(2), INT32_MAX) << "a price that is no number is never affordable";
    holder_->PlayerDefaultConfig->Health = -10;
    EXPECT_EQ(Manager::GetMaxHpUpgradeCost(2), 0) << "a price below 0 is free, never a gain";
    // A negative base times a huge factor must end at 0 too and not wrap round to a positive
    // price.
    EXPECT_EQ(Manager::GetMaxHpUpgradeCost(INT32_MAX), 0);
}

// ---- The purchase, the unlock and the resets ----

// Hero 3 is configured, owned and selected; the feature is unlocked; the analytics are recorded.
class MainMenuUpgradePurchaseTest : public MainMenuUpgradeFormulaTest {
protected:
    // The base constructor has already created the holder and the save, and analytics_ has its
    // initial value before this body runs.
    MainMenuUpgradePurchaseTest() {
        holder_->HeroDatabase = std::make_shared<HeroDatabaseSO>();
        holder_->HeroDatabase->SetHeroes({std::make_shared<HeroData>(HeroData{.HeroID = 3})});
        holder_->HeroDatabase->SetHeroAssets(
            {std::make_shared<HeroAssetConfig>(HeroAssetConfig{.HeroID = 3, .HeroPrefab = "Hero_3"})});
        DataManager::PlayerData->HeroMasteryDataList.emplace().push_back(HeroMasteryData{3, 1});
        DataManager::PlayerData->SelectedHeroId = 3;
        // Set by hand because the save is on the first stage, where a purchase is refused until
        // the feature is unlocked.
        Record().IsUnlocked = true;
        engine::OutsideServices::Install(analytics_);
        testing::StartAnalyticsGranted(host_);
        // The two delegates are static and outlive the test, while the closures hold this fixture;
        // the destructor must clear them or the next upgrade would call into a destroyed object.
        Manager::OnUpgradeChanged += engine::Action::Closure([this] { heard_.push_back("changed"); });
        Manager::OnUpgradeSucceeded +=
            engine::Delegate<MainMenuUpgradeType>::Closure([this](MainMenuUpgradeType type) {
                heard_.push_back(fmt::format("succeeded {}", static_cast<int>(type)));
            });
    }
    ~MainMenuUpgradePurchaseTest() override {
        Manager::OnUpgradeChanged.Clear();
        Manager::OnUpgradeSucceeded.Clear();
    }

    // Dereferences the save and its upgrade record, so it must not be called after a test has
    // reset either one.
    static MainMenuUpgradeData& Record() { return *DataManager::PlayerData->MainMenuUpgradeData; }
    static int Gold() { return DataManager::GetResourceAmount(ResourceTypes::Gold); }
    // Applies the difference to the current amount, without a save. The purchase test calls
    // ForgetSaves() before this, so a save made here would satisfy its Saved() check without any
    // purchase.
    static void SetGold(int gold) { DataManager::ChangeGold(gold - Gold(), ActiveEvent::No, IsSave::No); }
    // A save stamps the record's UpdatedAt.
    static void ForgetSaves() { DataManager::PlayerData->UpdatedAt = 0; }
    static bool Saved() { return DataManager::PlayerData->UpdatedAt != 0; }
    // The parameters of the last event of that name; none when it was not sent.
    std::optional<engine::EventParameters> FindEvent(const std::string& name) const {
        std::optional<engine::EventParameters> found;
        // Runs to the end without a break, so a later event of the same name overwrites an earlier
        // one.
        for (const auto& event : analytics_->Events())
            if (event.name == name) found = event.parameters;
        return found;
    }

    std::shared_ptr<engine::SandboxAnalytics> analytics_ = std::make_shared<engine::SandboxAnalytics>();
    std::vector<std::string> heard_;
};

TEST_F(MainMenuUpgradePurchaseTest, TryGetUpgradeCostReadsTheSavedLevels) {
    Record().MaxHpLevel = 3;
    Record().IncomeLevel = 6;
    Record().PowerUpLevel = 5;
    DataManager::PlayerData->LevelDisplay = 2;
    struct Row {
        MainMenuUpgradeType type;
        int cost;
    };
    // Max health at level 3 is 10 x 1.44 = 14.4, so 14; income at level 6 is 20 x 1.2^5 = 49.8, so
    // 50; the power-up at level 5 is a breakthrough.
    for (const Row& row :
         {Row{MainMenuUpgradeType::MaxHP, 14}, Row{MainMenuUpgradeType::Income, 50},
          Row{MainMenuUpgradeType::PowerUp, 1000}}) {  // every point 1000 without configuration
        int cost = -1;
        EXPECT_TRUE(Manager::TryGetUpgradeCost(row.type, cost));
        EXPECT_EQ(cost, row.cost);
    }
    int cost = -1;
    EXPECT_FALSE(Manager::TryGetUpgradeCost(static_cast<MainMenuUpgradeType>(3), cost));
    // A failed query sets the cost to 0, so a caller does not keep the -1 it passed in.
    EXPECT_EQ(cost, 0);
    DataManager::PlayerData->MainMenuUpgradeData.reset();
    cost = -1;
    EXPECT_FALSE(Manager::TryGetUpgradeCost(MainMenuUpgradeType::MaxHP, cost));
    EXPECT_EQ(cost, 0);
    DataManager::PlayerData.reset();
    EXPECT_FALSE(Manager::TryGetUpgradeCost(MainMenuUpgradeType::MaxHP, cost));
}

TEST_F(MainMenuUpgradePurchaseTest, APurchaseTakesTheGoldRaisesTheLevelRebuildsTheHeroAndTellsInOrder) {
    struct Row {
        MainMenuUpgradeType type;
        // A pointer to the level's field lets one loop check whichever level the purchase should
        // raise.
        int32_t MainMenuUpgradeData::*level;
        int cost;
        const char* placement;
        const char* name;
    };
    // Prices at level 1: the base health 10, the income base 20, and 400 for the power-up because
    // the fresh save is on the first stage.
    for (const Row& row :
         {Row{MainMenuUpgradeType::MaxHP, &MainMenuUpgradeData::MaxHpLevel, 10, "upgrade_hp", "MaxHP"},
          Row{MainMenuUpgradeType::Income, &MainMenuUpgradeData::IncomeLevel, 20, "upgrade_income", "Income"},
          Row{MainMenuUpgradeType::PowerUp, &MainMenuUpgradeData::PowerUpLevel, 400, "upgrade_damage",
              "PowerUp"}}) {
        SCOPED_TRACE(row.name);
        heard_.clear();
        ForgetSaves();
        // Five more than the price, so the balance after the purchase differs from 0 and from the
        // cost.
        SetGold(row.cost + 5);
        ASSERT_TRUE(Manager::TryUpgrade(row.type));
        EXPECT_EQ(Gold(), 5);
        EXPECT_EQ(Record().*row.level, 2);
        EXPECT_TRUE(Saved());
        // The comparison covers the order as well: the general change is told before the success
        // with its type.
        EXPECT_EQ(heard_, (std::vector<std::string>{
                              "changed", fmt::format("succeeded {}", static_cast<int>(row.type))}));

        const auto spend = FindEvent("spend_virtual_currency");
        ASSERT_TRUE(spend);
        EXPECT_EQ(spend->at("virtual_currency_name"), "gold");
        EXPECT_EQ(spend->at("value"), std::to_string(row.cost));
        EXPECT_EQ(spend->at("balance_before"), std::to_string(row.cost + 5));
        EXPECT_EQ(spend->at("balance_after"), "5");
        EXPECT_EQ(spend->at("placement"), row.placement);
        EXPECT_EQ(spend->at("placement_detail"), row.name);
        const auto use = FindEvent("resource_use");
        ASSERT_TRUE(use);
        EXPECT_EQ(use->at("resource_type"), "gold");
        EXPECT_EQ(use->at("resource_name"), "hero gem");
        EXPECT_EQ(use->at("resource_amount"), std::to_string(row.cost));
        EXPECT_EQ(use->at("resource_balance"), "5");
        EXPECT_EQ(use->at("source"), "Upgrade");
        EXPECT_EQ(use->at("placement"), "hero_upgrade_resource_use");
        const auto item = FindEvent("item_upgrades");
        ASSERT_TRUE(item);
        EXPECT_EQ(item->at("item_name"), row.name);
        EXPECT_EQ(item->at("item_level"), "2");
        EXPECT_EQ(item->at("item_value"), std::to_string(row.cost));
        EXPECT_EQ(item->count("play_id"), 0u);
        // A new recorder for each row, so FindEvent() cannot find an event left by the row before;
        // it is installed before analytics start again, as in the constructor.
        analytics_ = std::make_shared<engine::SandboxAnalytics>();
        engine::OutsideServices::Install(analytics_);
        testing::StartAnalyticsGranted(host_);
    }
    // The selected hero's stored stats hold the new levels: 2.5 health, 0.05 gold multiplier, 2 targets.
    ASSERT_TRUE(DataManager::PlayerData->PlayerStats);
    EXPECT_FLOAT_EQ(DataManager::PlayerData->PlayerStats->Health, 12.5f);
    EXPECT_NEAR(DataManager::PlayerData->PlayerStats->GoldMul, 0.05f, 1e-6f);
    // Two targets mean one extra on each side, hence 1 and not 2.
    EXPECT_EQ(DataManager::PlayerData->PlayerStats->MaxEnemiesHitLeft, 1);
}

TEST_F(MainMenuUpgradePurchaseTest, ExactGoldBuysAndOneLessChangesNothing) {
    Record().MaxHpLevel = 4;  // price 17
    SetGold(16);
    ForgetSaves();
    EXPECT_FALSE(Manager::TryUpgrade(MainMenuUpgradeType::MaxHP));
    EXPECT_EQ(Gold(), 16);
    EXPECT_EQ(Record().MaxHpLevel, 4);
    EXPECT_TRUE(heard_.empty());
    EXPECT_FALSE(Saved());
    // A refused purchase sends no event at all, not even one about missing gold.
    EXPECT_TRUE(analytics_->Events().empty());

    SetGold(17);
    EXPECT_TRUE(Manager::TryUpgrade(MainMenuUpgradeType::MaxHP));
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Record().MaxHpLevel, 5);
}

TEST_F(MainMenuUpgradePurchaseTest, RefusalsChangeNothing) {
    SetGold(1000000);
    // Uses one upgrade type and checks that nobody is told and no gold is taken; the level is
    // checked by the caller, since it differs between the cases.
    const auto refused = [this](const char* why) {
        SCOPED_TRACE(why);
        EXPECT_FALSE(Manager::TryUpgrade(MainMenuUpgradeType::MaxHP));
        EXPECT_TRUE(heard_.empty());
        EXPECT_EQ(Gold(), 1000000);
    };
    Record().IsUnlocked = false;
    refused("locked on stage 1");
    EXPECT_EQ(Record().MaxHpLevel, 1);
    Record().IsUnlocked = true;
    EXPECT_FALSE(Manager::TryUpgrade(static_cast<MainMenuUpgradeType>(9)));
    // The level cannot be raised past INT32_MAX, so the purchase must stop before it adds 1.
    Record().MaxHpLevel = INT32_MAX;
    refused("the highest level");
    EXPECT_EQ(Record().MaxHpLevel, INT32_MAX);
    // The price at level 200 is saturated at INT32_MAX, equal to the gold set below. A plain
    // comparison would let it through, so the saturated price has to be refused on its own.
    Record().MaxHpLevel = 200;
    SetGold(INT32_MAX);
    EXPECT_FALSE(Manager::TryUpgrade(MainMenuUpgradeType::MaxHP)) << "a saturated price is never affordable";
    EXPECT_EQ(Gold(), INT32_MAX);
    EXPECT_EQ(Record().MaxHpLevel, 200);
    EXPECT_FALSE(Manager::CanAfford(INT32_MAX, INT32_MAX));
    // One below the limit is an ordinary price and can be paid.
    EXPECT_TRUE(Manager::CanAfford(INT32_MAX, INT32_MAX - 1));
    DataManager::PlayerData.reset();
    EXPECT_FALSE(Manager::TryUpgrade(MainMenuUpgradeType::MaxHP));
}

TEST_F(MainMenuUpgradePurchaseTest, TheFeatureUnlocksItselfPastTheFirstStageAndByTheFirstStagesRun) {
    Record().IsUnlocked = false;
    ForgetSaves();
    EXPECT_FALSE(Manager::IsFeatureUnlocked());
    EXPECT_FALSE(Saved());

    // Past the first stage the query itself writes: IsFeatureUnlocked() sets the flag in the
    // record and saves it, so calling it is not free of side effects.
    DataManager::PlayerData->LevelProgress = 2;
    EXPECT_TRUE(Manager::IsFeatureUnlocked());
    EXPECT_TRUE(Record().IsUnlocked);
    EXPECT_TRUE(Saved());

    Record().IsUnlocked = false;
    // Back on the first stage the query cannot unlock by itself, so the flag below must come from
    // the completed run.
    DataManager::PlayerData->LevelProgress = 1;
    ForgetSaves();
    Manager::MarkFirstStageRunCompleted();
    EXPECT_TRUE(Record().IsUnlocked);
    EXPECT_TRUE(Saved());
    EXPECT_TRUE(Manager::IsFeatureUnlocked());
    // The list was not cleared after the unlock through IsFeatureUnlocked(), so this single entry
    // also shows that the earlier unlock told no listener.
    EXPECT_EQ(heard_, std::vector<std::string>{"changed"});
    Manager::MarkFirstStageRunCompleted();
    EXPECT_EQ(heard_.size(), 1u) << "already unlocked";

    DataManager::PlayerData->MainMenuUpgradeData.reset();
    EXPECT_FALSE(Manager::IsFeatureUnlocked());
    // Without the record the call has nothing to mark and must simply return.
    Manager::MarkFirstStageRunCompleted();
    DataManager::PlayerData.reset();
    EXPECT_FALSE(Manager::IsFeatureUnlocked());
}

TEST_F(MainMenuUpgradePurchaseTest, AStageChangeResetsTheLevelsAndPricesButKeepsTheUnlock) {
    SetGold(1000);
    // Raises the stored health to 12.5 first, so the value of 10 below can only come from a
    // rebuild during the reset.
    ASSERT_TRUE(Manager::TryUpgrade(MainMenuUpgradeType::MaxHP));
    Record().IncomeLevel = 12;
    Record().PowerUpLevel = 9;
    heard_.clear();
    ForgetSaves();
    Manager::ResetUpgrades();
    // The fields are the three levels, the stage they belong to and the unlock, in that order.
    EXPECT_EQ(Record(), (MainMenuUpgradeData{1, 1, 1, 1, true}));
    EXPECT_EQ(heard_, std::vector<std::string>{"changed"});
    EXPECT_TRUE(Saved());
    EXPECT_EQ(DataManager::PlayerData->PlayerStats->Health, 10) << "the hero's stats are rebuilt";
    int cost = 0;
    ASSERT_TRUE(Manager::TryGetUpgradeCost(MainMenuUpgradeType::MaxHP, cost));
    EXPECT_EQ(cost, 10);

    Record().MaxHpLevel = 7;
    heard_.clear();
    // The record already belongs to stage 1, so the call does nothing and tells nobody.
    Manager::CheckAndResetUpgradesForStage(1);
    EXPECT_EQ(Record().MaxHpLevel, 7) << "the same stage keeps the levels";
    EXPECT_TRUE(heard_.empty());
    Manager::CheckAndResetUpgradesForStage(2);
    EXPECT_EQ(Record(), (MainMenuUpgradeData{1, 1, 1, 2, true}));
    EXPECT_EQ(heard_, std::vector<std::string>{"changed"});
    // The reset stored stage 2 in the record, so repeating the call for that stage has no further
    // effect.
    Manager::CheckAndResetUpgradesForStage(2);
    EXPECT_EQ(heard_.size(), 1u);

    DataManager::PlayerData->MainMenuUpgradeData.reset();
    Manager::ResetUpgrades();
    Manager::CheckAndResetUpgradesForStage(3);
    EXPECT_EQ(heard_.size(), 1u) << "nothing without the record";
}

}  // namespace
}  // namespace game
