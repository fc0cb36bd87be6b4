/*
 * Exercises buying, equipping and upgrading heroes against a small hero database and a save with
 * known balances. The fixture counts change notices and collects carnival reports, so each
 * operation can be checked for its effect on the save, the listeners and the analytics together.
 * Refusals run as parameterised rows through one helper that requires everything to stay
 * unchanged. The remaining tests follow successful operations, the guard that holds a hero until
 * its save has ended, and the stats, skills and affordability derived from the mastery level.
 * Notices are counted only after the starting balances are set.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/hero_database.h"
#include "config/hero_mastery_config_so.h"
#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "data/economy/economy_fixture.h"
#include "engine/platform/device_info.h"
#include "engine/platform/player_prefs.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_analytics.h"
#include "engine/tasks/completion_source.h"
#include "events/carnival/carnival_runtime.h"
#include "progression/hero_progression_service.h"

namespace game {
namespace {

// A saved player with 100 gems and 25 diamonds, owning hero 7, of a database of:
// 1 "Samurai" (30 gems; mastery steps 2 Health +5 for 10, 3 RatePunch -1.2 for 20, 5 DamagePunch +100),
// 2 (IAP, -5 gems), 3 (skills 7 and 8; steps 2 Health +5, 3 Health +2.5, 4 unlocks skill 7,
// 5 CriticalChance 10; the unlock costs 30), 4 (free), 5 (-1 gems), 6 (500 gems), 7 (a step costing -1
// diamonds).
class HeroProgressionServiceTest : public testing::EconomyTest {
protected:
    HeroProgressionServiceTest() {
        // The database is filled first through the two lists and handed over afterwards. The
        // heroes are shaped for particular rules, so changing a cost, a level or a gap here alters
        // what several tests prove.
        ConfigHolder& holder = HolderWithEquipment({});
        holder.HeroDatabase = std::make_shared<HeroDatabaseSO>();
        // Name and key differ in letter case on purpose: the purchase event uses the key in lower
        // case, the upgrade event uses the name as written. The table has no step for level 4,
        // which gives the tests a gap.
        AddHero({.HeroID = 1, .HeroName = "Samurai", .HeroKey = "SamURAI", .UnlockGemCost = 30},
                {HeroMasteryLevelConfig{.MasterLevel = 2, .DiamondCost = 10, .Value = 5},
                 HeroMasteryLevelConfig{.MasterLevel = 3,
                                        .DiamondCost = 20,
                                        .UpgradeType = HeroMasteryUpgradeType::RatePunch,
                                        .Value = -1.2f},
                 HeroMasteryLevelConfig{.MasterLevel = 5,
                                        .DiamondCost = 40,
                                        .UpgradeType = HeroMasteryUpgradeType::DamagePunch,
                                        .Value = 100}});
        // Breaks two rules at once, a hero sold by IAP and a negative cost, so the refusal rows
        // can show which rule is looked at first.
        AddHero({.HeroID = 2, .UnlockType = HeroUnlockType::IAP, .UnlockGemCost = -5}, {});
        AddHero({.HeroID = 3, .ExclusiveSkills = {7, 8}},
                {HeroMasteryLevelConfig{.MasterLevel = 2, .Value = 5},
                 HeroMasteryLevelConfig{.MasterLevel = 3, .Value = 2.5f},
                 HeroMasteryLevelConfig{.MasterLevel = 4,
                                        .DiamondCost = 30,
                                        .UpgradeType = HeroMasteryUpgradeType::UnlockSkill,
                                        .UnlockSkillType = 7},
                 HeroMasteryLevelConfig{
                     .MasterLevel = 5, .UpgradeType = HeroMasteryUpgradeType::CriticalChance, .Value = 10}});
        AddHero({.HeroID = 4, .HeroKey = "Free"}, {});
        AddHero({.HeroID = 5, .UnlockGemCost = -1}, {});
        AddHero({.HeroID = 6, .UnlockGemCost = 500}, {});
        AddHero({.HeroID = 7}, {HeroMasteryLevelConfig{.MasterLevel = 2, .DiamondCost = -1}});
        holder.HeroDatabase->SetHeroes(heroes_);
        holder.HeroDatabase->SetHeroAssets(assets_);

        // Balances are set on the resource object before any handler is attached, so the counters
        // below begin at 0 in each test.
        DataManager::PlayerData->GameResources.emplace();
        DataManager::PlayerData->GameResources->ChangeResource(ResourceTypes::Gem, 100);
        DataManager::PlayerData->GameResources->ChangeResource(ResourceTypes::Diamond, 25);
        // The owned and selected hero is one whose only step has an invalid cost. Owning a hero
        // therefore does not by itself make an upgrade available, and buying another can be seen
        // to leave the selection at 7.
        Own(7, 1);
        DataManager::PlayerData->SelectedHeroId = 7;

        HeroProgressionService::OnHeroProgressionChanged +=
            MulticastDelegate<>::Handler::Closure([this] { ++progressionNotices; });
        GameEventBus::OnGemChange += MulticastDelegate<>::Handler::Closure([this] { ++gemNotices; });
        GameEventBus::OnDiamondChange += MulticastDelegate<>::Handler::Closure([this] { ++diamondNotices; });
        // Stands in for the carnival and notes each report as a pair of task type and amount, in
        // the order received.
        CarnivalRuntime::Bridge = [this](CarnivalTaskType type, int amount) {
            carnivalReports.emplace_back(type, amount);
        };
    }
    // The handlers capture this fixture and hang on static events. Left attached, they would count
    // into a destroyed object when the next test raises a notice.
    ~HeroProgressionServiceTest() override {
        HeroProgressionService::OnHeroProgressionChanged.Clear();
        GameEventBus::OnGemChange.Clear();
        GameEventBus::OnDiamondChange.Clear();
    }

    // Registers the hero and its assets as a pair with the same id. The assets read the id before
    // the data is moved away, so the order of the statements matters.
    void AddHero(HeroData data, std::vector<HeroMasteryLevelConfig> steps) {
        auto assets = std::make_shared<HeroAssetConfig>(
            HeroAssetConfig{.HeroID = data.HeroID, .HeroPrefab = fmt::format("Hero_{}", data.HeroID)});
        // Without steps the mastery configuration stays null instead of becoming an empty table.
        // Hero 4 uses this for the case of a hero that has no table.
        if (!steps.empty()) {
            assets->MasteryConfig = std::make_shared<HeroMasteryConfigSO>();
            for (HeroMasteryLevelConfig& step : steps)
                assets->MasteryConfig->MasteryLevels.push_back(
                    std::make_shared<HeroMasteryLevelConfig>(std::move(step)));
        }
        heroes_.push_back(std::make_shared<HeroData>(std::move(data)));
        assets_.push_back(std::move(assets));
    }

    // Appends without looking for an existing entry, so owning a hero twice would create two
    // entries. Tests rely on the new entry being the last one and change its level through back().
    // A save with a mastery list must exist.
    static void Own(int heroId, int level) {
        DataManager::PlayerData->HeroMasteryDataList->push_back(
            HeroMasteryData{.HeroID = heroId, .LevelMastery = level});
    }
    static int Balance(ResourceTypes type) { return DataManager::GetResourceAmount(type); }

    // Returns copies in the order of logging, so the result stays valid when more events are
    // logged.
    std::vector<engine::SandboxAnalytics::LoggedEvent> EventsNamed(const std::string& name) const {
        std::vector<engine::SandboxAnalytics::LoggedEvent> named;
        for (auto& event : analytics->Events())
            if (event.name == name) named.push_back(event);
        return named;
    }

    std::vector<std::shared_ptr<HeroData>> heroes_;
    std::vector<std::shared_ptr<HeroAssetConfig>> assets_;
    int progressionNotices = 0;
    int gemNotices = 0;
    int diamondNotices = 0;
    std::vector<std::pair<CarnivalTaskType, int>> carnivalReports;
};

// One refused operation. Heroes in alsoOwned are added at level 3, on top of hero 7, which the
// fixture already owns at level 1.
struct HeroRefusalCase {
    const char* name;
    bool withSave;
    std::vector<int> alsoOwned;
    int heroId;
    const char* failure;  // a localisation key for the shortage texts
    bool localised;
};

// Refusals of buying and of mastery upgrades: the rule's text, the first rule that applies winning, and
// nothing spent, raised, reported or saved.
class HeroRefusalTest : public HeroProgressionServiceTest,
                        public ::testing::WithParamInterface<HeroRefusalCase> {
protected:
    // Takes the operation as a function pointer, so buying and both ways of upgrading go through
    // the same checks. The row's preparation is done before the snapshot, otherwise it would
    // itself count as a change.
    void ExpectRefused(bool (*operation)(int, std::string&)) {
        const HeroRefusalCase& row = GetParam();
        if (!row.withSave) DataManager::PlayerData.reset();
        for (int id : row.alsoOwned) Own(id, 3);
        // Copies the whole optional save. In the row without a save both sides are empty and still
        // compare equal, which also shows that a refusal does not create one.
        const std::optional<PlayerData> before = DataManager::PlayerData;
        const size_t eventsBefore = analytics->Events().size();
        // A text left over from earlier must be replaced by the reason, so the variable starts
        // with a value that no rule produces.
        std::string failure = "stale";
        EXPECT_FALSE(operation(row.heroId, failure));
        EXPECT_EQ(failure, row.localised ? TextUtility::GetI2(row.failure) : std::string(row.failure));
        EXPECT_EQ(DataManager::PlayerData, before);
        // All three counters only go up, so a sum of 0 means that each of them is 0.
        EXPECT_EQ(progressionNotices + gemNotices + diamondNotices, 0);
        EXPECT_TRUE(carnivalReports.empty());
        EXPECT_EQ(analytics->Events().size(), eventsBefore) << "nothing tracked";
    }
};

// An own suite name for buying, so that its rows are not run with the upgrade operations, whose
// rules differ.
class BuyHeroRefusalTest : public HeroRefusalTest {};

TEST_P(BuyHeroRefusalTest, NamesTheFirstRuleAndSpendsNothing) {
    ExpectRefused(&HeroProgressionService::TryBuyHero);
}

// Hero 2 fixes the order of the rules. Owned, it reports ownership; not owned, it reports that it
// cannot be bought, and its cost of -5 is not mentioned in either case. Hero 5 has only the bad
// cost, and hero 6 asks 500 gems of a balance of 100.
INSTANTIATE_TEST_SUITE_P(
    Rows, BuyHeroRefusalTest,
    ::testing::Values(HeroRefusalCase{"NoSave", false, {}, 1, "Player data is unavailable.", false},
                      HeroRefusalCase{"NotConfigured", true, {}, 9, "Hero is not configured.", false},
                      HeroRefusalCase{"OwnedIapHero", true, {2}, 2, "Hero is already owned.", false},
                      HeroRefusalCase{
                          "IapHeroOfInvalidCost", true, {}, 2, "Hero cannot be bought yet.", false},
                      HeroRefusalCase{"InvalidCost", true, {}, 5, "Invalid Gem cost.", false},
                      HeroRefusalCase{"NotEnoughGems", true, {}, 6, "ui_not_enough_gem", true}),
    [](const auto& row) { return std::string(row.param.name); });

class MasteryUpgradeRefusalTest : public HeroRefusalTest {};

// Hero 7 is owned from the start and its next step costs -1, which gives the invalid cost. Hero 3
// is at level 3, where the next step costs 30 against 25 diamonds.
TEST_P(MasteryUpgradeRefusalTest, NamesTheFirstRuleAndSpendsNothing) {
    ExpectRefused(&HeroProgressionService::TryUpgradeMastery);
}

// The direct variant leaves out the guard against repeated upgrades, not the rules. It has to
// refuse the same rows with the same texts.
TEST_P(MasteryUpgradeRefusalTest, NamesTheSameRuleWithoutTheGuard) {
    ExpectRefused(&HeroProgressionService::TryUpgradeMasteryDirect);
}

// Hero 1 at level 3 owns steps 2 and 3 but not 5: the gap ends his table.
INSTANTIATE_TEST_SUITE_P(
    Rows, MasteryUpgradeRefusalTest,
    ::testing::Values(HeroRefusalCase{"NoSave", false, {}, 1, "Player data is unavailable.", false},
                      HeroRefusalCase{"NotConfigured", true, {}, 9, "Hero is not configured.", false},
                      HeroRefusalCase{"NotOwned", true, {}, 1, "Hero is locked.", false},
                      HeroRefusalCase{"PastAGapInTheTable", true, {1}, 1, "Mastery is complete.", false},
                      HeroRefusalCase{"WithoutATable", true, {4}, 4, "Mastery is complete.", false},
                      HeroRefusalCase{"InvalidCost", true, {}, 7, "Invalid Diamond cost.", false},
                      HeroRefusalCase{"NotEnoughDiamonds", true, {3}, 3, "ui_not_enough_diamond", true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(HeroProgressionServiceTest, BuyingPaysTheGemsAddsTheHeroAtLevelOneAndKeepsTheSelection) {
    std::string failure = "stale";
    // Hero 1 costs 30 of the 100 gems. The price shows up in four places that must agree: the
    // balance of 70, the carnival report, the user property and the spend event.
    ASSERT_TRUE(HeroProgressionService::TryBuyHero(1, failure));
    EXPECT_EQ(failure, "");
    EXPECT_EQ(HeroProgressionService::GetMasteryLevel(1), 1);
    // Buying does not equip. Hero 7 stays selected until TryEquipHero is called.
    EXPECT_EQ(DataManager::PlayerData->SelectedHeroId, 7);
    EXPECT_EQ(Balance(ResourceTypes::Gem), 70);
    EXPECT_EQ(gemNotices, 1);
    EXPECT_EQ(progressionNotices, 1);
    EXPECT_EQ(carnivalReports, (std::vector{std::pair{CarnivalTaskType::SpendGems, 30}}));
    EXPECT_EQ(LastUserProperty("gem_balance"), std::optional<std::string>("70"));
    const auto spends = EventsNamed("spend_virtual_currency");
    ASSERT_EQ(spends.size(), 1u);
    EXPECT_EQ(spends[0].parameters.at("virtual_currency_name"), "gem");
    EXPECT_EQ(spends[0].parameters.at("value"), "30");
    EXPECT_EQ(spends[0].parameters.at("balance_before"), "100");
    EXPECT_EQ(spends[0].parameters.at("balance_after"), "70");
    EXPECT_EQ(spends[0].parameters.at("placement"), "buy_hero_samurai");

    // Reads the stored record back instead of the live data, so this proves that the purchase was
    // saved and not only made in memory. The bought hero is the last entry, behind hero 7.
    const std::optional<PlayerData> saved = SavedRecord();
    ASSERT_TRUE(saved && saved->HeroMasteryDataList);
    EXPECT_EQ(saved->HeroMasteryDataList->back(), (HeroMasteryData{1, 1}));
    // The 70 remaining gems would cover the price again, so the refusal comes from ownership and
    // not from a shortage.
    EXPECT_FALSE(HeroProgressionService::TryBuyHero(1, failure)) << "bought once";
}

// The spend is sent with an amount of 0, which the tracker does not pass on.
TEST_F(HeroProgressionServiceTest, AFreeHeroIsBoughtWithoutAGemChangeOrCarnivalReport) {
    std::string failure;
    // Hero 4 has no cost set and is bought for 0. The progression notice still has to come,
    // because the list of owned heroes changed; only the notices tied to spending are left out.
    ASSERT_TRUE(HeroProgressionService::TryBuyHero(4, failure));
    EXPECT_TRUE(HeroProgressionService::IsOwned(4));
    EXPECT_EQ(Balance(ResourceTypes::Gem), 100);
    EXPECT_EQ(gemNotices, 0);
    EXPECT_TRUE(carnivalReports.empty());
    EXPECT_EQ(progressionNotices, 1);
    EXPECT_TRUE(EventsNamed("spend_virtual_currency").empty());
}

TEST_F(HeroProgressionServiceTest, EquippingSelectsAnOwnedPlayableHero) {
    std::string failure;
    // Refused although the hero is configured, since owning comes first. After Own adds hero 1 at
    // level 2, the same call succeeds and empties the reason.
    EXPECT_FALSE(HeroProgressionService::TryEquipHero(1, failure));
    EXPECT_EQ(failure, "Hero is locked.");
    Own(1, 2);
    ASSERT_TRUE(HeroProgressionService::TryEquipHero(1, failure));
    EXPECT_EQ(failure, "");
    EXPECT_EQ(DataManager::PlayerData->SelectedHeroId, 1);
    ASSERT_TRUE(DataManager::PlayerData->PlayerStats);
    // Equipping also rebuilds the stored stats for the new hero, without equipment. Changing
    // SelectedHeroId alone would leave the stats of the former hero in the save.
    EXPECT_EQ(*DataManager::PlayerData->PlayerStats,
              HeroProgressionService::GetPermanentStatsWithoutEquipment(1));
    // Selecting is not progress, so no notice is raised; a view that shows the selection cannot
    // depend on this event to refresh.
    EXPECT_EQ(progressionNotices, 0);
}

TEST_F(HeroProgressionServiceTest, AnUpgradePaysTheStepRaisesTheLevelTracksAndRebuildsTheSelectedHero) {
    Own(1, 1);
    // The hero must be the selected one for this test, as the stored stats checked below are those
    // of the selection.
    DataManager::PlayerData->SelectedHeroId = 1;
    std::string failure = "stale";
    ASSERT_TRUE(HeroProgressionService::TryUpgradeMastery(1, failure));
    EXPECT_EQ(failure, "");
    EXPECT_EQ(HeroProgressionService::GetMasteryLevel(1), 2);
    // 25 - 10 = 15 diamonds. The carnival report below carries 1 for one upgrade, not the number
    // of diamonds spent.
    EXPECT_EQ(Balance(ResourceTypes::Diamond), 15);
    EXPECT_EQ(diamondNotices, 1);
    EXPECT_EQ(progressionNotices, 1);
    EXPECT_EQ(carnivalReports, (std::vector{std::pair{CarnivalTaskType::UpgradeHeroStat, 1}}));
    ASSERT_TRUE(DataManager::PlayerData->PlayerStats);
    // The base health of 10 plus the 5 of the step for level 2, taken from the stored stats. This
    // shows that they were rebuilt after the level rose, not before.
    EXPECT_FLOAT_EQ(DataManager::PlayerData->PlayerStats->Health, 15);

    const auto spends = EventsNamed("spend_virtual_currency");
    ASSERT_EQ(spends.size(), 1u);
    EXPECT_EQ(spends[0].parameters.at("virtual_currency_name"), "diamond");
    EXPECT_EQ(spends[0].parameters.at("value"), "10");
    EXPECT_EQ(spends[0].parameters.at("placement"), "upgrade_hero_lv");
    const auto upgrades = EventsNamed("item_upgrades");
    ASSERT_EQ(upgrades.size(), 1u);
    // Built from the hero's name and the upgraded stat. The level is the one reached, and the
    // value is the price of 10 diamonds, not the 5 health gained.
    EXPECT_EQ(upgrades[0].parameters.at("item_name"), "Samurai_Health");
    EXPECT_EQ(upgrades[0].parameters.at("item_level"), "2");
    EXPECT_EQ(upgrades[0].parameters.at("item_value"), "10");
    EXPECT_FALSE(upgrades[0].parameters.contains("play_id"));
}

TEST_F(HeroProgressionServiceTest, DirectUpgradesWaitForTheCommitToNotify) {
    Own(1, 1);
    // 25 + 5 = 30 diamonds pay exactly for the two steps of 10 and 20, so both calls can succeed
    // and a third would have nothing left.
    DataManager::PlayerData->GameResources->ChangeResource(ResourceTypes::Diamond, 5);
    std::string failure;
    ASSERT_TRUE(HeroProgressionService::TryUpgradeMasteryDirect(1, failure));
    // Called again with no frame in between, where TryUpgradeMastery would refuse. The level and
    // the diamonds change at once; only the notice waits.
    ASSERT_TRUE(HeroProgressionService::TryUpgradeMasteryDirect(1, failure)) << "no guard";
    EXPECT_EQ(HeroProgressionService::GetMasteryLevel(1), 3);
    EXPECT_EQ(progressionNotices, 0);
    EXPECT_TRUE(carnivalReports.empty());
    // One commit covers all direct upgrades before it: a single notice for two levels, and the
    // stored record holds level 3. Code that upgrades directly has to end with this call for
    // listeners to hear of it.
    HeroProgressionService::CommitMasterySave();
    EXPECT_EQ(progressionNotices, 1);
    const std::optional<PlayerData> saved = SavedRecord();
    ASSERT_TRUE(saved && saved->HeroMasteryDataList);
    EXPECT_EQ(saved->HeroMasteryDataList->back(), (HeroMasteryData{1, 3}));
}

// Each upload of the save is held until the test lets it end.
TEST_F(HeroProgressionServiceTest, ASecondUpgradeOfTheHeroIsRefusedSilentlyUntilTheSaveHasEnded) {
    // The device counts as reachable and the local data as initialised, so that a save goes on to
    // the upload installed below.
    engine::DeviceInfo::SetReachabilityOverride(true);
    engine::PlayerPrefs::SetInt(DataManager::InitDataLocalKey, 1);
    std::optional<engine::CompletionSource<void>> upload;
    DataManager::SetServerUpload([&upload]() -> engine::Task<void> {
        // Each upload creates its own completion source and waits on its task. A source can be
        // completed only once, so sharing one would let later uploads pass without being held.
        engine::Task<void> released = upload.emplace().Task();
        co_await std::move(released);
    });
    const auto releaseUpload = [&upload] {
        // No upload may have begun yet, hence the check. Completing through the Try form allows
        // the polling below to release the same source repeatedly.
        if (upload) upload->TrySetResult();
    };
    Own(1, 1);
    Own(3, 1);
    DataManager::PlayerData->GameResources->ChangeResource(ResourceTypes::Diamond, 100);

    std::string failure;
    ASSERT_TRUE(HeroProgressionService::TryUpgradeMastery(1, failure));
    failure = "stale";
    EXPECT_FALSE(HeroProgressionService::TryUpgradeMastery(1, failure));
    // The silent refusal returns false and empties the text. A caller that shows the reason has to
    // expect an empty one here.
    EXPECT_EQ(failure, "");
    EXPECT_EQ(HeroProgressionService::GetMasteryLevel(1), 2);
    // 25 + 100 - 10 = 115: the refused call has not paid a second time.
    EXPECT_EQ(Balance(ResourceTypes::Diamond), 115);
    // The guard is kept per hero, so hero 3 can be upgraded while the save for hero 1 is still
    // running.
    EXPECT_TRUE(HeroProgressionService::TryUpgradeMastery(3, failure)) << "another hero is not held";

    // The upload begins some time after the upgrade returns, so the test steps until its source
    // exists. Only then does the next refusal prove that the guard spans the upload as well.
    ASSERT_TRUE(testing::StepUntilInWallTime(host_, [&] { return upload.has_value(); }));
    EXPECT_FALSE(HeroProgressionService::TryUpgradeMastery(1, failure)) << "the save is still uploading";
    // Releases on every attempt, because the upgrade of hero 3 may start an upload of its own with
    // a new source. The condition performs the upgrade itself as soon as the guard lifts, so a
    // true result already means level 3.
    EXPECT_TRUE(testing::StepUntilInWallTime(host_, [&] {
        releaseUpload();
        return HeroProgressionService::TryUpgradeMastery(1, failure);
    }));
    EXPECT_EQ(failure, "");
    EXPECT_EQ(HeroProgressionService::GetMasteryLevel(1), 3);
    // The successful upgrade starts another save. The upload function refers to a local variable
    // of this test, so it is removed before the last pending upload is released.
    DataManager::SetServerUpload({});
    releaseUpload();
    engine::DeviceInfo::SetReachabilityOverride(std::nullopt);
}

TEST_F(HeroProgressionServiceTest, TheNextStepIsExactlyOneLevelUp) {
    struct Row {
        int heroId, level, nextLevel;
    };
    // Level 3 has no next step although one for level 5 exists, because the lookup wants level 4
    // exactly. From level 4 the same step is found. Level 0 finds nothing either, as the table
    // starts at level 2.
    for (const Row& row :
         {Row{1, 0, 0}, Row{1, 1, 2}, Row{1, 2, 3}, Row{1, 3, 0}, Row{1, 4, 5}, Row{4, 1, 0}}) {
        SCOPED_TRACE(::testing::Message() << "hero " << row.heroId << " at " << row.level);
        const HeroConfig* hero = nullptr;
        std::string failure;
        ASSERT_TRUE(HeroProgressionService::TryGetHero(row.heroId, hero, failure));
        // Starts at -1, a value no row expects, so that the 0 of a failed lookup is proved to have
        // been written.
        int nextLevel = -1;
        const HeroMasteryLevelConfig* step = nullptr;
        EXPECT_EQ(HeroProgressionService::TryGetNextMasteryLevel(hero, row.level, nextLevel, step),
                  row.nextLevel > 0);
        EXPECT_EQ(nextLevel, row.nextLevel);
        EXPECT_EQ(step != nullptr, row.nextLevel > 0);
    }
}

TEST_F(HeroProgressionServiceTest, OnlyStepsReachedCountAndTheAttackIntervalStopsAtItsFloor) {
    // Level 3 includes the steps for 2 and 3. The interval would become 1 - 1.2 = -0.2 and is held
    // at 0.05, while health is 10 + 5 = 15.
    Own(1, 3);
    const PlayerStats stats = HeroProgressionService::GetBaseAndMasteryStats(1);
    EXPECT_FLOAT_EQ(stats.Health, 15);
    EXPECT_FLOAT_EQ(stats.RatePunch, 0.05f) << "1 - 1.2";
    EXPECT_FLOAT_EQ(stats.DamagePunch, 0) << "the step of level 5 is not reached";
    // Neither hero is owned, so both come out with the plain base stats and can be compared with
    // each other.
    EXPECT_EQ(HeroProgressionService::GetBaseAndMasteryStats(6),
              HeroProgressionService::GetBaseAndMasteryStats(4))
        << "no mastery for a hero not owned";
}

// Hero 3's health steps add up; skill 7 opens at level 4, skill 8 (named by no step) from the start.
TEST_F(HeroProgressionServiceTest, MasteryBonusesAccumulateAndAnUnlockStepHoldsItsSkillBack) {
    struct Row {
        int level;
        float health, criticalChance;
        bool skill7;
    };
    // Own appends, so back() in the loop is this hero's entry. The level is then written directly,
    // without paying for steps, and the stats are computed anew for each row.
    Own(3, 1);
    for (const Row& row : {Row{1, 10, 0, false}, Row{2, 15, 0, false}, Row{3, 17.5f, 0, false},
                           Row{4, 17.5f, 0, true}, Row{5, 17.5f, 10, true}}) {
        SCOPED_TRACE(row.level);
        DataManager::PlayerData->HeroMasteryDataList->back()->LevelMastery = row.level;
        const PlayerStats stats = HeroProgressionService::GetBaseAndMasteryStats(3);
        // Health adds up as 10, then + 5 = 15, then + 2.5 = 17.5. The steps for levels 4 and 5
        // change a skill and the critical chance, so health stays there.
        EXPECT_FLOAT_EQ(stats.Health, row.health);
        EXPECT_FLOAT_EQ(stats.CriticalChange, row.criticalChance);
        EXPECT_EQ(HeroProgressionService::IsSkillUnlocked(3, 7), row.skill7);
        EXPECT_TRUE(HeroProgressionService::IsSkillUnlocked(3, 8));
    }
}

TEST_F(HeroProgressionServiceTest, OnlyAStepTheDiamondsCoverIsAffordable) {
    // A comparison of balance and price alone would accept a cost of -1, since 25 is more than
    // that. The negative price has to be ruled out separately.
    EXPECT_FALSE(HeroProgressionService::HasAffordableMasteryUpgrade())
        << "hero 7's step has a negative cost";
    EXPECT_FALSE(HeroProgressionService::CanAffordMasteryUpgrade(1)) << "not owned";
    Own(1, 2);
    EXPECT_TRUE(HeroProgressionService::CanAffordMasteryUpgrade(1)) << "25 diamonds for a step of 20";
    EXPECT_TRUE(HeroProgressionService::HasAffordableMasteryUpgrade());
    // 25 - 6 = 19, one below the price of 20. Hero 7 is still owned, so the overall answer also
    // shows that its invalid step does not count.
    DataManager::PlayerData->GameResources->ChangeResource(ResourceTypes::Diamond, -6);
    EXPECT_FALSE(HeroProgressionService::CanAffordMasteryUpgrade(1));
    EXPECT_FALSE(HeroProgressionService::HasAffordableMasteryUpgrade());
}

}  // namespace
}  // namespace game
