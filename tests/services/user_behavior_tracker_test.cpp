/*
 * Checks the events that UserBehaviorTracker sends for runs, resources, chests and ads, and the
 * rules that fill their values. The tracker is called through static functions and keeps static
 * state between calls, such as the started run, a blitz in progress or a pending ad request. Tests
 * set that state up through the save record and the fixture's run state, call a sender and read
 * back the recorded event. The pure text rules are tested without the fixture.
 */
#include "services/user_behavior_tracker.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/platform/player_prefs.h"
#include "services/records/ad_impression_data.h"
#include "services/user_behavior_tracker_fixture.h"

namespace game::testing {
namespace {

using Names = std::vector<std::string>;

// The hero stats in the order in which game_end sends them; the comparison is by position, so the
// order here matters.
const Names kStatNames = {"stats_health",     "stats_damage_punch",    "stats_range_punch",
                          "stats_rate_punch", "stats_critical_chance", "stats_critical_damage",
                          "stats_knockback",  "stats_life_steal"};

// Takes the names by value and appends the stats, so each expected list can be written with only
// its own parameters.
Names WithStats(Names names) {
    names.insert(names.end(), kStatNames.begin(), kStatNames.end());
    return names;
}

// TEST_F names the suite after its fixture class, so this empty class gives the tests here a suite
// of their own.
class UserBehaviorTrackerTest : public UserBehaviorTrackerFixture {};

TEST_F(UserBehaviorTrackerTest, EventsCarryTheirParametersInOrder) {
    struct Case {
        const char* label;
        std::function<void()> send;
        std::string event;
        Names names;
    };
    // Declared before the table because the game_end rows capture it by reference and use it when
    // the loop calls them.
    TrackedHeroStats hero;
    hero.Health = 90;
    hero.Level = 4;
    // The rows run in order within one test, so tracker state left by one is seen by the next. The
    // table checks names and their order only; values are covered by other tests.
    const Case cases[] = {
        {"start",
         [] { UserBehaviorTracker::SendStartGameTracking("p1", "home", 2); },
         "game_start",
         {"play_id", "stage_id", "stage_number", "stage_config_version", "game_mode", "loop_number",
          "play_type", "stage_play_number", "currency_value", "item_upgrades", "equipment", "resources",
          "reward_multiplier", "energy_cost"}},
        {"win",
         [&] { UserBehaviorTracker::SendEndGameTracking("p1", "home", 2, "win", 9000, true, 4000, hero); },
         "game_end",
         WithStats({"play_id", "stage_id", "stage_number", "stage_config_version", "game_mode", "loop_number",
                    "play_type", "stage_play_number", "game_result", "ingame_duration", "level", "progress",
                    "is_battle_boss", "battle_duration"})},
        {"loss",
         [&] {
             // A lost run adds lose_reason after the result. With no battle duration given,
             // battle_duration is left out instead of being sent empty.
             UserBehaviorTracker::SendEndGameTracking("p1", "home", 2, "lose", 9000, false, std::nullopt,
                                                      hero);
         },
         "game_end",
         WithStats({"play_id", "stage_id", "stage_number", "stage_config_version", "game_mode", "loop_number",
                    "play_type", "stage_play_number", "game_result", "lose_reason", "ingame_duration",
                    "level", "progress", "is_battle_boss"})},
        {"blitz earn",
         [] {
             // Between Begin and End an earning also carries the game mode and the challenge's
             // type and difficulty. End has to follow, or the blitz would still be active for the
             // rows after it.
             UserBehaviorTracker::BeginBlitzTracking(ChallengeType::Pet, 2);
             UserBehaviorTracker::SendResourceEarnTracking("item", "pet_food", 3, 7, "", "blitz", "chest");
             UserBehaviorTracker::EndBlitzTracking();
         },
         "resource_earn",
         {"resource_type", "resource_name", "resource_amount", "resource_balance", "source", "placement",
          "placement_detail", "stage_id", "stage_number", "stage_config_version", "game_mode",
          "challenge_type", "challenge_difficulty"}},
        {"login", [] { UserBehaviorTracker::SendLoginTracking(); }, "login", {}},
        {"death",
         [] { UserBehaviorTracker::SendInGameDeathTracking("p1", 1, 40); },
         "ingame_death",
         {"play_id", "stage_id", "prelose_count", "progress"}},
        {"revive",
         [] { UserBehaviorTracker::SendInGameReviveTracking("p1", 1, 40); },
         "ingame_revive",
         {"play_id", "stage_id", "revive_count", "progress"}},
        {"booster use",
         [] { UserBehaviorTracker::SendUseBoosterTracking("p1", "magnet", 2, "40"); },
         "booster_use",
         {"play_id", "stage_id", "booster_name", "progress", "ingame_time", "quantity"}},
        {"booster earn",
         [] { UserBehaviorTracker::SendEarnBoosterTracking("p1", "magnet", 2, std::nullopt, ""); },
         "booster_earn",
         {"play_id", "stage_id", "source", "product_id", "booster_name", "quantity"}},
        {"tutorial step",
         [] { UserBehaviorTracker::SendTutorialTracking("hero_equipment", 2, "wear_item"); },
         "tut_step",
         {"tut_name", "step_number", "step_name"}},
    };
    for (const Case& c : cases) {
        // Counted before each send because game_end appears in two rows, so its total is not
        // always 1.
        const size_t before = EventsNamed(c.event).size();
        c.send();
        const auto sent = ParameterNames(c.event);
        // Ends the test when nothing was sent, since back() must not be called on an empty list.
        ASSERT_EQ(sent.size(), before + 1) << c.label;
        EXPECT_EQ(sent.back(), c.names) << c.label;
    }
}

TEST_F(UserBehaviorTrackerTest, RunStartSnapshotsTheStageAndTheRunState) {
    // Raises only the income level, so the upgrade text must show 3 there and the new account's 1
    // for the other two.
    DataManager::PlayerData->MainMenuUpgradeData->IncomeLevel = 3;
    run->RewardMultiplier = 1.5f;
    run->EnergyCost = 10;
    ASSERT_TRUE(UserBehaviorTracker::SendStartGameTracking("p1", "home", 2));
    EXPECT_EQ(LastValue("game_start", "game_mode"), "normal");
    EXPECT_EQ(LastValue("game_start", "loop_number"), "1");
    EXPECT_EQ(LastValue("game_start", "item_upgrades"), R"({"MaxHP":1,"Income":3,"PowerUp":1})");
    // A new account has nothing to list as equipped, and the six slots are still written, each as
    // -1.
    EXPECT_EQ(LastValue("game_start", "equipment"),
              R"({"HeadArmor":-1,"BodyArmor":-1,"HandArmor":-1,"Boots":-1,"Ring":-1,"Amulet":-1})");
    EXPECT_EQ(LastValue("game_start", "reward_multiplier"), "1.5");
    EXPECT_EQ(LastValue("game_start", "energy_cost"), "10");

    // The snapshot holds while the record is the same one, and goes with it.
    DataManager::PlayerData->LevelDisplay = 40;
    // The save now says stage 40, but events of the started run keep reporting 31, the stage at
    // its start.
    EXPECT_EQ(UserBehaviorTracker::TrackingStageNumber(), 31);
    EXPECT_EQ(UserBehaviorTracker::TrackingStagePlayNumber(), 2);
    // Another creation time makes the record count as a different account. The snapshot is
    // dropped, and the stage number comes from the save again, now 40.
    DataManager::PlayerData->CreateTimeString = "2020-01-01 00:00:00";
    EXPECT_FALSE(UserBehaviorTracker::HasCurrentGameStart());
    EXPECT_EQ(UserBehaviorTracker::TrackingStageNumber(), 40);
}

TEST_F(UserBehaviorTrackerTest, HighestStageStartIsRaisedOutsideChallengesOnly) {
    run->IsChallengeRun = true;
    UserBehaviorTracker::SendStartGameTracking("p1", "home", 1);
    // A challenge run on stage 31 must not even create the key, so this asks for its presence and
    // not for its value.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("highest_stage_start"));
    run->IsChallengeRun = false;
    UserBehaviorTracker::SendStartGameTracking("p2", "home", 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("highest_stage_start"), 31);
    // The same start also updates the user property, where the number is written as text.
    EXPECT_EQ(analytics->UserProperties()["highest_stage_start"], "31");
}

TEST_F(UserBehaviorTrackerTest, LoopNumberFollowsTheStageCount) {
    struct Case {
        int stageNumber;
        int stageCount;
        int loop;
    };
    // The loops match (stageNumber - 1) / stageCount in whole numbers: 29 / 30 is 0, 30 / 30 is 1
    // and 60 / 30 is 2. The last row has no stages and must give 0 without dividing by zero.
    for (const Case c : {Case{30, 30, 0}, Case{31, 30, 1}, Case{61, 30, 2}, Case{31, 0, 0}}) {
        DataManager::PlayerData->LevelDisplay = c.stageNumber;
        holder->StageDatabase->Stages.resize(static_cast<size_t>(c.stageCount));
        EXPECT_EQ(UserBehaviorTracker::TrackingLoopNumber(), c.loop)
            << c.stageNumber << " of " << c.stageCount;
    }
}

TEST_F(UserBehaviorTrackerTest, StageProgressIsAClampedPercentWithTwoDecimals) {
    struct Case {
        int kills;
        int enemies;
        double progress;
    };
    // 12 of 36 is 33.333 and is sent as 33.33; 40 of 36 would pass 111 and is held at 100. A stage
    // without enemies gives 0, which avoids the division.
    for (const Case c : {Case{12, 36, 33.33}, Case{40, 36, 100}, Case{36, 36, 100}, Case{5, 0, 0}}) {
        run->TotalKill = c.kills;
        run->TotalStageEnemies = c.enemies;
        EXPECT_DOUBLE_EQ(UserBehaviorTracker::GetStageProgress(), c.progress) << c.kills << "/" << c.enemies;
    }
    // Without a run state there is nothing to measure, and the progress is 0 as well.
    run.reset();
    EXPECT_DOUBLE_EQ(UserBehaviorTracker::GetStageProgress(), 0);
}

TEST(UserBehaviorTrackerRulesTest, EarnSourcesFollowTheSourceThenThePlacement) {
    struct Case {
        const char* source;
        const char* placement;
        const char* expected;
    };
    // A telling source wins over the placement: "quest" stays "quest" even at an ad placement.
    // Otherwise the placement decides, as with "daily_gift" at "restore", which becomes
    // "purchase". The restore rule needs the whole word, since "restore_all" falls through to
    // "reward".
    const Case cases[] = {
        {"claim_free_gem", "shop_free_gem_ads", "watch_ads"},
        {"purchase_iap", "shop", "purchase"},
        {"quest", "shop_free_gem_ads", "quest"},
        {"", "unknown", "unknown"},
        {"daily_gift", "restore", "purchase"},
        {"", "chest_purchase", "purchase"},
        {"", "Ads_box", "reward"},
        {"", "restore_all", "reward"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UserBehaviorTracker::NormalizeEarnSource(c.source, c.placement), c.expected)
            << c.source << " / " << c.placement;
    EXPECT_EQ(UserBehaviorTracker::NormalizePlacement(""), "unknown");
}

TEST(UserBehaviorTrackerRulesTest, RewardMultipliersDropTrailingZeros) {
    // The values are exact in binary, so the texts depend only on the trimming: a whole number
    // also loses its point, and 2.25 keeps both decimals.
    EXPECT_EQ(UserBehaviorTracker::FormatRewardMultiplier(1.0f), "1");
    EXPECT_EQ(UserBehaviorTracker::FormatRewardMultiplier(1.5f), "1.5");
    EXPECT_EQ(UserBehaviorTracker::FormatRewardMultiplier(2.25f), "2.25");
}

TEST_F(UserBehaviorTrackerTest, ChestsAreCountedOneEventEach) {
    DataManager::PlayerData->SilverChestOpenCount = 4;
    // Opening three chests from a count of 4 sends three events with 5, 6 and 7, so each chest has
    // its own running number.
    UserBehaviorTracker::SendOpenChestTracking(KeyType::Silver, "gem", 3);
    UserBehaviorTracker::SendOpenChestTracking(KeyType::Gold, "gem", 0);
    // A key type that is neither silver nor gold here sends no event and leaves both counters
    // alone, just as the zero quantity above does.
    UserBehaviorTracker::SendOpenChestTracking(static_cast<KeyType>(2), "gem", 1);
    std::vector<std::string> counts;
    for (const auto& event : EventsNamed("open_chest"))
        counts.push_back(event.parameters.at("chest_type") + " " + event.parameters.at("open_count"));
    EXPECT_EQ(counts, (Names{"Silver 5", "Silver 6", "Silver 7"}));
    EXPECT_EQ(DataManager::PlayerData->SilverChestOpenCount, 7);
    EXPECT_EQ(DataManager::PlayerData->GoldChestOpenCount, 0);
}

TEST_F(UserBehaviorTrackerTest, AdEventsTakeThePendingChallengeRequestThenThePostRunMode) {
    UserBehaviorTracker::BeginChallengeAdRequest("challenge_skip", ChallengeType::Energy, 3);
    // Both contexts are set at once, so the checks below show which one wins for a given
    // placement.
    UserBehaviorTracker::CapturePostRunAdContext(RunModeTrackingContext("challenge", "pet", 1));
    AdImpressionData matching;
    matching.Placement = "challenge_skip";
    // The placement equals that of the pending request, so the energy challenge with difficulty 3
    // is used and not the pet run.
    UserBehaviorTracker::PopulateAdGameContext(matching);
    EXPECT_EQ(matching.StageNumber, 31);
    EXPECT_EQ(matching.GameMode, "challenge");
    EXPECT_EQ(matching.ChallengeType, "energy");
    EXPECT_EQ(matching.ChallengeDifficulty, 3);

    AdImpressionData other;
    other.Placement = "end_game";
    // "end_game" does not match the pending request, so the mode of the run just finished applies.
    UserBehaviorTracker::PopulateAdGameContext(other);
    EXPECT_EQ(other.ChallengeType, "pet");

    UserBehaviorTracker::EndChallengeAdRequest();
    UserBehaviorTracker::ClearPostRunAdContext();
    // The same record is filled again on purpose: the challenge type and difficulty from the first
    // call must be cleared, not left beside the normal mode.
    UserBehaviorTracker::PopulateAdGameContext(matching);
    EXPECT_EQ(matching.GameMode, "normal");
    EXPECT_EQ(matching.ChallengeType, "");
    EXPECT_EQ(matching.ChallengeDifficulty, std::nullopt);
}

}  // namespace
}  // namespace game::testing
