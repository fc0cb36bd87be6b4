/*
 * Checks how unlock records of older shapes in a save become the current milestone ids and screen
 * list. A test writes an old-style record into a new account, triggers the migration directly,
 * through a query or through a run start, and then reads both lists back. The account is the
 * shared DataManager::PlayerData, so a case that needs a clean record replaces it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progression/progression_bar_fixture.h"
#include "progression/progression_bar_service.h"

namespace game {
namespace {

class ProgressionBarMigrationTest : public testing::ProgressionBarFixture {
protected:
    ProgressionBarMigrationTest() {
        // Targets: 4, 10, 15 and 30 kills.
        Milestones() = {testing::LayerMilestone(1, 1, 1, LayerType::ShopLayer),
                        testing::LayerMilestone(2, 1, 2, LayerType::HeroLayer),
                        testing::LayerMilestone(7, 2, 1, LayerType::HeroEquipmentLayer),
                        testing::LayerMilestone(9, 2, 3, LayerType::PetLayer)};
    }

    // emplace() makes the optional hold an empty list, dropping any earlier one; without it there
    // might be no list for ->push_back to append to.
    void Legacy(std::vector<std::string> ids) {
        Player().LegacyUnlockedProgressionMilestoneIds.emplace();
        for (std::string& id : ids) Player().LegacyUnlockedProgressionMilestoneIds->push_back(std::move(id));
    }
    std::vector<int32_t> Ids() { return *Player().UnlockedProgressionMilestoneIds; }
    std::vector<LayerType> Layers() { return *Player().UnlockedProgressionLayers; }
};

TEST_F(ProgressionBarMigrationTest, LegacyNamesBecomeMilestoneIdsSavedOnce) {
    struct Case {
        const char* name;
        std::vector<std::string> legacy;
        std::vector<int32_t> ids;
    };
    // The first two names speak of wave 7 while milestone 1 sits at wave 1, so they must be
    // matched as names, not by stage and wave.
    const Case cases[] = {
        {"old shop name", {"unlock-shop-stage-1-wave-7"}, {1}},
        {"old heart name", {"unlock-heart-stage-1-wave-7"}, {1}},
        {"stable id", {"7"}, {7}},
        {"legacy string id", {"unlock-hero-stage-1-wave-2"}, {2}},
        {"old first unlock", {"1"}, {1}},
        {"unknown name", {"unlock-nothing"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        Legacy(c.legacy);
        // Even the unknown name has to save, since emptying the legacy list is itself a change.
        // The second call then finds an empty list and writes nothing.
        EXPECT_TRUE(Saves([] { ProgressionBarService::MigrateLegacyMilestoneIds(); }));
        EXPECT_EQ(Ids(), c.ids);
        EXPECT_TRUE(Player().LegacyUnlockedProgressionMilestoneIds->empty());
        EXPECT_FALSE(Saves([] { ProgressionBarService::MigrateLegacyMilestoneIds(); }));
    }
}

TEST_F(ProgressionBarMigrationTest, AnOldFirstUnlockOpensTheFirstMilestoneAndThoseTheProgressReached) {
    Player().LevelProgress = 2;  // 10 kills of stage 1 count
    Legacy({"1"});
    ProgressionBarService::MigrateLegacyMilestoneIds();
    // Milestone 1 needs 4 kills and milestone 2 needs 10, so both are covered; milestone 7 needs
    // 15 and stays locked.
    EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Layers(), (std::vector{LayerType::ShopLayer, LayerType::HeroLayer}));
}

TEST_F(ProgressionBarMigrationTest, SavedScreensFollowTheUnlockedMilestones) {
    Player().UnlockedProgressionLayers = std::vector{LayerType::ChallengeLayer, LayerType::PetLayer};
    ProgressionBarService::MigrateLegacyMilestoneIds();
    EXPECT_EQ(Ids(), std::vector<int32_t>{9}) << "a listed screen keeps its milestone";
    EXPECT_EQ(Layers(), std::vector{LayerType::PetLayer}) << "a screen no milestone opens goes";
    EXPECT_FALSE(ProgressionBarService::IsLayerUnlocked(LayerType::ChallengeLayer));
}

TEST_F(ProgressionBarMigrationTest, AnOldHeartMilestoneOrHeartScreenOpensTheShop) {
    // Id 3 is not in the milestone list and no migration is called here, so the shop query alone
    // has to recognise it.
    Player().UnlockedProgressionMilestoneIds = std::vector<int32_t>{3};
    EXPECT_TRUE(ProgressionBarService::IsShopUnlocked());
    EXPECT_TRUE(Player().HasInitializedHeartFromProgression);

    DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
    Player().UnlockedProgressionLayers = std::vector{LayerType::HeartLayer};
    ProgressionBarService::BeginRun();  // a run start migrates again
    EXPECT_EQ(Ids(), std::vector<int32_t>{1});
    EXPECT_EQ(Layers(), std::vector{LayerType::ShopLayer});
}

}  // namespace
}  // namespace game
