/*
 * Builds a small shop layer in code and drives it frame by frame through the test host, checking
 * scrolling, pack focus, tabs, buttons, events and analytics records. The first fixture lays out
 * the list and its two sections, and the tests on it call the layer's methods directly. The second
 * fixture derives from it and goes through initialising, showing and closing the layer, counting
 * the broadcasts and collecting the records. Scroll requests take effect in later frames, so a
 * test puts the list at a known position, makes the request, steps the host and then reads the
 * position.
 */
#include "screens/shop/ui_shop_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics_sdk/tallybin_manager.h"
#include "analytics_sdk/tallybin_offline_sdk.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "screens/shop/vip_element.h"

namespace game {
namespace {

// The shop's list: a 400 tall viewport over a 1000 tall content shown at its top. The offers section
// (with a display group and a layout entry) and the premium one (a display group alone) cover the
// content; the offers hold packs at the top, the middle and the bottom, the premium section the gem pack
// at the bottom.
class UIShopLayerTest : public ::testing::Test {
protected:
    UIShopLayerTest() {
        engine::GameObject* root = engine::GameObject::Create("ShopLayer");
        root->AddComponent<engine::RectTransform>()->SetSizeDelta({1000, 2000});
        root->AddComponent<engine::Canvas>();
        engine::GameObject* viewport = Child("Viewport", root);
        viewport->GetComponent<engine::RectTransform>()->SetSizeDelta({400, 400});
        viewport->AddComponent<engine::RectMask2D>();
        engine::GameObject* content = Child("Content", viewport);
        contentRect = content->GetComponent<engine::RectTransform>();
        // The content hangs from the viewport's top edge and is as wide as the viewport. Its
        // anchored y is therefore the distance scrolled down, from 0 to 1000 - 400 = 600.
        contentRect->SetAnchorMin({0, 1});
        contentRect->SetAnchorMax({1, 1});
        contentRect->SetPivot({0.5f, 1});
        contentRect->SetSizeDelta({0, 1000});
        list = viewport->AddComponent<engine::ScrollRect>();
        list->SetContent(contentRect);
        list->SetHorizontal(false);
        offers = Section("Offers", content);
        premium = Section("Premium", content);
        topPack = Pack("TopPack", offers, 0);
        middlePack = Pack("MiddlePack", offers, 450);
        bottomPack = Pack("BottomPack", offers, 900);
        gemPack = Pack("GemPack", premium, 900);

        shop = root->AddComponent<UIShopLayer>();
        shop->scrollRect = list;
        shop->offersObjects = Links(offers);
        shop->offersCanvasGroups = Links(offers->AddComponent<engine::CanvasGroup>());
        shop->offersLayoutElements = Links(offers->AddComponent<engine::LayoutElement>());
        shop->premiumObjects = Links(premium);
        shop->premiumCanvasGroups = Links(premium->AddComponent<engine::CanvasGroup>());
        shop->gemPackRect = gemPack;
        // The chest focus aims at the middle pack, whose resting position of 0.5 can't be mistaken
        // for the top or the bottom of the list.
        shop->chestPackRect = middlePack;
        // With no duration a focus jumps instead of gliding, so two frames are enough to see where
        // it lands. The tests of glides set a time of their own.
        shop->gemPackScrollDuration = 0;
        // A frame runs before the list is put at its top, so each test begins with a laid-out list
        // at position 1.
        host.Step();
        list->SetVerticalNormalizedPosition(1);
    }

    // The shop takes its section parts as lists of links; this wraps one target as a list of one.
    template <class T>
    static std::vector<engine::ObjectLink<T>> Links(T* target) {
        engine::ObjectLink<T> link;
        link = target;
        return {link};
    }
    static engine::GameObject* Child(const char* name, engine::GameObject* parent) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetParent(parent, false);
        object->AddComponent<engine::RectTransform>();
        return object;
    }
    static engine::GameObject* Section(const char* name, engine::GameObject* content) {
        engine::GameObject* section = Child(name, content);
        auto* rect = section->GetComponent<engine::RectTransform>();
        // Anchors from corner to corner with no size difference make the section cover the content
        // exactly. The two sections overlap, so a pack's depth is the same in the section as in
        // the content.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        return section;
    }
    // A 100 tall pack whose top edge lies `depth` below the section's top.
    static engine::RectTransform* Pack(const char* name, engine::GameObject* section, float depth) {
        auto* rect = Child(name, section)->GetComponent<engine::RectTransform>();
        rect->SetAnchorMin({0.5f, 1});
        rect->SetAnchorMax({0.5f, 1});
        rect->SetPivot({0.5f, 1});
        // The y axis points up, so a depth of 450 becomes an anchored y of -450.
        rect->SetAnchoredPosition({0, -depth});
        rect->SetSizeDelta({100, 100});
        return rect;
    }
    // 1 is the top of the list and 0 its bottom.
    float Position() const { return list->verticalNormalizedPosition(); }

    engine::TestHost host;
    engine::ScrollRect* list = nullptr;
    engine::RectTransform* contentRect = nullptr;
    engine::GameObject* offers = nullptr;
    engine::GameObject* premium = nullptr;
    engine::RectTransform* topPack = nullptr;
    engine::RectTransform* middlePack = nullptr;
    engine::RectTransform* bottomPack = nullptr;
    engine::RectTransform* gemPack = nullptr;
    UIShopLayer* shop = nullptr;
};

TEST_F(UIShopLayerTest, AScrollOfNoTimeJumpsToTheBottomAFrameLater) {
    // A negative time is treated like zero: it jumps rather than gliding backwards or staying on
    // as a running scroll.
    for (float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        list->SetVerticalNormalizedPosition(1);
        shop->ScrollOffersToBottom(duration);
        EXPECT_FLOAT_EQ(Position(), 1.0f) << "not in the frame of the request";
        host.Step(2);
        EXPECT_FLOAT_EQ(Position(), 0.0f);
        EXPECT_FALSE(shop->IsScrolling());
    }
}

TEST_F(UIShopLayerTest, AGlideEndsExactlyAtTheBottomAndANewerScrollTakesOver) {
    shop->ScrollOffersToBottom(0.5f);
    // Ten frames end inside the half-second glide, and the forty after them reach past its end.
    // The position must then be exactly 0, with no remainder from the last step.
    host.Step(10);
    const float halfway = Position();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    host.Step(40);
    EXPECT_FLOAT_EQ(Position(), 0.0f);

    list->SetVerticalNormalizedPosition(1);
    // The ten-second glide would run far beyond the end of this test. Had it survived the newer
    // request, it would pull the list back up to where it had got in its own course, and the last
    // check after ten more frames would see that.
    shop->ScrollOffersToBottom(10.0f);
    host.Step(5);
    shop->ScrollOffersToBottom(0.0f);
    host.Step(2);
    EXPECT_FLOAT_EQ(Position(), 0.0f) << "the newer scroll alone moves the list";
    host.Step(10);
    EXPECT_FLOAT_EQ(Position(), 0.0f);
}

TEST_F(UIShopLayerTest, WithoutItsScrollAreaNothingScrolls) {
    shop->scrollRect = nullptr;
    shop->ScrollOffersToBottom(0.0f);
    // The target is a valid pack, so it is the missing scroll area alone that stops the focus.
    shop->FocusPack(bottomPack);
    host.Step(2);
    EXPECT_FALSE(shop->IsScrolling());
    EXPECT_FLOAT_EQ(Position(), 1.0f);
}

// A pack is centred in the viewport as far as the list allows: the top pack keeps the list at its top, the
// bottom one takes it to its bottom; a target outside the list's sections leaves the tab as it is.
TEST_F(UIShopLayerTest, AFocusedPackIsCentredClampedToTheListAFrameLater) {
    // The pack's centre is put 200 below the viewport's top, within a range of 600. The middle
    // pack's centre lies at 450 + 50 = 500, so the list scrolls 300 and the position is 1 - 300 /
    // 600 = 0.5. The top pack would need 50 - 200 = -150, clamped to 0, and the bottom one 950 -
    // 200 = 750, clamped to 600. Each case starts away from its result, so a focus that did
    // nothing would fail.
    const struct {
        const char* pack;
        float from;
        float position;
    } cases[] = {{"TopPack", 0.0f, 1.0f}, {"MiddlePack", 1.0f, 0.5f}, {"BottomPack", 1.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pack);
        list->SetVerticalNormalizedPosition(c.from);
        shop->FocusPack(engine::GameObject::Find(c.pack)->GetComponent<engine::RectTransform>());
        EXPECT_FLOAT_EQ(Position(), c.from) << "not in the frame of the request";
        host.Step(2);
        EXPECT_NEAR(Position(), c.position, 1e-4f);
        EXPECT_FALSE(shop->IsScrolling());
    }
    // A null target starts no scroll.
    shop->FocusPack(nullptr);
    EXPECT_FALSE(shop->IsScrolling());
}

TEST_F(UIShopLayerTest, AContentNoTallerThanTheViewportChangesTheTabButNotThePosition) {
    // A content of 300 in a viewport of 400 has a scroll range below zero, so there is nothing to
    // divide the offset by. The tab changes in the call itself, before a frame has run.
    contentRect->SetSizeDelta({0, 300});
    list->SetVerticalNormalizedPosition(1);
    const float before = Position();
    shop->FocusGemPack();
    EXPECT_EQ(shop->currentTab(), UIShopLayer::ShopTab::Premium);
    host.Step(3);
    EXPECT_FLOAT_EQ(Position(), before);
    EXPECT_FALSE(shop->IsScrolling());
}

// A newer focus stops the running glide at its next frame: the older target never moves the list again.
TEST_F(UIShopLayerTest, ANewerFocusCancelsTheRunningGlide) {
    shop->gemPackScrollDuration = 0.5f;
    shop->FocusPack(bottomPack);
    // Eight frames stop the glide on its way; the two asserts make sure of that, since a finished
    // glide would leave nothing to cancel.
    host.Step(8);
    const float during = Position();
    ASSERT_LT(during, 1.0f);
    ASSERT_GT(during, 0.0f);
    // The new focus has to raise the version by exactly one, so the value is read just before it.
    const int version = shop->scrollVersion();
    shop->gemPackScrollDuration = 0;
    shop->FocusPack(topPack);
    EXPECT_EQ(shop->scrollVersion(), version + 1);
    host.Step(2);
    EXPECT_FLOAT_EQ(Position(), 1.0f);
    // These frames are more than the rest of the older half-second glide, so it would have reached
    // the bottom by now if it were still alive.
    host.Step(40);
    EXPECT_FLOAT_EQ(Position(), 1.0f) << "the bottom glide ended when the newer focus began";
}

// The offers section has a display group and a layout entry: off its tab it stays active, invisible, inert
// and out of the layout. The premium section lacks the layout entry: off its tab it is deactivated.
TEST_F(UIShopLayerTest, SectionsWithGroupAndLayoutStayActiveWhileTheOthersAreDeactivated) {
    shop->SetTab(UIShopLayer::ShopTab::Premium);
    EXPECT_TRUE(offers->activeSelf());
    EXPECT_FLOAT_EQ(shop->offersCanvasGroups[0]->alpha(), 0.0f);
    EXPECT_FALSE(shop->offersCanvasGroups[0]->blocksRaycasts());
    EXPECT_FALSE(shop->offersCanvasGroups[0]->interactable());
    EXPECT_TRUE(shop->offersLayoutElements[0]->ignoreLayout());
    EXPECT_TRUE(premium->activeSelf());
    EXPECT_FLOAT_EQ(shop->premiumCanvasGroups[0]->alpha(), 1.0f);

    // Going back has to undo what hiding did: the offers are opaque, interactive and part of the
    // layout again, while the premium section is switched off as a whole.
    shop->SetTab(UIShopLayer::ShopTab::Offers);
    EXPECT_FALSE(premium->activeSelf());
    EXPECT_FLOAT_EQ(shop->offersCanvasGroups[0]->alpha(), 1.0f);
    EXPECT_TRUE(shop->offersCanvasGroups[0]->interactable());
    EXPECT_FALSE(shop->offersLayoutElements[0]->ignoreLayout());

    // A tab without a panel is refused, and the tab shown before stays current.
    shop->SetTab(UIShopLayer::ShopTab::Pet);
    EXPECT_EQ(shop->currentTab(), UIShopLayer::ShopTab::Offers) << "no pet food panel";
}

TEST_F(UIShopLayerTest, TheBackButtonShowsWhenAskedAndTheCloseButtonOnlyInTheFullScreenPopupWithoutIt) {
    auto* back = Child("BackButton", offers)->AddComponent<engine::Button>();
    auto* close = Child("CloseButton", offers)->AddComponent<engine::Button>();
    shop->buttonBack = back;
    shop->closeButton = close;
    // The close button needs the full-screen flag and the absence of the back button. That is why
    // the last case, with both flags set, hides it.
    const struct {
        bool fullScreen;
        bool backButton;
        bool backShown;
        bool closeShown;
    } cases[] = {{false, false, false, false}, {true, false, false, true}, {true, true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.fullScreen << c.backButton);
        const UIShopData data{.ShopFullScreen = c.fullScreen, .ShowBackButton = c.backButton};
        shop->InitData(&data, true);
        EXPECT_EQ(back->gameObject()->activeSelf(), c.backShown);
        EXPECT_EQ(close->gameObject()->activeSelf(), c.closeShown);
    }
    // Null data hides the back button but doesn't touch the close button, which is still hidden
    // from the last case above. The check relies on that case coming last.
    shop->InitData(nullptr, true);
    EXPECT_FALSE(back->gameObject()->activeSelf());
    EXPECT_FALSE(close->gameObject()->activeSelf()) << "left as it was";
}

// The player declined to leave the shop: the content glides back to the pack title's depth.
TEST_F(UIShopLayerTest, DecliningToLeaveBringsThePackTitleBack) {
    shop->packShopTitle = middlePack;
    GameEventBus::CancelIgnoreLastPackShop.Invoke();
    host.Step(40);
    // The title's top edge is brought to the viewport's top, so the content moves by its full
    // depth of 450. Centring it as a pack focus does would have stopped at 300.
    EXPECT_NEAR(contentRect->anchoredPosition().y, 450.0f, 1e-3f);
}

// The shop as the layer manager shows and closes it, with the event SDK started and its records kept.
class UIShopLayerShowTest : public UIShopLayerTest {
protected:
    UIShopLayerShowTest() {
        sdk = engine::GameObject::Create("sdk")->AddComponent<TallybinManager>();
        // Only the shop's purchase records are kept; whatever else the SDK sends would upset the
        // counts. The sink is set before the SDK starts.
        sdk->SetRecordSink([this](std::string_view name, const PropertyMap& properties) {
            if (name.starts_with("iap_")) records.push_back(testing::TallybinRecordText(name, properties));
        });
        testing::StartOfflineTallybin(*sdk);
        host.Step(testing::kTallybinStartFrames);
        UIShopLayer::OnShowLayerAsync.Register(countShows);
        UIShopLayer::OnCloseLayerAsync.Register(countCloses);
    }
    ~UIShopLayerShowTest() override {
        // The two events are static and outlive the fixture, while the actions capture it, so they
        // have to be unregistered here. They are members because the same actions are needed for
        // both calls.
        UIShopLayer::OnShowLayerAsync.UnRegister(countShows);
        UIShopLayer::OnCloseLayerAsync.UnRegister(countCloses);
    }

    // The data passed in is often a temporary of the caller's statement and lives only until Show
    // returns.
    void Show(const UIShopData& data) {
        shop->InitData(&data, true);
        shop->SetSortOrder(10, true);
        shop->ShowLayerAsync();
    }

    TallybinManager* sdk = nullptr;
    std::vector<std::string> records;
    int shows = 0;
    int closes = 0;
    engine::Action countShows = engine::Action::Closure([this] { ++shows; });
    engine::Action countCloses = engine::Action::Closure([this] { ++closes; });
};

TEST_F(UIShopLayerShowTest, AFirstShowBroadcastsOpensAtTheTopFocusesAndRecordsWhileAReShowDoesNone) {
    // The list is left part-way down on the other tab on purpose, so that the reset by a first
    // show can be seen.
    list->SetVerticalNormalizedPosition(0.3f);
    shop->SetTab(UIShopLayer::ShopTab::Premium);
    Show({.FocusChestPack = true});
    EXPECT_TRUE(shop->IsShowing());
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(shop->currentTab(), UIShopLayer::ShopTab::Offers);
    EXPECT_FLOAT_EQ(Position(), 1.0f) << "at the top until the focus lands";
    EXPECT_EQ(records,
              (std::vector<std::string>{
                  "iap_show placement=home_shop show_type=ingame trigger_type=user_initiated pack_name="}));
    host.Step(2);
    EXPECT_NEAR(Position(), 0.5f, 1e-4f) << "the chest pack centred";

    // Hiding isn't closing: the shop still counts as shown, so the next show is a re-show without
    // a broadcast or a record. Only a close makes the following show a first one again.
    shop->HideLayerAsync();
    Show({.FocusGemPack = true});
    EXPECT_EQ(shows, 1) << "a re-show raises nothing";
    EXPECT_EQ(records.size(), 1u) << "and records nothing";
    EXPECT_EQ(shop->currentTab(), UIShopLayer::ShopTab::Premium) << "its focus still applies";
    host.Step(2);
    // The gem pack's centre is at 950, which asks for more scrolling than the list has, so it ends
    // at the bottom.
    EXPECT_NEAR(Position(), 0.0f, 1e-4f);

    shop->CloseLayerAsync(false);
    EXPECT_FALSE(shop->IsShowing());
    EXPECT_EQ(closes, 1);
    ASSERT_EQ(records.size(), 2u);
    // Only four frames were stepped between the first show and this close, which the record gives
    // as a duration of 0.
    EXPECT_EQ(records[1],
              "iap_close placement=home_shop show_type=ingame trigger_type=user_initiated pack_name= "
              "duration_iap=0");
    shop->CloseLayerAsync(true);
    EXPECT_EQ(closes, 1) << "a shop not showing closes silently";
    EXPECT_EQ(records.size(), 2u);

    Show({});
    EXPECT_EQ(shows, 2) << "shown again after the close";
    EXPECT_EQ(records.size(), 3u);
}

// With both focus flags the gem pack wins; the food tab (pets locked here, so the offers) takes no focus.
TEST_F(UIShopLayerShowTest, TheGemPackBeatsTheChestPackAndTheFoodTabTakesNoFocus) {
    Show({.FocusGemPack = true, .FocusChestPack = true});
    EXPECT_EQ(shop->currentTab(), UIShopLayer::ShopTab::Premium);
    host.Step(2);
    EXPECT_NEAR(Position(), 0.0f, 1e-4f);
    // The close makes the next show a first one. The list is at its bottom here, so the position
    // of 1 checked at the end also proves the return to the top.
    shop->CloseLayerAsync(true);

    Show({.OpenFoodTab = true, .FocusGemPack = true, .FocusChestPack = true});
    EXPECT_EQ(shop->currentTab(), UIShopLayer::ShopTab::Offers);
    EXPECT_FALSE(shop->IsScrolling());
    host.Step(3);
    EXPECT_FLOAT_EQ(Position(), 1.0f);
}

// The marker follows the player record's native flag at each first show.
TEST_F(UIShopLayerShowTest, TheVipMarkerShowsOnlyToNativeAccounts) {
    engine::GameObject* marker = Child("Vip", offers);
    auto* vip = Child("VipElement", offers)->AddComponent<VIPElement>();
    vip->vipObject = marker;
    // There are three states of the player record: absent, present without the flag and present
    // with it. Without a record the flag has nowhere to be stored, and the marker has to stay
    // hidden.
    const struct {
        bool record;
        bool native;
    } cases[] = {{false, false}, {true, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.record << c.native);
        DataManager::PlayerData.reset();
        if (c.record) DataManager::PlayerData.emplace().IsNative = c.native;
        Show({});
        EXPECT_EQ(marker->activeSelf(), c.native);
        // Without this close the next Show would be a re-show, and the marker is refreshed at
        // first shows.
        shop->CloseLayerAsync(true);
    }
    // The player record is static, so it is cleared for the tests that follow.
    DataManager::PlayerData.reset();
}

}  // namespace
}  // namespace game
