/*
 * Drives the double-speed popup through the LayerManager and checks its texts and its three ways
 * out: watch an ad, take the speed card, or dismiss. SetUp registers a factory that builds the
 * popup's nodes by hand, so no shipped prefab is needed. Open shows the popup with callbacks that
 * count into the fixture, then steps the host until it can be used. The counters run on across
 * several openings in one test, so later checks compare with totals and not with fresh zeros.
 */
#include "offers/x2_speed/ui_popup_x2_ad_layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_event_bus.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

constexpr int kX2PopupOpenFrames = 3;

// A layer manager whose double-speed popup has its six texts, both buttons and one close button.
class UIPopupX2AdLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetTerms("Double Speed");
        auto catalogue = std::make_shared<testing::LayerCatalogue>();
        // The factory runs when the manager needs the layer, and has to wire up the text and
        // button fields that the popup uses. Both labels hang under their own button, which is why
        // they can share the name "Label".
        catalogue->Add(LayerType::PopupX2AdLayer, [](engine::GameObject& object, LayerType) {
            auto* layer = object.AddComponent<UIPopupX2AdLayer>();
            layer->titleText = TextUnder(object, "Title");
            layer->timeUpText = TextUnder(object, "TimeUp");
            layer->contentText = TextUnder(object, "Content");
            layer->timerText = TextUnder(object, "Timer");
            layer->okButton = Node(object, "Ok")->AddComponent<engine::Button>();
            layer->okText = TextUnder(*layer->okButton->gameObject(), "Label");
            layer->cancelButton = Node(object, "Cancel")->AddComponent<engine::Button>();
            layer->cancelText = TextUnder(*layer->cancelButton->gameObject(), "Label");
            layer->closeButtons.emplace_back() = Node(object, "Close")->AddComponent<engine::Button>();
            return layer;
        });
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->layerReferenceSO = catalogue;
        layers->hasLayerRoot = false;  // each popup's group closes
    }

    // Adds or overwrites the terms but announces nothing, so an open popup keeps its old texts
    // until OnLanguageChanged is raised.
    static void SetTerms(const char* title) {
        engine::Localization::Main().SetTerm("en", "x2_speed_title", title);
        engine::Localization::Main().SetTerm("en", "x2_popup_time_up", "Time is up");
        engine::Localization::Main().SetTerm("en", "x2_popup_keep_playing", "Keep playing fast");
        engine::Localization::Main().SetTerm("en", "x2_add_time", "+{0} min");
        engine::Localization::Main().SetTerm("en", "x2_speed_card_btn", "Speed Card");
    }
    // The parent is set with false, so the node keeps its local placement instead of its world
    // one.
    static engine::GameObject* Node(engine::GameObject& parent, const char* name) {
        engine::GameObject* node = engine::GameObject::Create(name);
        node->transform()->SetParent(parent.transform(), false);
        node->AddComponent<engine::RectTransform>();
        return node;
    }
    static engine::Text* TextUnder(engine::GameObject& parent, const char* name) {
        return Node(parent, name)->AddComponent<engine::Text>();
    }

    // The amounts belong together: 15 minutes are 900 seconds, and 125 + 900 = 1025. The timer
    // shows the balance before the ad, and 125 seconds read as "02:05". The closures capture this,
    // so the popup must not run them after the fixture is gone.
    UIPopupX2AdLayer& Open() {
        layers->ShowPopupX2AdLayer({.AdMinutes = 15,
                                    .BalanceBefore = 125,
                                    .BalanceAfter = 1025,
                                    .OnWatchAd = engine::Action::Closure([this] { ++watched; }),
                                    .OnSpeedCard = engine::Action::Closure([this] { ++cards; }),
                                    .OnDismissed = engine::Action::Closure([this] { ++dismissals; })});
        host.Step(kX2PopupOpenFrames);
        return *static_cast<UIPopupX2AdLayer*>(layers->GetLayerBase(LayerType::PopupX2AdLayer));
    }

    engine::TestHost host;
    LayerManager* layers = nullptr;
    int watched = 0;
    int cards = 0;
    int dismissals = 0;
};

TEST_F(UIPopupX2AdLayerTest, TheSixTextsFollowTheLanguage) {
    UIPopupX2AdLayer& popup = Open();
    EXPECT_EQ(popup.titleText->text(), "Double Speed");
    EXPECT_EQ(popup.timeUpText->text(), "Time is up");
    EXPECT_EQ(popup.contentText->text(), "Keep playing fast");
    EXPECT_EQ(popup.timerText->text(), "02:05");
    EXPECT_EQ(popup.okText->text(), "+15 min");
    EXPECT_EQ(popup.cancelText->text(), "Speed Card");
    // The new title is stored under "en" again, though the event names "fr". What the check proves
    // is that the popup reads its terms anew when the event is raised.
    SetTerms("Vitesse x2");
    GameEventBus::OnLanguageChanged.Invoke("fr");
    EXPECT_EQ(popup.titleText->text(), "Vitesse x2");
}

TEST_F(UIPopupX2AdLayerTest, ACloseButtonDismissesOnceAndAChoiceNever) {
    UIPopupX2AdLayer& popup = Open();
    popup.closeButtons[0]->Press();
    host.Step(kX2PopupOpenFrames);
    EXPECT_EQ(dismissals, 1);
    // Closing again by code must not run OnDismissed a second time.
    popup.CloseLayerAsync(true);
    EXPECT_EQ(dismissals, 1) << "once";

    UIPopupX2AdLayer& again = Open();
    again.okButton->Press();
    // Press starts the close but does not run the choice yet. The callback comes during the frames
    // stepped next, so code that relies on it must let the host run.
    EXPECT_EQ(watched, 0) << "a frame after the close";
    host.Step(kX2PopupOpenFrames);
    EXPECT_EQ(watched, 1);
    // The total is still 1 from the first opening, so choosing the ad did not count as a
    // dismissal. The speed-card choice below is held to the same rule.
    EXPECT_EQ(dismissals, 1);

    UIPopupX2AdLayer& third = Open();
    third.cancelButton->Press();
    host.Step(kX2PopupOpenFrames);
    EXPECT_EQ(cards, 1);
    EXPECT_EQ(dismissals, 1);
}

}  // namespace
}  // namespace game
