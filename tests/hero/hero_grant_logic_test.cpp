/*
 * Checks that a hero reward adds the hero to the saved player, reports it to analytics and raises
 * its progress notice only afterwards. Grants run through the module registered for the reward
 * type, and the actions it deferred are then run by hand. The fixture records analytics events and
 * counts notices, so tests can tell a real unlock from a refused one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "config/hero_database.h"
#include "data/economy/economy_fixture.h"
#include "data/reward_grant_factory.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_analytics.h"
#include "progression/hero_progression_service.h"

namespace game {
namespace {

// A saved player owning heroes 1 to 3 of a database of heroes 1 to 5.
class HeroGrantLogicTest : public testing::EconomyTest {
protected:
    HeroGrantLogicTest() {
        // Installs the same object that the fixture keeps under its concrete type, so the events
        // the code sends can be read back here.
        engine::OutsideServices::Install(std::static_pointer_cast<engine::AnalyticsService>(analytics));
        ConfigHolder& holder = HolderWithEquipment({});
        holder.HeroDatabase = std::make_shared<HeroDatabaseSO>();
        std::vector<std::shared_ptr<HeroData>> heroes;
        for (int id = 1; id <= 5; ++id) heroes.push_back(std::make_shared<HeroData>(HeroData{.HeroID = id}));
        holder.HeroDatabase->SetHeroes(std::move(heroes));
        // The list is optional in the player data, so it has to be created before heroes can be
        // added to it.
        DataManager::PlayerData->HeroMasteryDataList.emplace();
        for (int id = 1; id <= 3; ++id)
            DataManager::PlayerData->HeroMasteryDataList->push_back(
                HeroMasteryData{.HeroID = id, .LevelMastery = 2});
        HeroProgressionService::OnHeroProgressionChanged +=
            MulticastDelegate<>::Handler::Closure([this] { ++notices; });
    }
    // The event is static and the handler holds this fixture's address; left in place, it would be
    // called after the fixture is gone.
    ~HeroGrantLogicTest() override { HeroProgressionService::OnHeroProgressionChanged.Clear(); }

    // Grants hero heroId through the reward type's module; runs what it deferred.
    void Grant(int heroId) {
        const auto* module = RewardGrantFactory::GetRegisteredModules().Find(RewardType::Hero);
        ASSERT_NE(module, nullptr) << "no grant logic for hero rewards";
        RewardGrantContext context("energy_challenge", "energy_challenge", "", 0);
        (*module)->Grant(RewardItem{RewardType::Hero, heroId, 1, RarityType::Common}, context);
        EXPECT_EQ(notices, 0) << "the notice came before the save";
        // The deferred actions can be empty, as they may be for a refused grant, and are called
        // only when there are some.
        if (context.DeferredActions()) context.DeferredActions()();
    }

    int EarnEvents() const {
        int count = 0;
        for (const auto& event : analytics->Events()) count += event.name == "resource_earn" ? 1 : 0;
        return count;
    }

    std::shared_ptr<engine::SandboxAnalytics> analytics = std::make_shared<engine::SandboxAnalytics>();
    int notices = 0;
};

TEST_F(HeroGrantLogicTest, ANewHeroIsUnlockedAtLevelOneNotifiedAfterTheSaveAndTracked) {
    Grant(5);
    ASSERT_EQ(DataManager::PlayerData->HeroMasteryDataList->size(), 4u);
    // The seeded heroes are at mastery 2, so a 1 here shows that the new hero gets a fresh start
    // and not a copied level.
    EXPECT_EQ(DataManager::PlayerData->HeroMasteryDataList->back(), (HeroMasteryData{5, 1}));
    EXPECT_EQ(notices, 1);
    ASSERT_EQ(EarnEvents(), 1);
    const auto events = analytics->Events();
    const auto earned = std::find_if(events.begin(), events.end(),
                                     [](const auto& event) { return event.name == "resource_earn"; });
    ASSERT_NE(earned, events.end());
    const auto& parameters = earned->parameters;
    EXPECT_EQ(parameters.at("resource_type"), "item");
    EXPECT_EQ(parameters.at("resource_name"), "hero");
    EXPECT_EQ(parameters.at("resource_amount"), "1");
    // The balance counts heroes owned after the grant: three seeded plus the new one. The hero's
    // id goes into the placement detail instead.
    EXPECT_EQ(parameters.at("resource_balance"), "4");
    EXPECT_EQ(parameters.at("source"), "energy_challenge");
    EXPECT_EQ(parameters.at("placement_detail"), "5");
}

class HeroGrantRefusalTest : public HeroGrantLogicTest, public ::testing::WithParamInterface<int> {};

// An owned or unknown hero changes nothing, tracks nothing and defers no notice.
TEST_P(HeroGrantRefusalTest, ChangesNothing) {
    // A full copy, not a reference, so the comparison after the grant covers all the player data
    // and not only the hero list.
    const PlayerData before = *DataManager::PlayerData;
    Grant(GetParam());
    EXPECT_EQ(*DataManager::PlayerData, before);
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(EarnEvents(), 0);
}

// Hero 2 is among the three already owned; hero 9 lies outside the database's 1 to 5.
INSTANTIATE_TEST_SUITE_P(Heroes, HeroGrantRefusalTest, ::testing::Values(2, 9));

TEST_F(HeroGrantLogicTest, UnlockingAnOwnedHeroNamesWhy) {
    std::string failure;
    // Calls the service directly, because the reward module gives its caller no reason for a
    // refusal.
    EXPECT_FALSE(HeroProgressionService::TryUnlockHeroFromReward(3, failure));
    EXPECT_EQ(failure, "Hero is already owned.");
    EXPECT_FALSE(HeroProgressionService::TryUnlockHeroFromReward(9, failure));
    EXPECT_FALSE(failure.empty());
}

}  // namespace
}  // namespace game
