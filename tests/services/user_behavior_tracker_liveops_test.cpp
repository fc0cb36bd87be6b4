/*
 * Checks the live event side of UserBehaviorTracker: visits with an id and a running clock, quest
 * and milestone events, lucky spin results and token earnings. A visit is static tracker state
 * that an open call starts and a matching close call ends, so the order of calls within a test
 * matters. The lucky spin tests supply their own wheel through a replaceable query, which the
 * fixture restores. Results are read back from the recorded events by name, mostly as ordered
 * "name=value" texts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "events/lucky_spin/lucky_spin_runtime.h"
#include "events/lucky_spin/service/lucky_spin_results.h"
#include "services/user_behavior_tracker.h"
#include "services/user_behavior_tracker_fixture.h"

namespace game::testing {
namespace {

using Names = std::vector<std::string>;

class UserBehaviorTrackerLiveopsTest : public UserBehaviorTrackerFixture {
protected:
    // WheelQuery is static, so the original query is put back; otherwise later tests would keep
    // getting this test's wheel.
    ~UserBehaviorTrackerLiveopsTest() override { LuckySpinRuntime::WheelQuery = savedWheelQuery_; }

    static void UseWheel(const std::shared_ptr<LuckySpinWheelSO>& wheel) {
        // The closure holds its own shared pointer, so the wheel stays alive for as long as the
        // query is installed.
        LuckySpinRuntime::WheelQuery = [wheel] { return wheel; };
    }

    // Its initializer runs while the fixture is built, before a test body can replace the query,
    // so it holds the original.
    std::function<LuckySpinWheelPtr()> savedWheelQuery_ = LuckySpinRuntime::WheelQuery;

    // Real time passes without the game's frames counting it.
    void PassRealSeconds(float seconds) { host.host().Step(seconds, seconds); }

    // Fills only the slot id, the special flag and the pity count left after the spin; the rest
    // keeps its defaults.
    static LuckySpinResult Result(const std::string& slot, bool special, int pityAfter) {
        LuckySpinResult result;
        result.Slot.SlotId = slot;
        result.Slot.IsSpecial = special;
        result.PityCountAfterSpin = pityAfter;
        return result;
    }
};

TEST_F(UserBehaviorTrackerLiveopsTest, AVisitReportsItsRunningTimeAcrossAPause) {
    UserBehaviorTracker::SendLiveopsOpenTracking("wheel", 5, std::nullopt, false);
    const std::string id = UserBehaviorTracker::LiveopsSessionId();
    ASSERT_EQ(id.size(), 32u);
    PassRealSeconds(0.5f);
    // Opening the same type again continues the visit: the id stays and no second liveops_open is
    // sent.
    UserBehaviorTracker::SendLiveopsOpenTracking("wheel", 5, std::nullopt, false);
    EXPECT_EQ(UserBehaviorTracker::LiveopsSessionId(), id);
    UserBehaviorTracker::PauseLiveopsClock();
    PassRealSeconds(10.0f);
    UserBehaviorTracker::ResumeLiveopsClock();
    // The repeated resume must change nothing. The clock counts 0.5 s before the pause and 1.0 s
    // after it, which gives 1500 ms; the 10 s between are left out.
    UserBehaviorTracker::ResumeLiveopsClock();
    PassRealSeconds(1.0f);
    UserBehaviorTracker::SendLiveopsCloseTracking("wheel", 4, 2, false);

    EXPECT_EQ(EventsNamed("liveops_open").size(), 1u);
    // The event day of 2 comes from the close call, as the open call gave none. The config version
    // is compared with the value just sent, so for it only the presence and the position are
    // checked.
    EXPECT_EQ(LastParameters("liveops_close"),
              (Names{"liveops_id=" + id, "liveops_type=wheel", "event_day=2", "liveops_duration=1500",
                     "token_balance=4", "stage_id=1", "stage_number=31",
                     "stage_config_version=" + LastValue("liveops_close", "stage_config_version")}));
    EXPECT_TRUE(UserBehaviorTracker::LiveopsSessionId().empty());
}

TEST_F(UserBehaviorTrackerLiveopsTest, AnotherTypeReplacesTheVisitWithoutAClose) {
    UserBehaviorTracker::SendLiveopsOpenTracking("wheel", 0, std::nullopt, false);
    const std::string wheel = UserBehaviorTracker::LiveopsSessionId();
    UserBehaviorTracker::SendLiveopsOpenTracking("lucky_spin", 0, std::nullopt, false);
    EXPECT_NE(UserBehaviorTracker::LiveopsSessionId(), wheel);
    // The wheel visit has already been replaced, so closing it sends nothing and leaves the
    // lucky_spin visit open for its own close.
    UserBehaviorTracker::SendLiveopsCloseTracking("wheel", 0, std::nullopt, false);
    EXPECT_TRUE(EventsNamed("liveops_close").empty());
    UserBehaviorTracker::SendLiveopsCloseTracking("lucky_spin", 0, std::nullopt, false);
    // The first close ended the visit, so this one has nothing to report and the count stays at 1.
    UserBehaviorTracker::SendLiveopsCloseTracking("lucky_spin", 0, std::nullopt, false);
    EXPECT_EQ(EventsNamed("liveops_close").size(), 1u);
    EXPECT_EQ(LastValue("liveops_close", "liveops_type"), "lucky_spin");
}

TEST_F(UserBehaviorTrackerLiveopsTest, AnAutoClaimCarriesNoVisitId) {
    UserBehaviorTracker::SendLiveopsOpenTracking("carnival_7day", 0, 1, true);
    // A visit is open here, yet the automatic claim leaves out liveops_id and starts with
    // liveops_type. The manual claim that follows, in the same visit, does carry the id.
    UserBehaviorTracker::SendLiveopsSeasonQuestTracking("carnival_7day", 1, "q1", 1, true, "auto_claim", 3);
    EXPECT_EQ(ParameterNames("liveops_quest").back().front(), "liveops_type");
    UserBehaviorTracker::SendLiveopsSeasonQuestTracking("carnival_7day", 1, "q1", 1, true, "claim", 3);
    EXPECT_EQ(ParameterNames("liveops_quest").back(),
              (Names{"liveops_id", "liveops_type", "event_day", "quest_id", "quest_day", "is_day_unlocked",
                     "action", "token_balance", "stage_id", "stage_number", "stage_config_version"}));
    UserBehaviorTracker::SendLiveopsSeasonMilestoneTracking("carnival_7day", 1, 2, 40, "auto_claim", 3);
    EXPECT_EQ(ParameterNames("liveops_milestone").back().front(), "liveops_type");
}

TEST(UserBehaviorTrackerSlotsTest, SlotResultsAreCutAtACommaWithinOneHundredCharacters) {
    struct Case {
        const char* label;
        Names ids;
        std::string expected;
    };
    Names fifteen;
    for (int i = 0; i < 15; ++i) fifteen.push_back("slot_" + std::to_string(1000 + i));
    std::string firstTen;
    // Each id has 9 characters, so ten ids with nine commas make 99 and the next comma is the
    // 100th character. The cut falls on that comma, and no id is left in part.
    for (int i = 0; i < 10; ++i) firstTen += (i ? "," : "") + fifteen[static_cast<size_t>(i)];
    const std::string longId(150, 'x');
    // Where no comma after the start lies within reach, the text is cut at 100 characters flat: a
    // comma at index 0 would leave nothing, so it is not used. A comma at index 100 ends a first
    // id of exactly 100 characters, which stays whole.
    const Case cases[] = {
        {"none", {}, ""},
        {"short", {"a", "b"}, "a,b"},
        {"fifteen ids", fifteen, firstTen},
        {"one long id", {longId}, std::string(100, 'x')},
        {"comma at 0", {"", longId}, "," + std::string(99, 'x')},
        {"comma at 100", {std::string(100, 'y'), "b"}, std::string(100, 'y')},
        {"comma after 100", {std::string(101, 'y'), "b"}, std::string(100, 'y')},
    };
    for (const Case& c : cases) EXPECT_EQ(UserBehaviorTracker::JoinSlotResults(c.ids), c.expected) << c.label;
}

TEST_F(UserBehaviorTrackerLiveopsTest, ASpinIsAPityHitFromThresholdMinusOne) {
    auto wheel = std::make_shared<LuckySpinWheelSO>();
    // With a threshold of 5, a spin that starts from a pity count of 4 is a hit.
    wheel->PityThreshold = 5;
    UseWheel(wheel);
    struct Case {
        int pityBefore;
        std::vector<LuckySpinResult> results;
        const char* pity;
        const char* special;
    };
    // The first row starts at 4 and hits. The second starts at 3 and is special without being a
    // pity hit. In the third the first spin moves the count from 3 to 4, so the second spin is the
    // hit and marks the whole batch.
    const Case cases[] = {
        {4, {Result("a", false, 0)}, "yes", "no"},
        {3, {Result("a", true, 4)}, "no", "yes"},
        {3, {Result("a", false, 4), Result("b", false, 0)}, "yes", "no"},
    };
    for (const Case& c : cases) {
        LuckySpinBatchResult batch;
        batch.Results = c.results;
        UserBehaviorTracker::SendLuckySpinLiveopsSpinTracking(batch, c.pityBefore);
        EXPECT_EQ(LastValue("liveops_spin", "is_pity"), c.pity) << c.pityBefore;
        EXPECT_EQ(LastValue("liveops_spin", "is_special_hit"), c.special) << c.pityBefore;
        EXPECT_EQ(LastValue("liveops_spin", "spin_type"), std::to_string(c.results.size()));
    }
    // A batch without results sends nothing, so the count stays at the three events from the
    // table.
    UserBehaviorTracker::SendLuckySpinLiveopsSpinTracking(LuckySpinBatchResult{}, 4);
    EXPECT_EQ(EventsNamed("liveops_spin").size(), 3u);
}

TEST_F(UserBehaviorTrackerLiveopsTest, MilestoneIndexZeroSendsNothing) {
    auto wheel = std::make_shared<LuckySpinWheelSO>();
    wheel->Milestones = {LuckySpinMilestoneConfig{.MilestoneId = "m1"},
                         LuckySpinMilestoneConfig{.MilestoneId = "m2"}};
    UseWheel(wheel);
    UserBehaviorTracker::SendLiveopsMilestoneTracking("lucky_spin", 0, true);
    // The wheel has no milestone "m9", so there is no position to report and no event goes out.
    UserBehaviorTracker::SendLuckySpinLiveopsMilestoneTracking("m9");
    EXPECT_TRUE(EventsNamed("liveops_milestone").empty());
    UserBehaviorTracker::SendLuckySpinLiveopsMilestoneTracking("m2");
    // Positions are counted from one: "m2" is the second entry and is sent as 2, which leaves 0 to
    // mean no milestone.
    EXPECT_EQ(LastValue("liveops_milestone", "milestone_index"), "2");
    EXPECT_EQ(LastValue("liveops_milestone", "action"), "claim");
}

TEST_F(UserBehaviorTrackerLiveopsTest, TokenEarningsAreSummedPerTokenWithTheKindsPlacement) {
    DataManager::PlayerData->LuckySpinData->EquipmentTokenAmount = 9;
    RewardItem equipment;
    equipment.RewardType = RewardType::EquipmentToken;
    equipment.Quantity = 2;
    RewardItem gold;
    gold.RewardType = RewardType::Gold;
    gold.Quantity = 50;
    const std::vector<RewardItem> rewards = {equipment, gold, equipment};
    // The two equipment entries of 2 become one event with an amount of 4, and the gold is left
    // out because it is not a spin token. The balance of 9 is read from the save, not worked out
    // from the rewards.
    UserBehaviorTracker::SendLuckySpinTokenEarnTracking(&rewards, LuckySpinTokenEarn::Ads);
    // A null reward list is accepted and sends nothing.
    UserBehaviorTracker::SendLuckySpinTokenEarnTracking(nullptr, LuckySpinTokenEarn::Ads);
    ASSERT_EQ(EventsNamed("resource_earn").size(), 1u);
    const auto sent = LastParameters("resource_earn");
    // Only the first seven parameters are compared, so whatever the tracker adds after them does
    // not matter here.
    EXPECT_EQ(Names(sent.begin(), sent.begin() + 7),
              (Names{"resource_type=item", "resource_name=equipment_token", "resource_amount=4",
                     "resource_balance=9", "source=watch_ads", "placement=watch_ads",
                     "placement_detail=lucky_spin_ads_token"}));
}

}  // namespace
}  // namespace game::testing
