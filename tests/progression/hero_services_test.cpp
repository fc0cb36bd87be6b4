/*
 * Checks which hero the services answer, select and store stats for, and how a hero's stats and
 * skills follow from the configuration and the save. The fixture builds a scene with a
 * ConfigHolder and a fresh static DataManager::PlayerData; the tests change those two and then
 * call the static services, which find both by themselves. A selection test fills the save through
 * Own(), calls HeroSelectionService and compares the stored stats with HeroProgressionService's
 * own answer. The stat tests set upgrade levels in the save and apply them to a PlayerStats built
 * by hand. Two plain tests need neither scene nor save, as they check pure functions of a number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/config_holder.h"
#include "config/hero_database.h"
#include "data/data_manager.h"
#include "data/records/player_default_config.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "progression/hero_progression_service.h"
#include "progression/hero_selection_service.h"
#include "progression/main_menu_upgrade_manager.h"

namespace game {
namespace {

// Heroes 2 (no template), 3 and 5 (playable) are configured; hero 5 has the exclusive skills 7 and 8.
class HeroServicesTest : public ::testing::Test {
protected:
    // The host_ member is constructed before this body runs, so the scene exists when the config
    // object is created.
    HeroServicesTest() {
        holder_ = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder_->HeroDatabase = std::make_shared<HeroDatabaseSO>();
        std::vector<std::shared_ptr<HeroData>> heroes;
        std::vector<std::shared_ptr<HeroAssetConfig>> assets;
        // The first element fixes the pair type for the braced ones after it. The order 2, 3, 5
        // becomes the database order that decides which hero replaces an invalid selection.
        for (auto [id, templateName] : {std::pair{2, ""}, {3, "Hero_3"}, {5, "Hero_5"}}) {
            heroes.push_back(std::make_shared<HeroData>(HeroData{.HeroID = id}));
            if (id == 5) heroes.back()->ExclusiveSkills = {7, 8};
            assets.push_back(
                std::make_shared<HeroAssetConfig>(HeroAssetConfig{.HeroID = id, .HeroPrefab = templateName}));
        }
        holder_->HeroDatabase->SetHeroes(std::move(heroes));
        holder_->HeroDatabase->SetHeroAssets(std::move(assets));
        DataManager::PlayerData.emplace();
    }
    // The save is static, so it has to be dropped here or it would leak into the next test.
    ~HeroServicesTest() override { DataManager::PlayerData.reset(); }

    // Replaces the whole mastery list rather than adding to it, and stores the selection
    // unchecked, so a test can select a hero who is not owned or not configured.
    void Own(std::vector<int> heroes, int selected) {
        auto& list = DataManager::PlayerData->HeroMasteryDataList.emplace();
        for (int id : heroes) list.push_back(HeroMasteryData{id, 1});
        DataManager::PlayerData->SelectedHeroId = selected;
    }

    engine::TestHost host_;
    ConfigHolder* holder_ = nullptr;
};

// One save state and the two answers expected for it; the name becomes the suffix of the generated
// test's name.
struct SelectionCase {
    const char* name;
    std::vector<int> owned;
    int selected;
    int expectedSelected;  // by SelectedHeroConfig; 0 for none
    int expectedEnsured;   // by EnsurePlayableSelection; 0 for none, the selection left as it was
};

class HeroSelectionTest : public HeroServicesTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(HeroSelectionTest, AnswersTheOwnedPlayableHeroOrSelectsTheFirstInDatabaseOrder) {
    const SelectionCase& row = GetParam();
    Own(row.owned, row.selected);
    // Asked before EnsurePlayableSelection(), which may rewrite the selection this answer depends
    // on.
    const HeroConfig* selected = HeroSelectionService::SelectedHeroConfig();
    EXPECT_EQ(selected != nullptr ? selected->HeroID() : 0, row.expectedSelected);

    // A full copy, since the call below may change the save in place.
    const PlayerData before = *DataManager::PlayerData;
    const HeroConfig* ensured = HeroSelectionService::EnsurePlayableSelection(false);
    EXPECT_EQ(ensured != nullptr ? ensured->HeroID() : 0, row.expectedEnsured);
    if (ensured == nullptr) {
        EXPECT_EQ(*DataManager::PlayerData, before) << "nothing changes without a playable owned hero";
        return;
    }
    EXPECT_EQ(DataManager::PlayerData->SelectedHeroId, row.expectedEnsured);
    EXPECT_EQ(DataManager::PlayerData->HeroMasteryDataList, before.HeroMasteryDataList) << "nothing granted";
    EXPECT_EQ(HeroSelectionService::SelectedHeroConfig(), ensured) << "the replacement is selectable";
    // Stored stats are checked for a replaced selection only; a selection that was already valid
    // promises nothing about them here.
    if (row.expectedSelected == 0) {
        ASSERT_TRUE(DataManager::PlayerData->PlayerStats) << "a replacement stores its stats";
        EXPECT_EQ(*DataManager::PlayerData->PlayerStats,
                  HeroProgressionService::GetPermanentStatsWithoutEquipment(row.expectedEnsured));
    }
}

// In NotOwned hero 5 is playable but not owned, so 3 takes over. In NotPlayable hero 2 is owned
// but has no template. In NeverOwnedTakesDatabaseOrder the save lists 5 before 3, yet 3 wins
// because the database lists it first.
INSTANTIATE_TEST_SUITE_P(Rows, HeroSelectionTest,
                         ::testing::Values(SelectionCase{"OwnedPlayable", {3, 5}, 5, 5, 5},
                                           SelectionCase{"NotOwned", {3}, 5, 0, 3},
                                           SelectionCase{"NotPlayable", {2, 5}, 2, 0, 5},
                                           SelectionCase{"NeverOwnedTakesDatabaseOrder", {5, 3}, 9, 0, 3},
                                           SelectionCase{"NothingPlayableOwned", {2}, 2, 0, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(HeroServicesTest, SelectionNeedsTheDatabaseAndTheSaveRecord) {
    Own({3}, 3);
    // Hero 3 stays owned and selected in the save, so the missing database alone causes the four
    // refusals below.
    holder_->HeroDatabase.reset();
    EXPECT_EQ(HeroSelectionService::SelectedHeroConfig(), nullptr);
    EXPECT_EQ(HeroSelectionService::EnsurePlayableSelection(false), nullptr);
    EXPECT_FALSE(HeroSelectionService::TrySelectHero(3, false));
    EXPECT_FALSE(HeroProgressionService::RebuildSelectedHeroStats());
    DataManager::PlayerData.reset();
    EXPECT_EQ(HeroSelectionService::EnsurePlayableSelection(true), nullptr);
    // The service must not create a save as a side effect.
    EXPECT_FALSE(DataManager::PlayerData.has_value());
}

// Owning 2 (no template) and 3, with 3 selected.
TEST_F(HeroServicesTest, OnlyAnOwnedPlayableHeroIsSelectedAndHisStatsAreStored) {
    Own({2, 3}, 3);
    // Emptied so that a later value can only come from TrySelectHero().
    DataManager::PlayerData->PlayerStats.reset();
    // Hero 2 is owned without a template, 5 is playable but not owned, and 9 is not in the
    // database.
    for (int refused : {2, 5, 9}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(HeroSelectionService::TrySelectHero(refused, false));
        EXPECT_EQ(DataManager::PlayerData->SelectedHeroId, 3);
    }
    EXPECT_TRUE(HeroSelectionService::TrySelectHero(3, false));
    EXPECT_FALSE(DataManager::PlayerData->PlayerStats) << "the hero already selected changes nothing";

    DataManager::PlayerData->HeroMasteryDataList->push_back(HeroMasteryData{5, 1});
    // Level 3 is worth 5 extra health, so the stored health must rise above the base of 10.
    DataManager::PlayerData->MainMenuUpgradeData->MaxHpLevel = 3;
    ASSERT_TRUE(HeroSelectionService::TrySelectHero(5, false));
    EXPECT_EQ(DataManager::PlayerData->SelectedHeroId, 5);
    ASSERT_TRUE(DataManager::PlayerData->PlayerStats);
    EXPECT_EQ(*DataManager::PlayerData->PlayerStats,
              HeroProgressionService::GetPermanentStatsWithoutEquipment(5));
    EXPECT_GT(DataManager::PlayerData->PlayerStats->Health, 10) << "with the max-health upgrade";
}

TEST_F(HeroServicesTest, BaseStatsComeFromTheDefaultConfigurationWithTheCriticalChanceAsAuthored) {
    // No PlayerDefaultConfig is set yet, so this reads the built-in fall-back; fields not named in
    // the expected value must keep their defaults.
    const PlayerStats fallback = HeroProgressionService::GetBaseAndMasteryStats(3);
    EXPECT_EQ(fallback, (PlayerStats{.CriticalDamage = 1.5f, .RatePunch = 1, .Health = 10}));

    holder_->PlayerDefaultConfig = std::make_shared<PlayerDefaultConfigSO>();
    holder_->PlayerDefaultConfig->Health = 120;
    holder_->PlayerDefaultConfig->CriticalChange = 0.25f;
    const PlayerStats configured = HeroProgressionService::GetBaseAndMasteryStats(3);
    EXPECT_EQ(configured.Health, 120);
    EXPECT_FLOAT_EQ(configured.CriticalChange, 0.25f) << "percent points, never read as a fraction";
    EXPECT_FLOAT_EQ(configured.DamagePunch, holder_->PlayerDefaultConfig->DamagePunch);
}

TEST_F(HeroServicesTest, MainMenuUpgradesAddHealthAndIncomeFromLevelTwoOn) {
    struct Row {
        int maxHpLevel, incomeLevel;
        float health, goldMul;
    };
    // Gold is the income multiplier less 1, so income level 12 with multiplier 2.1 adds 1.1.
    // Health is the value above 10: level 11 is worth 50 and adds 40.
    for (const Row& row : {Row{1, 1, 0, 0}, Row{2, 2, 2.5f, 0.05f}, Row{1, 10, 0, 0.45f}, Row{1, 11, 0, 1},
                           Row{11, 12, 40, 1.1f}, Row{21, 21, 240, 3}}) {
        SCOPED_TRACE(row.maxHpLevel);
        DataManager::PlayerData->MainMenuUpgradeData->MaxHpLevel = row.maxHpLevel;
        DataManager::PlayerData->MainMenuUpgradeData->IncomeLevel = row.incomeLevel;
        PlayerStats stats{.Health = 10};
        HeroProgressionService::ApplyMainMenuUpgrades(stats);
        EXPECT_FLOAT_EQ(stats.Health, 10 + row.health);
        EXPECT_NEAR(stats.GoldMul, row.goldMul, 1e-5f);
    }
    DataManager::PlayerData->MainMenuUpgradeData.reset();
    PlayerStats untouched{.Health = 10};
    HeroProgressionService::ApplyMainMenuUpgrades(untouched);
    EXPECT_EQ(untouched, (PlayerStats{.Health = 10})) << "a missing upgrade record counts as level 1";
    EXPECT_EQ(HeroProgressionService::GetPreviewStats(3), HeroProgressionService::GetBaseAndMasteryStats(3));
}

// Levels 2, 6 and 11 add a target and leave the damage as it was; the other steps up to level 16
// add 0.1 damage. Level 17 jumps by 0.5, from 2.2 to 2.7, then five steps of 0.1 reach 3.2 at
// level 22 and the next jump gives 3.7 at level 23. Level 0 counts as level 1.
TEST(MainMenuUpgradeManagerTest, ThePowerUpAddsTargetsInTheFirstRanksThenDamage) {
    const std::vector<float> multipliers = {1.0f, 1.0f, 1.1f, 1.2f, 1.3f, 1.3f, 1.4f, 1.5f, 1.6f,
                                            1.7f, 1.7f, 1.8f, 1.9f, 2.0f, 2.1f, 2.2f, 2.7f};
    const std::vector<int> targets = {1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4};
    for (int level = 1; level <= 17; ++level) {
        const auto stats = MainMenuUpgradeManager::GetPowerUpStats(level);
        const auto index = static_cast<size_t>(level - 1);
        EXPECT_NEAR(stats.damageMultiplier, multipliers[index], 1e-5f) << level;
        EXPECT_EQ(stats.attackTargets, targets[index]) << level;
    }
    EXPECT_NEAR(MainMenuUpgradeManager::GetPowerUpStats(22).damageMultiplier, 3.2f, 1e-5f);
    EXPECT_NEAR(MainMenuUpgradeManager::GetPowerUpStats(23).damageMultiplier, 3.7f, 1e-5f);
    EXPECT_EQ(MainMenuUpgradeManager::GetPowerUpStats(0).attackTargets, 1);
}

TEST(HeroPowerUpTargetsTest, EachTargetBeyondTheFirstAddsOneOnEachSideUpToThree) {
    // The result is the count less 1, held between 0 and 3: 4 targets give 3, and 7 targets still
    // give 3 instead of 6.
    const std::pair<int, int> rows[] = {{0, 0}, {1, 0}, {2, 1}, {4, 3}, {7, 3}};
    for (auto [count, extra] : rows)
        EXPECT_EQ(HeroProgressionService::PowerUpExtraTargetsPerSide(count), extra) << count;
}

TEST_F(HeroServicesTest, ThePowerUpMultipliesTheDamageAndWidensTheAttack) {
    // Level 12 means damage times 1.8 and 4 targets, so 3 extra on each side: 10 becomes 18, left
    // goes from 1 to 4, and right from its default to 3.
    DataManager::PlayerData->MainMenuUpgradeData->PowerUpLevel = 12;
    PlayerStats stats{.DamagePunch = 10, .MaxEnemiesHitLeft = 1};
    HeroProgressionService::ApplyMainMenuUpgrades(stats);
    EXPECT_FLOAT_EQ(stats.DamagePunch, 18);
    EXPECT_EQ(stats.MaxEnemiesHitLeft, 4);
    EXPECT_EQ(stats.MaxEnemiesHitRight, 3);
}

TEST_F(HeroServicesTest, OnlyAnOwnedHerosExclusiveSkillsAreUnlocked) {
    Own({5, 3}, 5);
    EXPECT_TRUE(HeroProgressionService::IsSkillUnlocked(5, 7));
    EXPECT_TRUE(HeroProgressionService::IsSkillUnlocked(5, 8));
    EXPECT_FALSE(HeroProgressionService::IsSkillUnlocked(5, 9)) << "not one of his";
    EXPECT_FALSE(HeroProgressionService::IsSkillUnlocked(5, 0)) << "no skill";
    EXPECT_FALSE(HeroProgressionService::IsSkillUnlocked(3, 7)) << "another hero's";
    EXPECT_FALSE(HeroProgressionService::IsSkillUnlocked(4, 7)) << "not configured";
    // The same skill 7 that was unlocked above is refused once hero 5 leaves the mastery list, so
    // ownership is checked as well as the skill list.
    Own({3}, 3);
    EXPECT_FALSE(HeroProgressionService::IsSkillUnlocked(5, 7)) << "not owned";
}

}  // namespace
}  // namespace game
