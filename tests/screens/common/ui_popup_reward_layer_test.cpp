/*
 * Opens the reward popup through a common fixture and tests two things: what a given
 * PopupRewardLayerData puts on screen, and what happens frame by frame once its close is pressed.
 * For the first, the popup's views are read back into plain values and compared with a table. For
 * the second, the callbacks note the frame they run in while the host is stepped, and those frames
 * are compared with waits given in seconds. Several tests show one case after another in the same
 * scene, so a show has to be closed and the host stepped before the next Open.
 */
#include "screens/common/ui_popup_reward_layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/text/culture.h"
#include "offers/chest_open_result.h"
#include "reward_views/fly/reward_flight_channel.h"
#include "screens/common/reward_popup_fixture.h"
#include "ui/notify/notify_hub.h"
#include "ui/notify/notify_key_name.h"

namespace game {
namespace {

// What a player can read off one pet card. The count is the label's text, so it is compared as "2"
// and not as a number, and the defaulted comparison lets whole lists go into one EXPECT_EQ.
struct ShownPetCard {
    int petId;
    std::string count;
    std::string background;
    bool operator==(const ShownPetCard&) const = default;
};

// Each list keeps the order of the popup's own views, so comparing it also checks the order in
// which the cards appear.
struct ShownPopup {
    std::vector<RewardItem> items;
    std::vector<int> equipment;
    std::vector<ShownPetCard> pets;
};

// Counts active views only. A popup shown again can still hold inactive views of an earlier,
// bigger show, and without that filter they would be taken for rewards of the current one.
ShownPopup WhatThePopupShows(const UIPopupRewardLayer& popup) {
    ShownPopup shown;
    for (const auto& view : popup.shownItems()) {
        // An active view may have no reward set, so that is tested before the dereference.
        if (view && view->gameObject()->activeSelf() && view->shownReward())
            shown.items.push_back(*view->shownReward());
    }
    for (const auto& card : popup.equipmentViews()) {
        if (card && card->gameObject()->activeSelf()) shown.equipment.push_back(card->configId());
    }
    for (const auto& card : popup.petViews()) {
        if (card && card->gameObject()->activeSelf())
            shown.pets.push_back(
                {card->petId(), card->cardCountText->text(), card->backgroundImage->sprite()});
    }
    return shown;
}

class UIPopupRewardLayerTest : public testing::RewardPopupTest {};

TEST_F(UIPopupRewardLayerTest, TheFillSplitsRewardsIntoItemViewsEquipmentCardsAndPetCards) {
    using R = RewardType;
    struct Case {
        const char* name;
        PopupRewardLayerData data;
        std::vector<RewardItem> items;
        std::vector<int> equipment;
        std::vector<ShownPetCard> pets;
    };
    auto rolls = [](std::vector<PetRollResult> list) {
        return std::make_shared<const std::vector<PetRollResult>>(std::move(list));
    };
    // Equipment of quantity 3 gives three cards and quantity 0 still gives one, hence 1, 1, 1, 2.
    // The roll of pet 5 keeps its own card with "2", while its shards 3 + 4 merge into a second
    // card with "7". The chest rubies are 10 + 4 = 14, as the entry of -5 adds nothing. With pet 3
    // unlocked the roll of pet 5 disappears, but its 4 shards stay.
    const Case cases[] = {
        {"equipment 3 and 0 give four cards in order",
         {.RewardItems = {Reward(R::Equipment, 3, 1), Reward(R::Gold, 40), Reward(R::Equipment, 0, 2)}},
         {{R::Gold, 0, 40, RarityType::Common}},
         {1, 1, 1, 2},
         {}},
        {"shards after a roll merge per pet",
         {.RewardItems = {Reward(R::Shard, 3, 5), Reward(R::Shard, 4, 5)}, .PetRolls = rolls({{5, 2, 1}})},
         {},
         {},
         {{5, "2", "shard/epic"}, {5, "7", "shard/epic"}}},
        {"a shard of pet 0 is an item",
         {.RewardItems = {Reward(R::Shard, 2, 0)}},
         {{R::Shard, 0, 2, RarityType::Common}},
         {},
         {}},
        {"chest rubies (id 0 or below) add up to one last row, equipment to a card",
         {.RewardItems = {Reward(R::Gold, 50)},
          .ChestRewards = std::make_shared<const std::vector<ChestOpenResult>>(std::vector<ChestOpenResult>{
              {0, RarityType::Common, 10},
              {0, RarityType::Common, -5},
              {1, RarityType::Epic, 0},
              {-1, RarityType::Rare, 4}})},
         {{R::Gold, 0, 50, RarityType::Common}, {R::Ruby, 0, 14, RarityType::Common}},
         {1},
         {}},
        {"an unlocked pet replaces the rolls, its own background",
         {.RewardItems = {Reward(R::Shard, 4, 5)}, .PetRolls = rolls({{5, 2, 1}}), .UnlockedPetId = 3},
         {},
         {},
         {{3, "1", "pets/3/background"}, {5, "4", "shard/epic"}}},
        {"pet food is one more item, unknown equipment and pets show nothing",
         {.PetFoodAmount = 6, .RewardItems = {Reward(R::Equipment, 1, 99)}, .PetRolls = rolls({{8, 1, 1}})},
         {{R::Food, 0, 6, RarityType::Common}},
         {},
         {}},
    };
    // One popup for every case: the views of a bigger show are hidden, not left over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RewardList callersList = c.data.RewardItems;
        UIPopupRewardLayer& popup = Open(c.data);
        const ShownPopup shown = WhatThePopupShows(popup);
        EXPECT_EQ(shown.items, c.items);
        EXPECT_EQ(shown.equipment, c.equipment);
        EXPECT_EQ(shown.pets, c.pets);
        for (size_t i = 0; i < callersList.size(); ++i)
            EXPECT_EQ(*callersList[i], *c.data.RewardItems[i]) << "the caller's list is never changed";
        // The next case must open from a closed state, so the group is closed and the host gets
        // some frames to finish that.
        layers->CloseLastLayerGroup();
        host.Step(kOpenFrames);
    }
}

// The amount at which an icon tier begins depends on the RewardItemType. 599 and 600 lie on the
// two sides of a GoldPack limit, while under Other the much smaller 99 already shows gold/1 and
// 500 shows gold/3.
TEST_F(UIPopupRewardLayerTest, ItemViewsShowTheGoldIconOfTheirTierAndGroupedAmounts) {
    struct Case {
        RewardItemType type;
        int amount;
        const char* icon;
        const char* text;
    };
    const Case cases[] = {{RewardItemType::GoldPack, 600, "gold/1", "600"},
                          {RewardItemType::GoldPack, 599, "gold/0", "599"},
                          {RewardItemType::Other, 99, "gold/1", "99"},
                          {RewardItemType::Other, 500, "gold/3", "500"},
                          {RewardItemType::BundlePack, 1234567, "gold/6", "1,234,567"}};
    // Digit grouping follows the current culture, which is static state. The test sets en-US,
    // where 1234567 reads 1,234,567, and puts the former culture back at the end so that other
    // tests don't inherit it.
    const engine::Culture& before = engine::Culture::Current();
    engine::Culture::SetCurrent(engine::Culture::EnUS());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        UIPopupRewardLayer& popup =
            Open({.RewardItems = {Reward(RewardType::Gold, c.amount)}, .RewardItemType = c.type});
        ASSERT_EQ(popup.shownItems().size(), 1u);
        const UIRewardItem& view = *popup.shownItems()[0];
        EXPECT_EQ(view.RewardIcon()->sprite(), c.icon);
        EXPECT_EQ(view.quantityText->text(), c.text);
        layers->CloseLastLayerGroup();
        host.Step(kOpenFrames);
    }
    engine::Culture::SetCurrent(before);
}

// The close on the stepped clock: which frame after the press closes the group and runs the actions.
class RewardPopupCloseTest : public testing::RewardPopupTest {
protected:
    // Replaces whatever CloseAction the data had with one that logs a "close" event.
    // StepUntilClosed() stops on that event, so a test that steps this way has to open its popup
    // with data passed through here.
    PopupRewardLayerData Recorded(PopupRewardLayerData data) {
        data.CloseAction = engine::Action::Closure([this] { events.push_back(Event{"close", Frame()}); });
        return data;
    }
    // Steps until the close action ran; the frames counted from the press.
    void StepUntilClosed(int maxFrames = 40) {
        // The limit turns a popup that never closes into a failed expectation instead of an
        // endless loop.
        for (int i = 0; i < maxFrames && !closed(); ++i) {
            // The count is taken before the step, so a drop can be pinned to this very frame.
            const int groups = layers->ShowingGroupCount();
            host.Step();
            // Raised after the step, while an action running inside the step asks Frame(), which
            // adds one. Both therefore give the same number for the same frame, and groupClosedAt
            // can be compared with Event::frame.
            ++frame;
            if (layers->ShowingGroupCount() < groups) groupClosedAt = frame;
        }
    }
    bool closed() const {
        for (const Event& event : events)
            if (event.name == "close") return true;
        return false;
    }
    // The frame being stepped.
    int Frame() const { return frame + 1; }
    // The first frame whose clock is at least that many seconds after the press.
    static int FramesFor(float seconds) { return static_cast<int>(std::ceil(seconds / kFrameSeconds)); }

    struct Event {
        std::string name;
        int frame;
    };
    std::vector<Event> events;
    int frame = 0;
    // -1 means that no group was seen closing; real values start at 1.
    int groupClosedAt = -1;
};

TEST_F(RewardPopupCloseTest, AnEmptyPopupWaitsTheDefaultFlightThenClosesAndRunsItsActionAFrameLater) {
    UIPopupRewardLayer& popup = Open(Recorded({}));
    // Taken with the popup already open, so the popup's own group is included and one fewer must
    // be left after the close.
    const int groupsOpen = layers->ShowingGroupCount();
    popup.CloseLayer();
    popup.CloseLayer();  // a second press while closing is ignored
    EXPECT_TRUE(blocker->heldLockKeys().contains(UIPopupRewardLayer::kCloseBlockerKey));
    StepUntilClosed();
    EXPECT_EQ(groupClosedAt, FramesFor(0.7f));
    // One event proves that the second press queued no second action, and it guards the index
    // below.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].frame, groupClosedAt + 1);
    EXPECT_EQ(layers->ShowingGroupCount(), groupsOpen - 1);
    EXPECT_FALSE(blocker->IsLocked());
    // The popup object outlives its close, and only the data of the show is dropped.
    EXPECT_FALSE(popup.data().has_value());
}

// The wait is the longer of the default 0.7 seconds and the time the counter reports: 1.2 gives
// 1.2, but 0.3 is raised to 0.7.
TEST_F(RewardPopupCloseTest, ACounterThatTakesAFlightSetsTheWaitWhenItReportsLonger) {
    const struct {
        float reported;
        float waited;
    } cases[] = {{1.2f, 1.2f}, {0.3f, 0.7f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reported);
        // Both cases run in one fixture object, so the log and the frame count of the first have
        // to be cleared or the second would look closed from the start.
        events.clear();
        frame = 0;
        groupClosedAt = -1;
        // Kept in a variable because Remove needs the same callback again. It refers to the loop's
        // case, so it must not stay registered beyond this pass.
        const auto counter =
            RewardFlightChannel::Callback::Closure([&c](int32_t, engine::RectTransform* source) {
                PopupRewardLayerBase::NotifyRewardFlightStarted(source, c.reported);
            });
        RewardFlightChannel::Instance().Append(static_cast<int32_t>(RewardType::Gold), counter);
        UIPopupRewardLayer& popup = Open(Recorded({.RewardItems = {Reward(RewardType::Gold, 70)}}));
        popup.CloseLayer();
        EXPECT_TRUE(popup.flyingCopies().empty()) << "the counter flies it, not the popup";
        StepUntilClosed();
        // The channel is reached through a static Instance() and is not part of the fixture, so a
        // counter left in it would also get the gold of later shows.
        RewardFlightChannel::Instance().Remove(static_cast<int32_t>(RewardType::Gold), counter);
        EXPECT_EQ(groupClosedAt, FramesFor(c.waited));
    }
}

TEST_F(RewardPopupCloseTest, DefaultFlightsLandBeforeTheGroupCloses) {
    UIPopupRewardLayer& popup =
        Open(Recorded({.RewardItems = {Reward(RewardType::Gem, 5), Reward(RewardType::Equipment, 1, 2)}}));
    popup.CloseLayer();
    // The copies exist as soon as CloseLayer() returns, before any frame is stepped.
    EXPECT_EQ(popup.flyingCopies().size(), 2u) << "the gem view and the equipment card";
    StepUntilClosed();
    EXPECT_TRUE(popup.flyingCopies().empty());
    // Only a lower limit, since the flights must have landed first and may take longer than the
    // default wait.
    EXPECT_GE(groupClosedAt, FramesFor(0.7f));
}

TEST_F(RewardPopupCloseTest, AFrameRewardRaisesTheProfileBadgeAsThePopupCloses) {
    NotifyHub* hub = engine::GameObject::Create("badges")->AddComponent<NotifyHub>();
    // Gives the hub a frame before the popup opens, so that it is running when the badge is
    // raised.
    host.Step();
    UIPopupRewardLayer& popup = Open(Recorded({.RewardItems = {Reward(RewardType::Frame, 1, 4)}}));
    // One more frame with the popup open, in which a badge raised too early would show up in the
    // next check.
    host.Step();
    EXPECT_FALSE(hub->GetNotifyState(NotifyKeyName::Profile)) << "not while shown";
    popup.CloseLayer();
    StepUntilClosed();
    EXPECT_TRUE(hub->GetNotifyState(NotifyKeyName::Profile));
}

TEST_F(RewardPopupCloseTest, ThePetClaimRunsAfterTheCloseActionAtTheFirstPetCard) {
    PopupRewardLayerData data = Recorded({.PetRolls = std::make_shared<const std::vector<PetRollResult>>(
                                              std::vector<PetRollResult>{{5, 2, 1}, {3, 1, 1}})});
    engine::Vector3 claimedAt{-1.0f};
    data.PetClaimAction =
        engine::Delegate<engine::Vector3>::Closure([this, &claimedAt](engine::Vector3 place) {
            events.push_back(Event{"pet", Frame()});
            claimedAt = place;
        });
    UIPopupRewardLayer& popup = Open(std::move(data));
    // The card is moved after the popup opened, so the expected place can come only from reading
    // the card during the close, not from a position stored when it was shown.
    popup.petViews()[0]->transform()->SetPosition({40.0f, -25.0f, 0.0f});
    popup.CloseLayer();
    EXPECT_TRUE(popup.flyingCopies().empty()) << "with a pet claim the pet cards stay";
    StepUntilClosed();
    // Stepping stops after the frame that logged "close", so finding two events here means that
    // the pet claim ran in that same frame.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "close");
    EXPECT_EQ(events[1].name, "pet");
    EXPECT_EQ(claimedAt, (engine::Vector3{40.0f, -25.0f, 0.0f}));
}

// An egg counter that fails to close.
class FailingCloseLayer : public LayerBase {
public:
    using LayerBase::LayerBase;
    void CloseLayerAsync(bool force) override {
        // The base close is done first, so the layer does close and only its caller sees the
        // failure.
        LayerBase::CloseLayerAsync(force);
        throw std::runtime_error("egg counter broke");
    }
};

// A failure in the close used to end it there: the blocker released, the actions (the claim's notices
// and completions) never run.
TEST_F(RewardPopupCloseTest, AFailingStepStillClosesReleasesTheBlockerAndRunsEachActionOnce) {
    catalogue->Add(LayerType::EggLayer, [](engine::GameObject& object, LayerType type) {
        return object.AddComponent<FailingCloseLayer>(type);
    });
    int closeActions = 0;
    int petClaims = 0;
    PopupRewardLayerData data{.RewardItems = {Reward(RewardType::Egg, 2)}};
    data.CloseAction = engine::Action::Closure([&closeActions] {
        ++closeActions;
        // A second failure, at a later step than the egg layer's, so the close has to survive both
        // in one run.
        throw std::runtime_error("caller failed");
    });
    data.PetClaimAction =
        engine::Delegate<engine::Vector3>::Closure([&petClaims](engine::Vector3) { ++petClaims; });
    UIPopupRewardLayer& popup = Open(std::move(data));
    const int groupsOpen = layers->ShowingGroupCount();
    // Must exist before the press, because the log is where the two exceptions can be seen.
    engine::LogCapture log;

    popup.CloseLayer();
    // A fixed number of frames, since this CloseAction logs no event for StepUntilClosed() to stop
    // on. The 3 extra frames leave room for the actions, which run after the group has closed.
    host.Step(FramesFor(0.7f) + 3);

    EXPECT_EQ(layers->ShowingGroupCount(), groupsOpen - 1);
    EXPECT_FALSE(blocker->IsLocked());
    EXPECT_EQ(closeActions, 1);
    EXPECT_EQ(petClaims, 1) << "a failing close action does not stop the pet claim";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "egg counter broke"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "caller failed"));
    popup.CloseLayer();  // still closing until the next show: ignored
    // Well over the 0.7 second wait, so a second close would have had time to run its actions
    // again.
    host.Step(FramesFor(2.0f));
    EXPECT_EQ(closeActions, 1);
    EXPECT_EQ(petClaims, 1);
}

}  // namespace
}  // namespace game
