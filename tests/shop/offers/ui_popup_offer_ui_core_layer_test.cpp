/*
 * Assembles the offer popup from bare components and drives it through SetupLayerData, button
 * presses and bus events, reading the result from its texts, buttons and canvas group. Each test
 * starts from the same Offer() data. One test covers how terms, literals and the amount become
 * text; the others follow the ads button, from the reachability check to the wait for its own
 * video reward, and the booster flight that ends with the popup hidden. The reachability override
 * and the booster event are shared by the whole process, so they are put back after use.
 */
#include "shop/offers/ui_popup_offer_ui_core_layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_event_bus.h"
#include "engine/platform/device_info.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "services/ad_mediation_manager.h"

namespace game {
namespace {

// The popup built in code: title, body, icon, gold price, both buttons and one close button.
class UIPopupOfferUICoreLayerTest : public ::testing::Test {
protected:
    // The object stays inactive while its fields are filled and is activated last, so code that
    // runs on waking finds the texts and buttons assigned.
    UIPopupOfferUICoreLayerTest() {
        engine::Localization::Main().SetTerm("en", "offer_title", "Shield");
        engine::Localization::Main().SetTerm("en", "offer_body", "Get {0} shields");
        engine::GameObject* object = engine::GameObject::Create("offer");
        object->SetActive(false);
        group = object->AddComponent<engine::CanvasGroup>();
        popup = object->AddComponent<UIPopupOfferUICoreLayer>();
        popup->SetCanvasGroup(group);
        popup->titleText = Child(*object, "Title")->AddComponent<engine::Text>();
        popup->contentText = Child(*object, "Content")->AddComponent<engine::Text>();
        popup->icon = Child(*object, "Icon")->AddComponent<engine::Image>();
        popup->goldButton = Child(*object, "Gold")->AddComponent<engine::Button>();
        popup->adsButton = Child(*object, "Ads")->AddComponent<engine::Button>();
        popup->goldPriceText = Child(*object, "Price")->AddComponent<engine::Text>();
        popup->closeButtons.emplace_back() = Child(*object, "Close")->AddComponent<engine::Button>();
        object->SetActive(true);
    }
    // An override left behind would decide whether later tests count as online.
    ~UIPopupOfferUICoreLayerTest() override { engine::DeviceInfo::SetReachabilityOverride(std::nullopt); }

    static engine::GameObject* Child(engine::GameObject& parent, const char* name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(parent.transform(), false);
        return child;
    }

    // Sets a title term and a different literal, so a test can tell which one was used;
    // ContentTerm and Amount keep their defaults. The ads action only counts its calls.
    PopupOfferLayerData Offer() {
        return {.ItemType = RewardType::Gem,
                .TitleTerm = "offer_title",
                .Title = "literal title",
                .Content = "Take {0} now",
                .Price = std::make_shared<PriceType>(PriceType{.Gold = 250}),
                .AdsAction = engine::Action::Closure([this] { ++adsActions; })};
    }

    engine::TestHost host;
    engine::CanvasGroup* group = nullptr;
    UIPopupOfferUICoreLayer* popup = nullptr;
    int adsActions = 0;
};

TEST_F(UIPopupOfferUICoreLayerTest, ATermBeatsTheLiteralAndAmountZeroKeepsThePlainText) {
    popup->SetupLayerData(Offer());
    EXPECT_EQ(popup->titleText->text(), "Shield");
    EXPECT_EQ(popup->contentText->text(), "Take {0} now") << "Amount 0: unformatted, braces included";
    EXPECT_EQ(popup->goldPriceText->text(), "250");
    // The same popup is set up a second time without being closed, so whatever the new data leaves
    // out shows what is kept from the first offer.
    PopupOfferLayerData counted = Offer();
    counted.ContentTerm = "offer_body";
    counted.Amount = 3;
    counted.TitleTerm.clear();
    counted.Price.reset();
    counted.IsHideGoldButton = true;
    popup->SetupLayerData(counted);
    EXPECT_EQ(popup->titleText->text(), "literal title");
    EXPECT_EQ(popup->contentText->text(), "Get 3 shields");
    EXPECT_EQ(popup->goldPriceText->text(), "250") << "a missing price keeps the previous text";
    EXPECT_FALSE(popup->goldButton->gameObject()->activeSelf());
    EXPECT_TRUE(popup->adsButton->gameObject()->activeSelf());
    // The term changes after the setup, so the new text proves that the popup looks the term up
    // again and still holds the amount 3.
    engine::Localization::Main().SetTerm("en", "offer_body", "Now {0} shields");
    popup->OnLanguageChanged("en");
    EXPECT_EQ(popup->contentText->text(), "Now 3 shields");
}

TEST_F(UIPopupOfferUICoreLayerTest, OfflineTheAdsButtonRunsNothing) {
    popup->SetupLayerData(Offer());
    engine::DeviceInfo::SetReachabilityOverride(false);
    popup->adsButton->Press();
    EXPECT_EQ(adsActions, 0);
    EXPECT_FALSE(popup->AwaitingOwnVideo());
    // The press is repeated on the same popup, so the count going from 0 to 1 shows that the
    // offline press left the button usable.
    engine::DeviceInfo::SetReachabilityOverride(true);
    popup->adsButton->Press();
    EXPECT_EQ(adsActions, 1);
}

// A video rewarded for another feature leaves the popup alone; only its own ads action's reward is awaited,
// and a close forgets it.
TEST_F(UIPopupOfferUICoreLayerTest, OnlyItsOwnVideosRewardIsItsOwn) {
    popup->SetupLayerData(Offer());
    BaseAdManager& ads = *AdMediationManager::Instance();
    // Raised before any press, with the same value as the later one, so only the press in between
    // can make the difference.
    ads.OnVideoRewarded.Invoke(1);
    EXPECT_FALSE(popup->AwaitingOwnVideo());
    engine::DeviceInfo::SetReachabilityOverride(true);
    popup->adsButton->Press();
    EXPECT_TRUE(popup->AwaitingOwnVideo());
    ads.OnVideoRewarded.Invoke(1);
    EXPECT_FALSE(popup->AwaitingOwnVideo());
    // A new press waits again after the earlier reward, and this time it is the close that ends
    // the wait.
    popup->adsButton->Press();
    popup->closeButtons[0]->Press();
    EXPECT_FALSE(popup->AwaitingOwnVideo());
}

TEST_F(UIPopupOfferUICoreLayerTest, AReceivedBoosterFliesFromTheIconAndHidesThePopup) {
    popup->SetupLayerData(Offer());
    RewardType flown = RewardType::None;
    bool done = false;
    // Plays the part of the flight: it notes the type and calls onDone at once, so the whole chain
    // finishes inside the Invoke below.
    const auto fly = MulticastDelegate<RewardType, engine::Vector3, std::function<void()>>::Handler::Closure(
        [&](RewardType type, engine::Vector3, std::function<void()> onDone) {
            flown = type;
            onDone();
        });
    GameEventBus::OnReceiveBoosterFromPopUpBuyMore += fly;
    // The event carries a callback and no reward type, so Gem has to come from the ItemType of the
    // offer set up above.
    GameEventBus::OnReceiveBooster.Invoke([&] { done = true; });
    // Removed before the checks, because the closure refers to locals of this test.
    GameEventBus::OnReceiveBoosterFromPopUpBuyMore -= fly;
    EXPECT_EQ(flown, RewardType::Gem);
    EXPECT_TRUE(done);
    EXPECT_EQ(group->alpha(), 0);
}

}  // namespace
}  // namespace game
