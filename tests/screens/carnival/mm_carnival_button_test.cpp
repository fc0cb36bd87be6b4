// The main menu's carnival button and badge over the real runtime: when it shows, the daily automatic
// opening and what lights the badge.
#include "screens/carnival/mm_carnival_button.h"

#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "core/event_names.h"
#include "engine/platform/player_prefs.h"
#include "run/gameplay_manager.h"
#include "screens/carnival/carnival_notify_logic.h"
#include "screens/carnival/carnival_screen_fixture.h"

namespace game {
namespace {

class MMCarnivalButtonTest : public testing::CarnivalScreenTest {
protected:
    MMCarnivalButtonTest() {
        // The login task can be claimed from the first day with no progress set, while the kills
        // task stays unfinished. No milestones are added, so cups alone cannot light the badge.
        AddTask("login", 1, CarnivalTaskType::LoginDays, 1);
        AddTask("kills", 1, CarnivalTaskType::KillEnemies, 100);
    }
    // The button on an object of its own, created active (its awakening subscribes it).
    MMCarnivalButton* MakeButton() {
        engine::GameObject* object = engine::GameObject::Create("MMCarnivalButton");
        object->AddComponent<engine::Button>();
        engine::GameObject* label = engine::GameObject::Create("Label");
        label->SetParent(object, false);
        auto* text = label->AddComponent<engine::Text>();
        // Added last, when the button and the label are already in place.
        auto* button = object->AddComponent<MMCarnivalButton>();
        button->titleText = text;
        return button;
    }
    // Hides and shows the button again, as a return to the main menu does, and steps the carnival's frames.
    void ReEnable(MMCarnivalButton& button) {
        // Switching off and on within one frame makes the button go through its enabling again,
        // which is where the daily opening is considered.
        button.gameObject()->SetActive(false);
        button.gameObject()->SetActive(true);
        host.Step(kFramesPerGroup);
    }
    void CloseAll() { CloseEverything(); }
};

// Walks one button through its whole life: locked, running, ended with a summary to see, and gone.
TEST_F(MMCarnivalButtonTest, HiddenBeforeTheUnlockShownWhileRunningAndWhileASettledSummaryIsUnseen) {
    DataManager::PlayerData->CompletedRunCount = 4;
    MMCarnivalButton* button = MakeButton();
    EXPECT_FALSE(button->gameObject()->activeSelf());

    DataManager::PlayerData->CompletedRunCount = 5;
    // The run count was written straight into the record, so the button learns of it only through
    // this event.
    EventManager::Emit(EventName::StageCompleted);
    EXPECT_TRUE(button->gameObject()->activeSelf()) << "the hidden button still listens";
    EXPECT_EQ(button->titleText->text(), "7-Day Carnival");

    ASSERT_TRUE(Service().TryFinishEventForDebug());  // the claimable login task is collected
    EXPECT_TRUE(button->gameObject()->activeSelf()) << "its summary is unseen";
    // Seeing the summary is what hides the button, not the end of the event.
    Service().MarkSummaryClaimed();
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

TEST_F(MMCarnivalButtonTest, ItOpensTheCarnivalByItselfOncePerUtcDayAndADebugDayCountsAsANewOne) {
    MMCarnivalButton* button = MakeButton();
    host.Step(kFramesPerGroup);
    EXPECT_TRUE(Showing(LayerType::CarnivalLayer));
    // Whole UTC days since the epoch, the same number the button stores. It is taken from the
    // service's clock so that days added for debugging count.
    const int day = static_cast<int>(Service().Now() / CarnivalService::SecondsPerDay);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MMCarnivalButton::AutoOpenDayKey, -1), day);

    // The carnival has to be closed first, or the next check would see the old showing and not a
    // new one.
    CloseAll();
    ReEnable(*button);
    EXPECT_FALSE(Showing(LayerType::CarnivalLayer)) << "the same UTC day";

    // One day more makes the stored day differ, so enabling the button opens the carnival again
    // and stores day + 1.
    ASSERT_TRUE(Service().TryAdvanceDaysForDebug(1));
    ReEnable(*button);
    EXPECT_TRUE(Showing(LayerType::CarnivalLayer));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MMCarnivalButton::AutoOpenDayKey, -1), day + 1);
}

TEST_F(MMCarnivalButtonTest, TheOpeningWaitsForTheMainMenuAndNeverComesForASettledEvent) {
    auto* gameplay = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
    // Any state but the main menu holds the opening back; it stays pending and is not dropped.
    gameplay->ChangeState(GameplayState::Ready);
    MMCarnivalButton* button = MakeButton();
    host.Step(kFramesPerGroup);
    EXPECT_FALSE(Showing(LayerType::CarnivalLayer));
    EXPECT_TRUE(button->IsAutoOpenPending());
    gameplay->ChangeState(GameplayState::MainMenu);
    // One frame more than a group needs, for the waiting button to notice the new state.
    host.Step(kFramesPerGroup + 1);
    EXPECT_TRUE(Showing(LayerType::CarnivalLayer));
    CloseAll();

    // The new day comes first, so that the once-a-day rule cannot be what keeps the carnival
    // closed below.
    ASSERT_TRUE(Service().TryAdvanceDaysForDebug(1));
    ASSERT_TRUE(Service().TryFinishEventForDebug());
    ReEnable(*button);
    ASSERT_TRUE(button->gameObject()->activeSelf()) << "its summary is unseen";
    EXPECT_FALSE(Showing(LayerType::CarnivalLayer)) << "a summary never opens by itself";
}

TEST_F(MMCarnivalButtonTest, TheBadgeLightsForAClaimableTaskAndGoesOutAfterTheClaim) {
    CarnivalNotifyLogic badge;
    EXPECT_FALSE(badge.Evaluate()) << "no service yet";
    // Called only to start the event; the badge does not start it itself, as the check before
    // shows.
    Service();
    EXPECT_TRUE(badge.Evaluate()) << "the first login day is claimable";
    EXPECT_FLOAT_EQ(badge.PollInterval(), 5.0f);
    RewardList rewards;
    engine::Action after;
    // The claim brings 3 cups and leaves only the unfinished kills task, so nothing is left to
    // light the badge.
    ASSERT_EQ(Service().ClaimTask("login", rewards, after), CarnivalError::None);
    EXPECT_FALSE(badge.Evaluate());
}

}  // namespace
}  // namespace game
