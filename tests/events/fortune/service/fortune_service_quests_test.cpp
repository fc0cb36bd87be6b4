/*
 * Covers quest progress, claims and the hand-out of rewards left over when a session ends.
 * Progress is added directly through the service, which these tests never start, so no tracker
 * listens or saves. A finished quest can be claimed while its session runs; at the session's end
 * its unclaimed rewards move to a pending list, which is later granted in one go. Gold, gems,
 * saves, bus events and analytics are compared before and after each step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/fortune/service/fortune_quest_fixture.h"
#include "support/await_on_host.h"

namespace game::testing {
namespace {

class FortuneServiceQuestsTest : public FortuneQuestTest {
protected:
    // The third quest has a target of 0 on purpose, to check how such a target is read.
    FortuneServiceQuestsTest() {
        SetQuests(
            {FortuneTestQuest("kills3", FortuneQuestType::KillEnemies, 3, {Reward(RewardType::Gold, 100)}),
             FortuneTestQuest("kills10", FortuneQuestType::KillEnemies, 10, {Reward(RewardType::Gold, 100)}),
             FortuneTestQuest("runs", FortuneQuestType::CompleteRun, 0, {Reward(RewardType::Gem, 7)})});
        BeginBoth(now);
    }

    static int Gold() { return DataManager::GetResourceAmount(ResourceTypes::Gold); }
    static std::vector<Nested<FortunePendingRewardSaveData>>& Pending() {
        return *Data().PendingQuestRewards;
    }
    // The "action" of each quest analytics event, as "quest:action".
    std::vector<std::string> QuestEvents() {
        // The analytics events arrive over a few frames. The result holds every quest event since
        // the test began, not only those since the last call, so later expectations repeat the
        // earlier entries.
        host_.Step(4);
        std::vector<std::string> sent;
        for (const auto& event : analytics->Events())
            if (event.name == "liveops_quest")
                sent.push_back(event.parameters.at("quest_id") + ":" + event.parameters.at("action"));
        return sent;
    }
    // Ends the equipment session: the clock at its end, then synced.
    void EndSession() {
        // The exact end second already counts as over. Sync then settles the session and moves on
        // to the next wheel.
        now = Data().SessionEndTimestamp;
        ASSERT_TRUE(Service().Sync());
    }
    // A reward the reward path refuses: equipment with no catalogue to take it.
    static RewardItemPtr RefusedReward() { return Reward(RewardType::Equipment, 1, 1001); }
};

TEST_F(FortuneServiceQuestsTest, ProgressAdvancesEveryQuestOfTheKindAndOnlyACompletionIsAnnounced) {
    // Five kills fill kills3, capped at 3, and bring kills10 to 5, so only kills3 is announced as
    // complete.
    EXPECT_TRUE(Service().AddQuestProgress(FortuneQuestType::KillEnemies, 5));
    EXPECT_EQ(Progress("kills3"), 3);
    EXPECT_EQ(Progress("kills10"), 5);
    EXPECT_EQ(QuestEvents(), std::vector<std::string>{"kills3:complete"});
    EXPECT_EQ(events, std::vector<std::string>{"data"});
    EXPECT_EQ(saves, 0) << "the tracker saves";

    events.clear();
    EXPECT_TRUE(Service().AddQuestProgress(FortuneQuestType::KillEnemies, 2));
    EXPECT_EQ(Progress("kills10"), 7);
    EXPECT_TRUE(events.empty()) << "no completion, no announcement";
    // Zero and negative amounts are refused, so progress can never be lowered this way.
    for (int amount : {0, -4})
        EXPECT_FALSE(Service().AddQuestProgress(FortuneQuestType::KillEnemies, amount));
    EXPECT_FALSE(Service().AddQuestProgress(FortuneQuestType::OpenEgg, 1)) << "no quest of that kind";
    EXPECT_TRUE(Service().AddQuestProgress(FortuneQuestType::CompleteRun, 1));
    EXPECT_TRUE(Service().IsQuestCompleted(FortuneType::Equipment, equipmentQuests->GetQuest("runs")))
        << "a target below 1 is 1";
    EXPECT_TRUE(Service().HasClaimableQuest(FortuneType::Equipment));
    EXPECT_FALSE(Service().HasClaimableQuest(FortuneType::Pet));
    EXPECT_TRUE(Service().HasClaimableReward(FortuneType::Equipment))
        << "a finished quest, without tokens or shop";

    // Progress depends on the clock itself and not on the last Sync: the session is still the
    // current one here, but its time is up.
    now = Data().SessionEndTimestamp;
    EXPECT_FALSE(Service().AddQuestProgress(FortuneQuestType::KillEnemies, 1)) << "the time is up, unsynced";
    EXPECT_EQ(Progress("kills10"), 7);
}

TEST_F(FortuneServiceQuestsTest, ClaimsGrantFinishedQuestsOnceAndRefuseTheRest) {
    RewardList rewards;
    engine::Action changed;
    EXPECT_EQ(Service().ClaimAllQuests(FortuneType::Equipment, rewards, changed),
              FortuneError::QuestNotReady);
    EXPECT_TRUE(rewards.empty());
    ASSERT_TRUE(Service().AddQuestProgress(FortuneQuestType::KillEnemies, 3));
    struct Case {
        FortuneType type;
        const char* id;
        FortuneError error;
    };
    // The rows run in order against one state: the last expects kills3 to be claimed already by
    // the row before it.
    const Case cases[] = {
        {FortuneType::Pet, "pet_kills", FortuneError::NotActive},
        {FortuneType::Equipment, "missing", FortuneError::QuestNotFound},
        {FortuneType::Equipment, "kills10", FortuneError::QuestNotReady},
        {FortuneType::Equipment, "kills3", FortuneError::None},
        {FortuneType::Equipment, "kills3", FortuneError::QuestAlreadyClaimed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const int gold = Gold();
        EXPECT_EQ(Service().ClaimQuest(c.type, c.id, rewards, changed), c.error);
        EXPECT_EQ(Gold() - gold, c.error == FortuneError::None ? 100 : 0);
        // The list is refilled by each call and not added to: after the successful claim it holds
        // one reward, and the repeated claim must leave it empty.
        EXPECT_EQ(rewards.size(), c.error == FortuneError::None ? 1u : 0u);
    }
    EXPECT_TRUE(Service().IsQuestClaimed(FortuneType::Equipment, "kills3"));
    EXPECT_EQ(Service().ClaimAllQuests(FortuneType::Equipment, rewards, changed), FortuneError::QuestNotReady)
        << "the claimed quest is not claimed again";

    // Brings kills10 from 3 to its cap of 10. With runs finished as well, two quests are left to
    // claim.
    ASSERT_TRUE(Service().AddQuestProgress(FortuneQuestType::KillEnemies, 20));
    ASSERT_TRUE(Service().AddQuestProgress(FortuneQuestType::CompleteRun, 1));
    const int gold = Gold();
    saves = 0;
    EXPECT_EQ(Service().ClaimAllQuests(FortuneType::Equipment, rewards, changed), FortuneError::None);
    EXPECT_EQ(rewards.size(), 2u);
    // Only kills10 pays gold here; 200 would mean that kills3 was paid a second time.
    EXPECT_EQ(Gold() - gold, 100);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), 7);
    // Both quests are claimed in a single save.
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(Service().HasClaimableQuest(FortuneType::Equipment));
    EXPECT_EQ(QuestEvents(), (std::vector<std::string>{"kills3:complete", "kills3:claim", "kills10:complete",
                                                       "runs:complete", "kills10:claim", "runs:claim"}));
}

// F5: quests are not marked claimed for rewards the reward path refuses.
TEST_F(FortuneServiceQuestsTest, AClaimTheRewardPathWouldRefuseMarksNothing) {
    // The first record is kills3, so the quest can be finished as usual and only its reward stands
    // in the way of the claim.
    equipmentQuests->Records[0]->Rewards = {RefusedReward()};
    ASSERT_TRUE(Service().AddQuestProgress(FortuneQuestType::KillEnemies, 3));
    RewardList rewards;
    engine::Action changed;
    // The refusal has to come before the quest is marked, or the player would lose the reward with
    // no way to claim it again.
    EXPECT_EQ(Service().ClaimQuest(FortuneType::Equipment, "kills3", rewards, changed),
              FortuneError::InvalidConfig);
    EXPECT_EQ(Service().ClaimAllQuests(FortuneType::Equipment, rewards, changed),
              FortuneError::InvalidConfig);
    EXPECT_FALSE(Service().IsQuestClaimed(FortuneType::Equipment, "kills3"));
    EXPECT_TRUE(rewards.empty());
}

TEST_F(FortuneServiceQuestsTest, ASessionEndOwesItsFinishedQuestsAndMilestonesInOneMergedHandOut) {
    (*config->EquipmentFortune->Records[0]->Milestones[0]).Rewards = {Reward(RewardType::Gold, 50)};
    // Ten spins reach the milestone at 10 and stay below those at 20 and 30, so one milestone is
    // owed.
    State(FortuneType::Equipment).TotalSuccessfulSpins = 10;
    equipmentQuests->Records[2]->Rewards = {Reward(RewardType::Equipment, 1, 1001, RarityType::Rare),
                                            Reward(RewardType::Equipment, 1, 1001, RarityType::Rare)};
    // Ten kills finish both kill quests at once, as each is capped at its own target.
    ASSERT_TRUE(Service().AddQuestProgress(FortuneQuestType::KillEnemies, 10));
    ASSERT_TRUE(Service().AddQuestProgress(FortuneQuestType::CompleteRun, 1));
    EndSession();
    // The list has one entry for each reward, not for each quest: one each from kills3 and
    // kills10, two from runs and one from the milestone.
    ASSERT_EQ(Pending().size(), 5u);
    EXPECT_EQ(Pending()[0]->QuestId, Text{"kills3"}) << "quests first, then milestones";
    EXPECT_EQ(Pending()[4]->QuestId, Text{"eq_m10"});
    // The settled quests start from nothing when this wheel next runs.
    EXPECT_TRUE(State(FortuneType::Equipment).QuestProgressById->Empty());
    EXPECT_TRUE(Service().HasPendingQuestRewards());

    const RewardList taken = FortuneService::TakePendingQuestRewards();
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0]->RewardType, RewardType::Gold);
    // The gold entries are merged into one: 100 + 100 + 50.
    EXPECT_EQ(taken[0]->Quantity, 250);
    EXPECT_EQ(taken[1]->RewardType, RewardType::Equipment);
    EXPECT_EQ(taken[2]->RewardType, RewardType::Equipment) << "equal equipment items stay two";
    EXPECT_FALSE(Service().HasPendingQuestRewards());
}

TEST_F(FortuneServiceQuestsTest, ThePendingHandOutGrantsOnceAndSavesTheEmptiedListWithTheRewards) {
    std::vector<int> told;
    // The callback is static and refers to a local variable, so it must not outlive this test; the
    // quest fixture clears it in its destructor.
    FortuneService::OnPendingRewardsGranted = [&told](const RewardList& granted) {
        told.push_back(granted[0]->Quantity);
    };
    EXPECT_FALSE(AwaitOnHost(host_, Service().ClaimPendingQuestRewardsAsync())) << "nothing pending";
    ASSERT_TRUE(Service().AddQuestProgress(FortuneQuestType::KillEnemies, 3));
    EndSession();
    // Forgets the saves made up to the session's end, so that the count below belongs to the
    // hand-out alone.
    saves = 0;
    const int gold = Gold();

    EXPECT_TRUE(AwaitOnHost(host_, Service().ClaimPendingQuestRewardsAsync()));
    EXPECT_EQ(Gold() - gold, 100);
    EXPECT_EQ(told, std::vector<int>{100});
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(saves, 0) << "no save of its own";
    // Read back from the save, because the emptied list and the gold must arrive there together:
    // saved apart, an interruption between them could pay twice or not at all.
    const std::optional<PlayerData> saved = SavedRecord();
    ASSERT_TRUE(saved && saved->FortuneData);
    EXPECT_TRUE(saved->FortuneData->PendingQuestRewards->empty()) << "emptied in the grant's save";
    EXPECT_EQ(saved->GameResources->GetResource(ResourceTypes::Gold), Gold()) << "granted in the same save";
    EXPECT_FALSE(AwaitOnHost(host_, Service().ClaimPendingQuestRewardsAsync()));
    EXPECT_EQ(told.size(), 1u);
}

// F5: a hand-out the reward path refuses keeps every pending reward.
TEST_F(FortuneServiceQuestsTest, AHandOutTheRewardPathWouldRefuseKeepsThePendingList) {
    // One acceptable reward and one refused: neither may be granted, so the gold stays the same
    // and both entries stay pending.
    equipmentQuests->Records[0]->Rewards = {Reward(RewardType::Gold, 100), RefusedReward()};
    ASSERT_TRUE(Service().AddQuestProgress(FortuneQuestType::KillEnemies, 3));
    EndSession();
    ASSERT_EQ(Pending().size(), 2u);
    const int gold = Gold();
    EXPECT_FALSE(AwaitOnHost(host_, Service().ClaimPendingQuestRewardsAsync()));
    EXPECT_EQ(Pending().size(), 2u);
    EXPECT_EQ(Gold(), gold);
}

TEST_F(FortuneServiceQuestsTest, DebugCompleteQuestsFillsEveryUnclaimedQuestOfAWheelWithAState) {
    // An open session does not make a state record by itself, so there is nothing to fill and
    // nothing to save.
    Service().DebugCompleteQuests(FortuneType::Equipment);
    EXPECT_EQ(saves, 0) << "no state yet";
    // Called only for its side effect: it creates the missing state record.
    State(FortuneType::Equipment);
    Service().DebugCompleteQuests(FortuneType::Equipment);
    EXPECT_EQ(Progress("kills10"), 10);
    // The target of 0 counts as 1 here too, so the quest is filled to 1.
    EXPECT_EQ(Progress("runs"), 1);
    EXPECT_EQ(saves, 1);
    // Quests filled by the debug call must not show up in analytics as completed by play.
    EXPECT_TRUE(QuestEvents().empty());
}

}  // namespace
}  // namespace game::testing
