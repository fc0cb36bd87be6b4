/*
 * Follows milestones and quests from progress to claim. The tests put spin counts or quest
 * progress straight into the session's saved data, call the service, and check the error code, the
 * rewards handed out, the saved state and the events raised. Claims are all or nothing: when the
 * reward path refuses a reward, the milestone or quest must stay open. The quest draw is steered
 * by scripted random values, so its first pick is known in advance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "events/lucky_spin/lucky_spin_fixture.h"

namespace game {
namespace {

using testing::LuckySpinTestQuest;

class LuckySpinProgressTest : public testing::LuckySpinTest {
protected:
    std::vector<std::string> Drawn() {
        std::vector<std::string> ids;
        // An id without a value becomes an empty string, so the list keeps the length of the saved
        // one.
        for (const Text& id : *Session().SelectedQuestIds) ids.push_back(id.value_or(""));
        return ids;
    }
    static std::vector<int> Quantities(const RewardList& rewards) {
        std::vector<int> quantities;
        for (const RewardItemPtr& reward : rewards) quantities.push_back(reward->Quantity);
        return quantities;
    }
};

TEST_F(LuckySpinProgressTest, ClaimingAMilestoneClaimsEveryReachedOne) {
    StartSession();
    // 25 spins reach the milestones at 10 and 20 but not the one at 30. A test milestone pays as
    // many gems as its spin count, so one claim brings 10 + 20 = 30 gems and marks both.
    Session().TotalSuccessfulSpins = 25;
    RewardList rewards;
    EXPECT_EQ(Service().ClaimMilestone("w1_m10", rewards), LuckySpinError::None);
    EXPECT_EQ(Quantities(rewards), (std::vector<int>{10, 20}));
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), 30);
    EXPECT_EQ(Session().ClaimedMilestoneIds->size(), 2u);
    EXPECT_EQ(Service().ClaimMilestone("w1_m20", rewards), LuckySpinError::MilestoneAlreadyClaimed);
    EXPECT_EQ(Service().ClaimMilestone("w1_m30", rewards), LuckySpinError::MilestoneNotReady);
    EXPECT_EQ(Service().ClaimMilestone("w2_m10", rewards), LuckySpinError::MilestoneNotFound)
        << "another wheel's milestone";
}

// Marking a milestone claimed before a grant the reward path refuses would lose its rewards for good.
TEST_F(LuckySpinProgressTest, AMilestoneWhoseRewardsTheRewardPathRefusesStaysOpen) {
    (*config->RotationOrder[0]->Milestones[0]).Rewards = {testing::Reward(RewardType::Equipment, 1, 1001)};
    StartSession();
    Session().TotalSuccessfulSpins = 25;
    // A full copy, so the comparison below catches a change anywhere in the record. The milestone
    // at 20 is reached as well and could be paid, yet it must not be claimed on its own when the
    // one at 10 is refused.
    const LuckySpinSaveData before = Data();
    RewardList rewards;
    EXPECT_EQ(Service().ClaimMilestone("w1_m10", rewards), LuckySpinError::InvalidConfig);
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(Data(), before);
    EXPECT_EQ(saves, 0);
}

TEST_F(LuckySpinProgressTest, TheQuestDrawTakesDistinctIdsOfThePool) {
    // Six entries but five distinct ids, as "a" appears twice.
    config->DailyQuestPool = {LuckySpinTestQuest("a", LuckySpinQuestType::KillEnemies, 5),
                              LuckySpinTestQuest("b", LuckySpinQuestType::CompleteStage, 5),
                              LuckySpinTestQuest("a", LuckySpinQuestType::OpenChest, 5),
                              LuckySpinTestQuest("c", LuckySpinQuestType::SpendEnergy, 5),
                              LuckySpinTestQuest("d", LuckySpinQuestType::MergeEquipment, 5),
                              LuckySpinTestQuest("e", LuckySpinQuestType::UpgradeEquipment, 5)};
    struct Case {
        int count;
        size_t drawn;
    };
    // A count of 4 is met in full; a count of 9 is capped at the five distinct ids.
    for (const Case c : {Case{4, 4}, Case{9, 5}}) {
        // A fresh record for each case, so that a session is drawn anew instead of the previous
        // case's being kept.
        DataManager::PlayerData.emplace();
        config->SessionQuestCount = c.count;
        rolls = {0.9, 0.0, 0.5, 0.99, 0.3};
        LuckySpinService service(
            config, LuckySpinRepository([] {}), [] { return testing::kLuckySpinStart; },
            [this] {
                // There is no fallback value here as in the fixture, and front() on an empty deque
                // is undefined. The script must hold at least one value per pick; five are enough
                // for five ids.
                const double value = rolls.front();
                rolls.pop_front();
                return value;
            });
        ASSERT_TRUE(service.EnsureCurrentSession(false));
        const std::vector<std::string> drawn = Drawn();
        EXPECT_EQ(drawn.size(), c.drawn) << c.count;
        EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), c.drawn) << c.count;
        // 0.9 * 5 = 4.5 is cut to index 4 of a, b, c, d, e.
        EXPECT_EQ(drawn.front(), "e") << "0.9 of five candidates";
        EXPECT_TRUE(Session().QuestsInitialized);
    }
}

TEST_F(LuckySpinProgressTest, ProgressStopsAtTheTargetAndCompletesOnce) {
    config->DailyQuestPool = {LuckySpinTestQuest("kill", LuckySpinQuestType::KillEnemies, 10),
                              LuckySpinTestQuest("kill2", LuckySpinQuestType::KillEnemies, 20),
                              LuckySpinTestQuest("stage", LuckySpinQuestType::CompleteStage, 3)};
    StartSession();
    ASSERT_EQ(Service().SessionQuests().size(), 3u);
    // The call returns a reference into the saved progress, so the assignment changes what the
    // service reads next. Then 8 + 7 = 15 is held at the target of 10.
    Service().GetOrCreateQuestProgress("kill").Progress = 8;
    EXPECT_TRUE(Service().UpdateQuestProgress(LuckySpinQuestType::KillEnemies, 7));
    EXPECT_EQ(Service().GetOrCreateQuestProgress("kill").Progress, 10);
    EXPECT_EQ(Service().GetOrCreateQuestProgress("kill2").Progress, 7) << "both quests of the kind advance";
    // Two quests moved, but the events are raised once for the whole update.
    EXPECT_EQ(events, (std::vector<std::string>{"data", "claimable"}));
    EXPECT_TRUE(Service().HasClaimableQuest());
    events.clear();
    // Now both kill quests stand at their targets, so a further update changes nothing, returns
    // false and stays silent.
    Service().GetOrCreateQuestProgress("kill2").Progress = 20;
    EXPECT_FALSE(Service().UpdateQuestProgress(LuckySpinQuestType::KillEnemies, 5));
    EXPECT_TRUE(events.empty());

    RewardList rewards;
    EXPECT_EQ(Service().ClaimQuest("stage", rewards), LuckySpinError::QuestNotReady);
    EXPECT_EQ(Service().ClaimQuest("kill", rewards), LuckySpinError::None);
    EXPECT_EQ(Data().TokenAmount, 1);
    EXPECT_EQ(Service().ClaimQuest("kill", rewards), LuckySpinError::QuestAlreadyClaimed);
    EXPECT_EQ(Service().ClaimQuest("nope", rewards), LuckySpinError::QuestNotFound);

    (*config->DailyQuestPool[2]).TargetAmount = 2;
    // The progress was valid under the old target of 3; the target was just lowered to 2. The
    // update writes the clamped 2 rather than 3 + 1, and still counts that as a change.
    Service().GetOrCreateQuestProgress("stage").Progress = 3;
    EXPECT_TRUE(Service().UpdateQuestProgress(LuckySpinQuestType::CompleteStage, 1));
    EXPECT_EQ(Service().GetOrCreateQuestProgress("stage").Progress, 2) << "a lowered target clamps down";
}

TEST_F(LuckySpinProgressTest, AQuestWhoseRewardsTheRewardPathRefusesStaysClaimable) {
    LuckySpinQuestConfig quest = LuckySpinTestQuest("kill", LuckySpinQuestType::KillEnemies, 1);
    // The same kind of reward the milestone test uses to provoke a refusal.
    quest.Rewards = {testing::Reward(RewardType::Equipment, 1, 1001)};
    config->DailyQuestPool = {quest};
    StartSession();
    Service().GetOrCreateQuestProgress("kill").Progress = 1;
    RewardList rewards;
    EXPECT_EQ(Service().ClaimQuest("kill", rewards), LuckySpinError::InvalidConfig);
    // The claimed flag may only be set once the grant has gone through, so the quest can still be
    // claimed later.
    EXPECT_FALSE(Service().GetOrCreateQuestProgress("kill").IsClaimed);
    EXPECT_TRUE(Service().HasClaimableQuest());
}

}  // namespace
}  // namespace game
