/*
 * Checks a rule text of level:streak pairs that decides whether a lost game shows an ad. The
 * parser is tested alone first, then the decision, which joins the rule, the player's level and
 * the streak passed in, and may also remove the stored streak.
 */
#include "services/remote_show_inter_lose_game.h"

#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "engine/platform/player_prefs.h"
#include "engine/test_host.h"

namespace game {
namespace {

using engine::PlayerPrefs;
using Pairs = std::vector<RemoteShowInterLoseGame::LevelStreak>;

TEST(RemoteShowInterLoseGameTest, ReadsTheRulePairsItCan) {
    struct Case {
        const char* text;
        Pairs pairs;
    };
    // Braces, quotes and spaces are ignored. A pair is dropped unless it has exactly two numbers,
    // both above zero, so of the five pairs in the third text only 6:2 is left.
    const Case cases[] = {
        {"5:3", {{5, 3}}},
        {"  {{\"10\": \"2\", 3 :1}} ", {{10, 2}, {3, 1}}},
        {"{5:0,0:2,-1:3,4:-2,6:2}", {{6, 2}}},
        {"a:1,2:b,1:2:3,7,,8:+4", {{8, 4}}},
        {"", {}},
        {"{}", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(RemoteShowInterLoseGame::ParseRule(c.text), c.pairs) << c.text;
}

class CheckShowAdsTest : public ::testing::Test {
protected:
    CheckShowAdsTest() {
        DataManager::PlayerData.emplace();
        DataManager::PlayerData->LevelProgress = 5;
    }
    void SetRule(const char* text) { PlayerPrefs::SetString(RemoteShowInterLoseGame::kRuleKey, text); }
    void SetStreak() { PlayerPrefs::SetInt(DataManager::LoseStreakKey, 3); }
    static bool StreakKept() { return PlayerPrefs::HasKey(DataManager::LoseStreakKey); }

    engine::TestHost host_;
};

TEST_F(CheckShowAdsTest, AppliesThePairsInTextOrder) {
    struct Case {
        const char* rule;
        int loseStreak;
        bool show;
        bool streakKept;
    };
    // The player is at level 5. In "10:1,3:2" level 10 is not reached, which removes the stored
    // streak, and then 3:2 is met by a streak of 2 and shows the ad. In "5:3" the level is
    // reached, so a streak of 2 shows nothing but keeps the stored one.
    const Case cases[] = {
        {"", 9, false, false},      {"5:3", 3, true, true},       {"5:3", 2, false, true},
        {"6:1", 9, false, false},   {"10:1,3:2", 2, true, false}, {"10:1,3:4", 2, false, false},
        {"3:9,4:2", 2, true, true}, {"x:y", 9, false, true},
    };
    for (const Case& c : cases) {
        SetRule(c.rule);
        // Stored anew for each case, since a case may remove it. The stored 3 does not decide the
        // answer: "5:3" with 2 passed in shows nothing.
        SetStreak();
        EXPECT_EQ(RemoteShowInterLoseGame::CheckShowAds(c.loseStreak), c.show)
            << c.rule << " " << c.loseStreak;
        EXPECT_EQ(StreakKept(), c.streakKept) << c.rule << " " << c.loseStreak;
    }
}

TEST_F(CheckShowAdsTest, RemovedForcedAdsNeverShowAndTheSourceCanBeReplaced) {
    // Level 5 and a streak of 9 would meet this rule, so the false below comes from the flag
    // alone.
    SetRule("1:1");
    SetStreak();
    DataManager::PlayerData->RemoveImperativeAds = true;
    EXPECT_FALSE(RemoteShowInterLoseGame::CheckShowAds(9));
    EXPECT_TRUE(StreakKept());

    DataManager::PlayerData->RemoveImperativeAds = false;
    // The stored "1:1" would show an ad. Level 9 is out of reach, so false and a removed streak
    // prove that the new source is read.
    RemoteShowInterLoseGame::SetRuleSource([] { return std::string("9:1"); });
    EXPECT_FALSE(RemoteShowInterLoseGame::CheckShowAds(9));
    EXPECT_FALSE(StreakKept());
}

}  // namespace
}  // namespace game
