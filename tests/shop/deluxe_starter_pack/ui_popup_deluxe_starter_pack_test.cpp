/*
 * Builds the pack's popup from plain game objects and drives it through clicks, purchases and
 * clock changes, with the real service deciding which days are open. The shared fixture assembles
 * the tree while it is inactive, switches it on, calls InitData and records what the popup asks to
 * buy. Tests then act on a tile or button and read back the shown day, the tile states and which
 * parts are active. Moving the clock does not by itself stand in for the day event or a countdown
 * refresh, so tests that need those call them after the move. Day tiles and reward items are also
 * checked directly, apart from the schedule.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/render/render_texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "shop/deluxe_starter_pack/deluxe_starter_pack_day_view.h"
#include "shop/deluxe_starter_pack/deluxe_starter_pack_fixture.h"
#include "shop/deluxe_starter_pack/deluxe_starter_pack_service.h"
#include "shop/deluxe_starter_pack/ui_item_deluxe_starter_pack.h"
#include "shop/deluxe_starter_pack/ui_popup_deluxe_starter_pack.h"

namespace game {
namespace {

using State = DeluxeStarterPackDayView::State;

// The name matters as much as the parent: the popup looks up its buy button, cost text and preview
// parts by the names given here.
engine::GameObject* AddPart(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent.transform(), false);
    return child;
}

// A tile with every mark, the chosen-day highlight and a claimable-only object.
DeluxeStarterPackDayView* AddDayTile(engine::GameObject& parent, int index) {
    engine::GameObject* tile = AddPart(parent, "Day" + std::to_string(index));
    tile->AddComponent<engine::Button>();
    auto* view = tile->AddComponent<DeluxeStarterPackDayView>();
    view->dayText = AddPart(*tile, "Caption")->AddComponent<engine::Text>();
    view->claimedMark = AddPart(*tile, "Claimed");
    view->claimableMark = AddPart(*tile, "Claimable");
    view->lockedMark = AddPart(*tile, "Locked");
    view->unclaimedMark = AddPart(*tile, "Unclaimed");
    view->selectedObject = AddPart(*tile, "Selected");
    view->claimableObjects.emplace_back();
    view->claimableObjects.back() = AddPart(*tile, "Dot");
    return view;
}

// The popup made in code: the parts found by name are only named, the rest are set; a seven-day schedule
// over `tiles` tiles. The clock starts at noon UTC of day 0.
class UIPopupDeluxeStarterPackTest : public testing::DeluxeStarterPackTest {
protected:
    // Days and tiles are separate so that a subclass can give the popup a schedule longer or
    // shorter than its row of tiles.
    explicit UIPopupDeluxeStarterPackTest(int days = 7, int tiles = 7) : DeluxeStarterPackTest(days) {
        DeluxeStarterPackService::Init();
        // Purchases are recorded as one string, product and place together, so a test can compare
        // both at once. The handler captures this, which is why the destructor clears it.
        GameEventBus::OnBuyProduct = MulticastDelegate<std::string, std::string>::Handler::Closure(
            [this](std::string id, std::string where) { bought.push_back(id + " at " + where); });
        root = engine::GameObject::Create("PopupDeluxeStarterPack");
        // The root stays inactive until its parts are in place, so both the parts found by name
        // and the ones set by hand exist before it is switched on and InitData runs.
        root->SetActive(false);
        AddPart(*AddPart(*root, "ButtonBuy")->AddComponent<engine::Button>()->gameObject(), "txtCost")
            ->AddComponent<engine::Text>();
        AddPart(*root, "button_preview")->AddComponent<engine::Button>();
        engine::GameObject* preview = AddPart(*root, "Preview");
        // Inactive on its own account, so the video player does not wake with the root but when
        // the preview is first opened.
        preview->SetActive(false);
        auto* video = AddPart(*preview, "Video")->AddComponent<engine::VideoPlayer>();
        // Two frames at 4 per second last half a second, short enough for a test to step past the
        // end and see the loop.
        video->clip = engine::VideoClip{.frameRate = 4.0f, .frames = {"a", "b"}};
        video->targetTextureName = "DeluxePreviewTexture";
        popup = root->AddComponent<UIPopupDeluxeStarterPack>();
        popup->previewCloseButtons.emplace_back();
        popup->previewCloseButtons.back() = AddPart(*preview, "Close")->AddComponent<engine::Button>();
        engine::GameObject* tileHolder = AddPart(*root, "Days");
        for (int i = 1; i <= tiles; ++i) {
            popup->dayViews.emplace_back();
            popup->dayViews.back() = AddDayTile(*tileHolder, i);
        }
        popup->claimButton = AddPart(*root, "ButtonClaim")->AddComponent<engine::Button>();
        popup->comeBackTomorrowObject = AddPart(*root, "ComeBack");
        popup->claimedObject = AddPart(*root, "ClaimedNote");
        popup->nextDayTimeText = AddPart(*root, "NextDayTime")->AddComponent<engine::Text>();
        popup->purchaseDayText = AddPart(*root, "PurchaseDays")->AddComponent<engine::Text>();
        root->SetActive(true);
        popup->InitData();
    }
    ~UIPopupDeluxeStarterPackTest() override {
        GameEventBus::OnBuyProduct.Clear();
        DeluxeStarterPackService::Dispose();
    }

    // Days count from 1 and the views from 0. Day must lie between 1 and the number of tiles: 0
    // would wrap to a huge index.
    DeluxeStarterPackDayView& Tile(int day) { return *popup->dayViews[static_cast<size_t>(day - 1)].Get(); }
    // Hidden tiles are left out, so the size of the result is also the number of tiles on show.
    std::vector<State> TileStates() {
        std::vector<State> states;
        for (const auto& view : popup->dayViews)
            if (view->gameObject()->activeSelf()) states.push_back(view->CurrentState());
        return states;
    }
    // Reads the object's own flag, not whether its parents are active, and takes null as not
    // shown.
    static bool Shown(engine::GameObject* object) { return object != nullptr && object->activeSelf(); }
    // For links to components, which are asked through their game object. Links to game objects
    // themselves are passed as Get() and use the overload above.
    template <class T>
    static bool Shown(const engine::ObjectLink<T>& part) {
        return part && part->gameObject()->activeSelf();
    }

    engine::GameObject* root = nullptr;
    UIPopupDeluxeStarterPack* popup = nullptr;
    std::vector<std::string> bought;
};

TEST_F(UIPopupDeluxeStarterPackTest, PartsAreFoundByTheirNames) {
    // The fixture sets none of these five links, so a filled one can only come from the popup's
    // own search.
    ASSERT_TRUE(popup->buyButton && popup->costText && popup->previewButton && popup->previewObject &&
                popup->previewVideo);
    EXPECT_EQ(popup->costText->gameObject()->name(), "txtCost");
    EXPECT_FALSE(popup->previewVideo->playOnAwake);
    EXPECT_TRUE(popup->previewVideo->isLooping);
}

TEST_F(UIPopupDeluxeStarterPackTest, BeforePurchaseItSellsThePackWithEveryDayLocked) {
    EXPECT_TRUE(Shown(popup->buyButton));
    EXPECT_FALSE(Shown(popup->claimButton));
    EXPECT_FALSE(Shown(popup->comeBackTomorrowObject.Get()));
    EXPECT_FALSE(Shown(popup->claimedObject.Get()));
    EXPECT_FALSE(Shown(popup->nextDayTimeText)) << "no countdown before purchase";
    // With nothing chosen and nothing claimable the popup falls back to day 1.
    EXPECT_EQ(popup->shownDay(), 1);
    EXPECT_EQ(TileStates(), std::vector<State>(7, State::Locked));
    popup->buyButton->Press();
    EXPECT_EQ(bought,
              std::vector<std::string>{std::string(testing::kDeluxeProduct) + " at deluxe_starter_pack"});

    Purchase();
    bought.clear();
    // Called directly because the buy button is hidden by now; the refusal has to be in Buy
    // itself.
    popup->Buy();
    EXPECT_TRUE(bought.empty()) << "a bought pack is not sold again";
}

// The fault: a day chosen before a purchase or a claim stayed chosen, and was shown with a claim button
// it no longer had, or as locked while an earlier day waited.
TEST_F(UIPopupDeluxeStarterPackTest, APurchaseWhileOpenResetsTheChosenDayAndShowsDayOneClaimable) {
    Tile(3).OnClick();
    ASSERT_EQ(popup->shownDay(), 3);
    Purchase();
    // 0 means that the player has chosen no day, and the popup then picks the shown day itself.
    EXPECT_EQ(popup->chosenDay(), 0);
    EXPECT_EQ(popup->shownDay(), 1);
    EXPECT_FALSE(Shown(popup->buyButton));
    EXPECT_TRUE(Shown(popup->claimButton));
    EXPECT_TRUE(Tile(1).selectedObject->activeSelf());
    EXPECT_FALSE(Tile(3).selectedObject->activeSelf());
    std::vector<State> expected(7, State::Locked);
    // On the purchase day one day is open, so the remaining six stay locked.
    expected[0] = State::Claimable;
    EXPECT_EQ(TileStates(), expected);
}

TEST_F(UIPopupDeluxeStarterPackTest, AClaimMovesTheViewToTheNextClaimableDay) {
    Purchase();
    SetNow(2, 12, 0);
    // The event is called by hand after the clock moves, so that the open popup redraws with three
    // unlocked days before day 3 is clicked.
    DeluxeStarterPackService::OnDayChanged();
    Tile(3).OnClick();
    ASSERT_TRUE(Shown(popup->claimButton));
    popup->claimButton->Press();
    EXPECT_TRUE(DeluxeStarterPackService::IsDayClaimed(3));
    EXPECT_EQ(popup->chosenDay(), 0);
    EXPECT_EQ(popup->shownDay(), 1) << "day 1 still waits";
    EXPECT_TRUE(Shown(popup->claimButton));
    // Claiming day 3 first leaves days 1 and 2 claimable; the order of claims does not close
    // earlier days.
    EXPECT_EQ(TileStates(), (std::vector<State>{State::Claimable, State::Claimable, State::Claimed,
                                                State::Locked, State::Locked, State::Locked, State::Locked}));

    // The claim button, the claimed note and the come-back note take turns: a claimed day shows
    // its note, a locked day the other, and neither has the button.
    Tile(3).OnClick();
    EXPECT_TRUE(Shown(popup->claimedObject.Get()));
    EXPECT_FALSE(Shown(popup->claimButton));
    Tile(4).OnClick();
    EXPECT_TRUE(Shown(popup->comeBackTomorrowObject.Get()));
    EXPECT_FALSE(Shown(popup->claimButton));
    // Goes round the hidden button to reach the claim itself with locked day 4 still chosen.
    popup->ClaimSelected();
    EXPECT_FALSE(DeluxeStarterPackService::IsDayClaimed(4)) << "a locked day is refused";
}

// The shown day's countdown: hours and minutes within its last day, whole days before ("{0}d" while the
// days-left term has no translation or is empty).
TEST_F(UIPopupDeluxeStarterPackTest, TheCountdownReadsHoursWithinADayAndWholeDaysBeyond) {
    // Buying at midnight makes the seconds in the table count from the same instant as the
    // purchase day.
    SetNow(0, 0, 0);
    Purchase();
    struct Case {
        const char* name;
        int day;
        // Seconds from the purchase day's 00:00 UTC.
        int64_t now;
        const char* daysLeftTerm;
        bool shown;
        const char* text;
    };
    // Day n unlocks n - 1 days after the purchase midnight. Day 2 at second 0 has 86400 seconds
    // left, which still reads as hours; day 3 at second 86399 has 86401 left, which rounds up to 2
    // days. At the unlock itself nothing is left and the text is hidden.
    const Case cases[] = {
        {"exactly 86400 s", 2, 0, "deluxe_days_left", true, "24h00m"},
        {"one minute left", 2, kDay - 60, "deluxe_days_left", true, "01m00s"},
        {"86401 s", 3, kDay - 1, "deluxe_days_left", true, "2d"},
        {"no term", 5, 0, "", true, "4d"},
        {"unlocked", 1, 0, "", false, ""},
        {"just unlocked", 2, kDay, "", false, ""},
    };
    for (const Case& c : cases) {
        popup->daysLeftTerm = c.daysLeftTerm;
        popup->SelectDay(c.day);
        ASSERT_EQ(popup->shownDay(), c.day) << c.name;
        // Blanked so that text left by the previous case cannot pass for a fresh result.
        popup->nextDayTimeText->SetText("");
        // Set to the exact second, which SetNow's day, hour and minute cannot express. SelectDay
        // ran under the previous case's clock, so the refresh on the next line is what applies
        // this time.
        host_.clock().Set(kDayZero + std::chrono::seconds{c.now});
        popup->RefreshNextDayTime();
        EXPECT_EQ(Shown(popup->nextDayTimeText), c.shown) << c.name;
        if (c.shown) {
            EXPECT_EQ(popup->nextDayTimeText->text(), c.text) << c.name;
        }
    }
}

TEST_F(UIPopupDeluxeStarterPackTest, ThePreviewOpensLoopsAndCloses) {
    engine::VideoPlayer& video = *popup->previewVideo.Get();
    popup->previewButton->Press();
    EXPECT_TRUE(popup->previewObject->activeSelf());
    engine::RenderTexture* texture = video.targetTexture();
    ASSERT_NE(texture, nullptr) << "made when the player first wakes";
    EXPECT_TRUE(video.isPlaying());
    EXPECT_EQ(video.currentFrameArt(), "a");
    EXPECT_EQ(texture->clearCount(), 1) << "cleared before the first new picture";
    EXPECT_EQ(engine::RenderTexture::active(), nullptr) << "the previous render target is restored";
    // Stepping well past the half-second clip makes it wrap; a player that stopped at the end
    // would fail both checks.
    host_.Step(120);
    EXPECT_TRUE(video.isPlaying()) << "the preview loops";
    EXPECT_GT(video.loopCount(), 0);
    popup->previewCloseButtons[0]->Press();
    EXPECT_FALSE(video.isPlaying());
    EXPECT_FALSE(popup->previewObject->activeSelf());

    // The preview is opened again and left open, so that the show event has something to close.
    popup->OpenPreview();
    popup->OnShowLayer().Invoke();
    EXPECT_FALSE(popup->previewObject->activeSelf()) << "every opening starts without the preview";
}

// GetParam is static and the parameter is set before the fixture is constructed, so the schedule's
// length can be passed to the base constructor.
class UIPopupDeluxeStarterPackTilesTest : public UIPopupDeluxeStarterPackTest,
                                          public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    UIPopupDeluxeStarterPackTilesTest() : UIPopupDeluxeStarterPackTest(GetParam().first, 7) {}
};

// Tiles beyond the schedule hide; days beyond the tiles have none.
TEST_P(UIPopupDeluxeStarterPackTilesTest, TilesFollowTheSchedule) {
    // The tiles shown are the smaller of the schedule and the seven tiles: 10 days give 7, 3 days
    // give 3. Looping to that number also keeps Tile within the views.
    const auto [days, shownTiles] = GetParam();
    Purchase();
    EXPECT_EQ(static_cast<int>(TileStates().size()), shownTiles) << days << " days";
    for (int day = 1; day <= shownTiles; ++day) {
        EXPECT_EQ(Tile(day).Day(), day);
        EXPECT_EQ(Tile(day).dayText->text(), "Day " + std::to_string(day));
    }
}

INSTANTIATE_TEST_SUITE_P(MoreAndFewerDays, UIPopupDeluxeStarterPackTilesTest,
                         ::testing::Values(std::pair{10, 7}, std::pair{3, 3}, std::pair{7, 7}));

// Each state shows its own marks; the claimable-only objects follow the claimable state.
TEST_F(UIPopupDeluxeStarterPackTest, ADayTileShowsTheMarksOfItsState) {
    struct Case {
        State state;
        bool claimed, claimable, locked, unclaimed;
    };
    const Case cases[] = {
        {State::Locked, false, false, true, true},
        {State::Claimable, false, true, false, true},
        {State::Claimed, true, false, false, false},
    };
    // Setup is called directly, so the states come from the table and not from the schedule.
    DeluxeStarterPackDayView& tile = Tile(2);
    tile.dayFormat = "D{0}";
    for (const Case& c : cases) {
        // The same tile passes through the states in turn, so a mark left on by the state before
        // would be caught.
        tile.Setup(2, {}, nullptr, c.state);
        const int index = static_cast<int>(c.state);
        EXPECT_EQ(tile.CurrentState(), c.state);
        EXPECT_EQ(tile.claimedMark->activeSelf(), c.claimed) << index;
        EXPECT_EQ(tile.claimableMark->activeSelf(), c.claimable) << index;
        EXPECT_EQ(tile.lockedMark->activeSelf(), c.locked) << index;
        EXPECT_EQ(tile.unclaimedMark->activeSelf(), c.unclaimed) << index;
        EXPECT_EQ(tile.claimableObjects[0]->activeSelf(), c.claimable) << index;
        EXPECT_EQ(tile.dayText->text(), "D2");
    }
    // Only the day is there to fill in, so {1} has no value and the format cannot be used.
    tile.dayFormat = "Day {1}";
    tile.Setup(4, {}, nullptr, State::Locked);
    EXPECT_EQ(tile.dayText->text(), "4") << "a broken format shows the plain number";
}

TEST(UIItemDeluxeStarterPackTest, AHeroShowsWithoutAQuantity) {
    // This test has no fixture, so it brings its own engine host before it creates an object.
    engine::TestHost host;
    auto* item = engine::GameObject::Create("tile")->AddComponent<UIItemDeluxeStarterPack>();
    struct Case {
        RewardType type;
        bool quantity;
    };
    // One item is reused with the hero first, so the gold case also shows that the quantity is
    // switched back on.
    for (const Case& c :
         {Case{RewardType::Hero, false}, Case{RewardType::Gold, true}, Case{RewardType::Gem, true}}) {
        RewardItem reward;
        reward.RewardType = c.type;
        reward.Quantity = 1;
        item->SetupData(&reward, nullptr, false);
        EXPECT_EQ(item->showQuantity, c.quantity) << static_cast<int>(c.type);
    }
}

}  // namespace
}  // namespace game
