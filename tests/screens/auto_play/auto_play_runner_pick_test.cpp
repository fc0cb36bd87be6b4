// The runner's card picking on a paused run's level-up popup, stepped in fixed frames, and its run counting.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "run/auto_play/auto_play_service.h"
#include "screens/auto_play/auto_play_runner.h"
#include "screens/roguelike/ui_popup_rogue_like_layer_fixture.h"

namespace game::testing {
namespace {

class AutoPlayRunnerPickTest : public UIPopupRogueLikeLayerFixture {
protected:
    AutoPlayRunnerPickTest() {
        AutoPlayService::SetAutoPlayEnabled(true);
        runner = AutoPlayRunner::EnsureRunner();
    }

    struct Pick {
        int frame = 0;
        std::string summary;
    };
    // Steps up to frames frames, noting each pick the bot records.
    std::vector<Pick> StepAndNotePicks(int frames) {
        std::vector<Pick> picks;
        int counted = AutoPlayService::TotalAutoPicksCount();
        for (int frame = 1; frame <= frames; ++frame) {
            host.Step();
            if (AutoPlayService::TotalAutoPicksCount() == counted) continue;
            counted = AutoPlayService::TotalAutoPicksCount();
            picks.push_back({frame, AutoPlayService::LastPickSummary()});
        }
        return picks;
    }

    AutoPlayRunner* runner = nullptr;
};

TEST_F(AutoPlayRunnerPickTest, TwoPicksAreTakenAPickDelayAndFifteenHundredthsApartWithTheirTurns) {
    struct Case {
        float pickDelay;
    };
    for (const Case c : {Case{0.2f}, Case{0.5f}}) {
        SCOPED_TRACE(c.pickDelay);
        AutoPlayService::SetPickDelay(c.pickDelay);
        ShowReadyOffer(2);
        const std::vector<Pick> picks = StepAndNotePicks(240);
        ASSERT_EQ(picks.size(), 2u);
        EXPECT_NE(picks[0].summary.find(" [Lượt 1/2]: Pick ["), std::string::npos) << picks[0].summary;
        EXPECT_NE(picks[1].summary.find(" [Lượt 2/2]: Pick ["), std::string::npos) << picks[1].summary;
        EXPECT_EQ(picks[0].summary.rfind("#", 0), 0u) << picks[0].summary;
        const int framesApart = picks[1].frame - picks[0].frame;
        const int expected = static_cast<int>((AutoPickLoop::kAfterPickSeconds + c.pickDelay) * 60 + 0.5);
        EXPECT_GE(framesApart, expected);
        EXPECT_LE(framesApart, expected + 2);
        EXPECT_FALSE(runner->IsPicking());
        host.Step(120);
    }
}

// Without a pick delay the first card is taken in the frame the popup becomes ready, or the next; the second
// after the 0.15 s pause, once the pick's own animation lets it.
TEST_F(AutoPlayRunnerPickTest, APickDelayOfZeroPicksAsSoonAsThePopupIsReady) {
    AutoPlayService::SetPickDelay(0);
    ShowOffer(2);
    int readyAt = -1;
    int counted = 0;
    std::vector<int> pickedAt;
    for (int frame = 1; frame <= 240; ++frame) {
        host.Step();
        // A pick in the frame the popup became ready leaves it busy with the pick's animation.
        if (readyAt < 0 && (popup->IsReadyForSelection() || AutoPlayService::TotalAutoPicksCount() > 0))
            readyAt = frame;
        if (AutoPlayService::TotalAutoPicksCount() == counted) continue;
        counted = AutoPlayService::TotalAutoPicksCount();
        pickedAt.push_back(frame);
    }
    ASSERT_GT(readyAt, 0);
    ASSERT_EQ(pickedAt.size(), 2u) << "one pick per card the offer asks";
    EXPECT_GE(pickedAt[0], readyAt);
    EXPECT_LE(pickedAt[0], readyAt + 1);
    EXPECT_GE(pickedAt[1] - pickedAt[0], static_cast<int>(AutoPickLoop::kAfterPickSeconds * 60 + 0.5));
    EXPECT_FALSE(runner->IsPicking());
}

// The popup asks no more picks than it shows cards: the bot takes each card once and stops, never pressing a
// picked card again (which would release it, and the next press take it again, for ever).
TEST_F(AutoPlayRunnerPickTest, AnOfferOfFewerCardsThanPicksStopsOnceEveryCardIsPicked) {
    struct Case {
        int cards;
        int picks;
    };
    for (const Case c : {Case{3, 5}, Case{2, 3}, Case{1, 2}}) {
        SCOPED_TRACE(std::to_string(c.cards) + " cards, " + std::to_string(c.picks) + " picks");
        // The offer system deals three cards; fewer come only from another caller of the popup.
        std::vector<RoguelikeCard> offer = ScriptedOfferSystem::ThreeStatCards(&Stats());
        offer.erase(offer.begin() + c.cards, offer.end());
        popup->ShowLayerAsync();
        popup->SetupOffer(offer, c.picks, 0, 0);
        ASSERT_TRUE(host.StepUntil([&] { return popup->IsReadyForSelection(); }, 120));
        ASSERT_EQ(popup->PicksPerOffer(), c.cards);
        const std::vector<Pick> picks = StepAndNotePicks(300);
        ASSERT_EQ(static_cast<int>(picks.size()), c.cards);
        std::set<std::string> numbers;
        for (const Pick& pick : picks)
            numbers.insert(pick.summary.substr(0, pick.summary.find_first_of(" :")));
        EXPECT_EQ(static_cast<int>(numbers.size()), c.cards) << "every card once";
        const std::string lastTurn =
            c.cards >= 2 ? " [Lượt " + std::to_string(c.cards) + "/" + std::to_string(c.cards) + "]: " : ": ";
        EXPECT_NE(picks.back().summary.find(lastTurn), std::string::npos) << picks.back().summary;
        EXPECT_FALSE(runner->IsPicking());
        EXPECT_FALSE(popup->HasActiveOffer()) << "the picks were applied";
        host.Step(60);
    }
}

// With the bot off no screen is touched, but the runner still counts the run, apart from the bot's own runs.
TEST_F(AutoPlayRunnerPickTest, WithTheBotOffNoCardIsPickedYetTheRunIsCounted) {
    AutoPlayService::SetAutoPlayEnabled(false);
    ShowReadyOffer(1);
    EXPECT_TRUE(StepAndNotePicks(180).empty());
    EXPECT_EQ(popup->CurrentPicksCount(), 0);
    EXPECT_EQ(AutoPlayService::SessionRunsCount(), 1);
    EXPECT_EQ(AutoPlayService::TotalRunsCount(), 1);
    EXPECT_EQ(DataManager::GetStageStartCount(AutoPlayService::CurrentStageId()), 1);
    EXPECT_EQ(AutoPlayService::SessionAutoPlayRunsCount(), 0);
    EXPECT_EQ(AutoPlayService::TotalAutoPlayRunsCount(), 0);
}

// One runner per process: a second one that a scene brings is destroyed at once, and the first plays on.
TEST_F(AutoPlayRunnerPickTest, ASecondRunnerIsDestroyedAtOnce) {
    const engine::Ref<engine::GameObject> second = engine::GameObject::Create("scene runner");
    second->AddComponent<AutoPlayRunner>();
    host.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(AutoPlayRunner::Instance(), runner);
    ShowReadyOffer(1);
    EXPECT_EQ(StepAndNotePicks(120).size(), 1u);
}

}  // namespace
}  // namespace game::testing
