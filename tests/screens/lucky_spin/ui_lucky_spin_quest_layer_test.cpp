// The Lucky Spin quest screen on its shipped template over the real service: the order of the rows, the
// rows' texts and bars, scrolling to the first claimable quest, claims, and the session countdown that
// lists the next session's quests.
#include "screens/lucky_spin/ui_lucky_spin_quest_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "engine/ui/scroll_rect.h"
#include "screens/lucky_spin/lucky_spin_grant_report.h"
#include "screens/lucky_spin/lucky_spin_shop_screen_fixture.h"

namespace game {
namespace {

using testing::LuckySpinTestQuest;
using testing::LuckySpinTestWheel;
using testing::Reward;

// The default target of 10 is what the tests rely on when they set a progress of 10 to make a
// quest claimable.
LuckySpinQuestConfig Quest(const std::string& id, int sortOrder, int target = 10) {
    LuckySpinQuestConfig quest = LuckySpinTestQuest(id, LuckySpinQuestType::KillEnemies, target);
    quest.SortOrder = sortOrder;
    return quest;
}

// Tests that need progress keep to one order: UsePool, StartRuntime, SetProgress, OpenQuests. The
// pool has to be in the config before the session starts, and the records are written before the
// screen lists them.
class UILuckySpinQuestLayerTest : public testing::LuckySpinPopupScreenTest {
protected:
    UILuckySpinQuestLayerTest() {
        config->RotationOrder = {LuckySpinTestWheel("w1"), LuckySpinTestWheel("w2")};
    }

    // The pool as the session's quests, in pool order.
    void UsePool(const std::vector<LuckySpinQuestConfig>& pool) {
        // The session takes as many quests as the pool holds, so none is left out. The rolls are
        // fixed at 0 to keep the draw in pool order, two for each quest, so a pool of ten gets
        // twenty.
        config->DailyQuestPool.clear();
        for (const LuckySpinQuestConfig& quest : pool) config->DailyQuestPool.emplace_back(quest);
        config->SessionQuestCount = static_cast<int>(pool.size());
        rolls.assign(pool.size() * 2, 0.0);
    }
    // For tests that need no progress beforehand; the others call the two steps separately and
    // write records in between.
    UILuckySpinQuestLayer* Open() {
        StartRuntime();
        return OpenQuests();
    }
    UILuckySpinQuestLayer* OpenQuests() {
        quests = OpenLayer<UILuckySpinQuestLayer>("LuckySpinQuestLayer");
        host_.Step();
        return quests;
    }
    // Inactive rows are skipped, so the ids are those on show, in row order.
    std::vector<std::string> ShownIds() const {
        std::vector<std::string> ids;
        for (const auto& row : quests->Rows())
            if (row->gameObject()->activeSelf()) ids.push_back(row->QuestId());
        return ids;
    }
    // Writes through the reference into the service's own record, which is why a later claim sees
    // the same progress as the screen.
    void SetProgress(const std::string& id, int progress, bool claimed = false) {
        LuckySpinQuestProgressSaveData& record = service->GetOrCreateQuestProgress(id);
        record.Progress = progress;
        record.IsClaimed = claimed;
    }
    // The upper edge on screen (y grows upwards).
    static float TopOf(const engine::Component& component) {
        // Takes the highest of the corners, so the result does not depend on the order in which
        // they are returned.
        const auto* rect = component.gameObject()->GetComponent<engine::RectTransform>();
        float y = rect->GetScreenCorners()[0].y;
        for (const engine::Vector2 corner : rect->GetScreenCorners()) y = std::max(y, corner.y);
        return y;
    }
    engine::ScrollRect* Scroll() const {
        return quests->questContent->gameObject()->GetComponentInParent<engine::ScrollRect>(true);
    }

    UILuckySpinQuestLayer* quests = nullptr;
};

// By sort order alone q1 would lead. Being claimed, it goes behind q2 and q3, which keep their own
// order although the pool lists q3 first.
TEST_F(UILuckySpinQuestLayerTest, UnclaimedQuestsComeFirstThenBySortOrder) {
    UsePool({Quest("q3", 3), Quest("q1", 1), Quest("q2", 2)});
    StartRuntime();
    SetProgress("q1", 10, true);
    ASSERT_NE(OpenQuests(), nullptr);
    ASSERT_EQ(ShownIds(), (std::vector<std::string>{"q2", "q3", "q1"}));
    EXPECT_EQ(quests->Rows()[2]->claimText->text(), "Claimed");
    EXPECT_FALSE(quests->Rows()[2]->claimButton->interactable());
}

TEST_F(UILuckySpinQuestLayerTest, ARowShowsProgressItsBarAndTheSpinTokensItGrants) {
    UsePool({Quest("q", 1, 100)});
    ASSERT_NE(Open(), nullptr);
    ASSERT_FALSE(quests->Rows().empty());
    UILuckySpinQuestItem& row = *quests->Rows()[0];
    // The fill is not a plain ratio: 1 of 100 would be 0.01 but shows as 0.125, so any small start
    // stays visible, while 0 remains empty. 1200 of 100 is capped at a full bar, yet the text
    // keeps the real count. A claimed quest is full but no longer claimable.
    const struct {
        int progress;
        bool claimed;
        float fill;
        const char* text;
        bool claimable;
    } cases[] = {{0, false, 0.0f, "0/100", false},       {1, false, 0.125f, "1/100", false},
                 {50, false, 0.5f, "50/100", false},     {100, false, 1.0f, "100/100", true},
                 {1200, false, 1.0f, "1,200/100", true}, {100, true, 1.0f, "100/100", false}};
    for (const auto& c : cases) {
        const LuckySpinQuestProgressSaveData record{
            .QuestId = "q", .Progress = c.progress, .IsClaimed = c.claimed};
        row.Setup(*service->SessionQuests()[0], &record, {}, false);
        EXPECT_FLOAT_EQ(row.imageProgressBar->GetProgress(), c.fill) << c.progress;
        EXPECT_EQ(row.progressText->text(), c.text);
        EXPECT_EQ(row.claimButton->interactable(), c.claimable) << c.progress;
        EXPECT_EQ(row.completedCheckmark->activeSelf(), c.claimable) << c.progress;
        // The overlay stays off in all six cases, including the claimed one.
        EXPECT_FALSE(row.claimedOverlay->activeSelf());
    }
    // One token is what the test quest grants; the claim test below sees the same amount arrive in
    // the save data.
    EXPECT_EQ(row.rewardText->text(), "1");
    LuckySpinQuestConfig gold = Quest("g", 1);
    // Spin tokens are summed across entries, 1200 + 3 = 1203, and the 500 gold is left out of the
    // total.
    gold.Rewards = {Reward(RewardType::Gold, 500), Reward(RewardType::SpinToken, 1200),
                    Reward(RewardType::SpinToken, 3)};
    EXPECT_EQ(UILuckySpinQuestItem::BuildRewardText(gold), "1,203");
    gold.Rewards = {Reward(RewardType::Gold, 500)};
    EXPECT_EQ(UILuckySpinQuestItem::BuildRewardText(gold), "0") << "no spin tokens";
}

TEST_F(UILuckySpinQuestLayerTest, DescriptionsAreTheKindsNameALocalisedKeyWithTheTargetOrTheText) {
    UsePool({Quest("q", 1)});
    ASSERT_NE(Open(), nullptr);
    ASSERT_FALSE(quests->Rows().empty());
    UILuckySpinQuestItem& row = *quests->Rows()[0];
    // An empty description falls back to the name of the quest type. A known key is translated
    // with the target filled in, so 1000 appears as 1,000. Text that is no key is shown unchanged.
    const struct {
        LuckySpinQuestType type;
        const char* description;
        int target;
        const char* shown;
    } cases[] = {{LuckySpinQuestType::SpendEnergy, "", 20, "SpendEnergy"},
                 {LuckySpinQuestType::KillEnemies, "ls_quest_kill_enemies", 1000, "Defeat 1,000 enemies"},
                 {LuckySpinQuestType::CompleteStage, "ls_quest_complete_stage", 3, "Clear 3 stages"},
                 {LuckySpinQuestType::OpenChest, "Open the big chest", 1, "Open the big chest"}};
    for (const auto& c : cases) {
        LuckySpinQuestConfig quest = Quest("q", 1, c.target);
        quest.QuestType = c.type;
        quest.Description = c.description;
        // A null record stands for a quest without progress; the row must still fill in its
        // description and offer the claim label.
        row.Setup(quest, nullptr, {}, false);
        EXPECT_EQ(row.descriptionText->text(), c.shown) << c.description;
        EXPECT_EQ(row.claimText->text(), TextUtility::GetI2(UILuckySpinQuestItem::ClaimTerm));
    }
}

TEST_F(UILuckySpinQuestLayerTest, ClaimingAFinishedQuestGrantsItAndMovesItLast) {
    UsePool({Quest("a", 1), Quest("b", 2)});
    StartRuntime();
    SetProgress("a", 10);
    ASSERT_NE(OpenQuests(), nullptr);
    ASSERT_EQ(ShownIds(), (std::vector<std::string>{"a", "b"}));
    std::vector<std::string> told;
    // The hook is static and refers to a local vector, so it must be emptied before the test
    // returns. The checks that follow are EXPECTs, which carry on after a failure, so the reset at
    // the end is still reached.
    LuckySpinGrantReport::Claimed = [&told](std::string_view kind, const std::string& id) {
        told.push_back(std::string(kind) + " " + id);
    };
    quests->Rows()[0]->claimButton->Press();
    // The claim needs frames to finish before the popup, the token count and the new row order can
    // be read.
    host_.Step(2);
    EXPECT_EQ(Data().TokenAmount, 1);
    EXPECT_EQ(PopupQuantities(), std::vector<int>{1});
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"b", "a"}));

    // Quest b has no progress. Calling the layer directly goes past the row's button, so it is the
    // refusal itself that is tested.
    quests->ClaimQuest("b");
    host_.Step(2);
    EXPECT_EQ(scene.Feedback(), "QuestNotReady");
    EXPECT_EQ(told, std::vector<std::string>{"quest a"}) << "each claim told once, a refusal not at all";
    LuckySpinGrantReport::Claimed = {};
}

// Both q3 and q8 can be claimed, and the view has to stop at the earlier one. A vertical position
// of 1 is the top, so a value below 1 proves that the list moved.
TEST_F(UILuckySpinQuestLayerTest, TheScreenOpensWithTheFirstClaimableRowAtTheTopOfTheView) {
    std::vector<LuckySpinQuestConfig> pool;
    for (int i = 0; i < 10; ++i) pool.push_back(Quest("q" + std::to_string(i), i));
    UsePool(pool);
    StartRuntime();
    SetProgress("q3", 10);
    SetProgress("q8", 10);
    ASSERT_NE(OpenQuests(), nullptr);
    ASSERT_EQ(ShownIds().size(), 10u);
    ASSERT_EQ(quests->Rows()[3]->QuestId(), "q3");
    EXPECT_NEAR(TopOf(*quests->Rows()[3]), TopOf(*Scroll()), 1.0f);
    EXPECT_LT(Scroll()->verticalNormalizedPosition(), 1.0f);
}

// q9 is the last of ten rows, with nothing below it to fill the view. Bringing it to the top would
// scroll past the content, so the position must stop at 0.
TEST_F(UILuckySpinQuestLayerTest, AClaimableRowPastTheLastPageLeavesTheViewAtTheBottom) {
    std::vector<LuckySpinQuestConfig> pool;
    for (int i = 0; i < 10; ++i) pool.push_back(Quest("q" + std::to_string(i), i));
    UsePool(pool);
    StartRuntime();
    SetProgress("q9", 10);
    ASSERT_NE(OpenQuests(), nullptr);
    EXPECT_FLOAT_EQ(Scroll()->verticalNormalizedPosition(), 0.0f);
}

// Row b is claimable but both rows already fit, so there is nothing to scroll and row a keeps the
// top.
TEST_F(UILuckySpinQuestLayerTest, AShortListStaysAtTheTop) {
    UsePool({Quest("a", 1), Quest("b", 2)});
    StartRuntime();
    SetProgress("b", 10);
    ASSERT_NE(OpenQuests(), nullptr);
    ASSERT_EQ(ShownIds().size(), 2u);
    EXPECT_NEAR(TopOf(*quests->Rows()[0]), TopOf(*Scroll()), 1.0f);
}

TEST_F(UILuckySpinQuestLayerTest, DataChangesKeepTheCountdownToTheSameEnd) {
    UsePool({Quest("a", 1)});
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(quests->CountdownEnd(), testing::kLuckySpinStart + testing::kLuckySpinDuration);
    EXPECT_EQ(quests->sessionCountdownText->text(), "3:00:00:00");
    // The marker text would be overwritten by the first tick of a restarted countdown. If it
    // survives the data event, the running countdown was left alone.
    quests->sessionCountdownText->SetText("kept");
    GameEventBus::OnLuckySpinDataChanged.Invoke();
    EXPECT_EQ(quests->sessionCountdownText->text(), "kept") << "a restarted countdown would tick at once";
}

TEST_F(UILuckySpinQuestLayerTest, TheSessionEndListsTheNextSessionsQuestsWithANewCountdown) {
    UsePool({Quest("a", 1), Quest("b", 2)});
    ASSERT_NE(Open(), nullptr);
    const int64_t end = testing::kLuckySpinStart + testing::kLuckySpinDuration;
    const std::string firstSession = Data().CurrentSessionId.value_or("");
    // The clock first stops one second short of the end and a frame runs there, so the screen
    // crosses the boundary while open.
    now = end - 1;
    host_.Step(1);
    now = end;
    // Waits up to 600 steps for the countdown to aim one full duration past the old end. The old
    // end would still be in place if the screen had not moved on to the new session.
    ASSERT_TRUE(
        host_.StepUntil([&] { return quests->CountdownEnd() == end + testing::kLuckySpinDuration; }, 600));
    EXPECT_NE(Data().CurrentSessionId.value_or(""), firstSession);
    EXPECT_EQ(ShownIds().size(), 2u);
    EXPECT_EQ(quests->sessionCountdownText->text(), "3:00:00:00");
    EXPECT_GT(saves, 0) << "the new session is saved";
}

}  // namespace
}  // namespace game
