/*
 * Presses a button through the UI driver and checks what the attached action does to a stack of
 * two layer groups. One action closes the top group unless an interceptor above the button takes
 * the press; the other opens a store page and then closes. The fixture shows the groups and builds
 * the canvas, and each test attaches the one action it needs. Results are read from the manager's
 * group count, the sandboxed URL opener and the captured log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_event_bus.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/services/outside_services.h"
#include "engine/services/url_opener.h"
#include "engine/test_host.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_test_scene.h"
#include "support/counting_layers.h"
#include "ui/layers/layer_group_builder.h"
#include "ui/layers/layer_manager.h"
#include "ui/widgets/buttons/close_last_group_layer_button.h"
#include "ui/widgets/buttons/go_to_store_button.h"
#include "ui/widgets/buttons/store_page.h"

namespace game {
namespace {

// Answers the close buttons below it.
class Interceptor final : public engine::Behaviour, public ICloseButtonInterceptor {
public:
    // True claims the press and the layer group stays open; false lets the close go on.
    bool answer = true;
    int asked = 0;
    bool TryHandleCloseButton() override {
        ++asked;
        return answer;
    }
};

// A root group under a popup group, and a canvas holding a button named "Close".
class ButtonActionsTest : public ::testing::Test {
protected:
    ButtonActionsTest() {
        engine::GameObject* manager = engine::GameObject::Create("layers");
        manager->AddComponent<engine::CanvasGroup>();
        layers = manager->AddComponent<LayerManager>();
        layers->layerReferenceSO = catalogue;
        layers->ShowGroupLayerAsync(LayerGroupBuilder::Build(LayerGroupType::Root, LayerType::MainMenuLayer));
        // Showing a group is asynchronous, so frames are stepped before the popup is requested on
        // top of the root group.
        host.Step(3);
        layers->ShowGroupLayerAsync(
            LayerGroupBuilder::Build(LayerGroupType::Popup, LayerType::PopupConfirmLayer));
        host.Step(3);

        canvas = engine::testing::UIBuilder::MakeCanvas("popup", 30000);
        engine::GameObject* close = engine::testing::UIBuilder::MakeImage("Close", canvas);
        button = close->AddComponent<engine::Button>();
    }
    ~ButtonActionsTest() override {
        // The event and the identifier are static and outlive the fixture; clearing them keeps
        // handlers and the package name from reaching later tests.
        GameEventBus::OnCloseLayerGroup.Clear();
        StorePage::ApplicationIdentifier().clear();
    }

    template <class T>
    T* AddAction() {
        // Reset and Awake are called by hand, so the action is set up when this returns, without a
        // frame being stepped.
        auto* action = button->gameObject()->AddComponent<T>();
        action->Reset();
        action->Awake();
        return action;
    }

    engine::TestHost host;
    engine::testing::UIBuilder ui;
    std::shared_ptr<testing::CountingLayerCatalogue> catalogue =
        std::make_shared<testing::CountingLayerCatalogue>(
            std::vector<LayerType>{LayerType::MainMenuLayer, LayerType::PopupConfirmLayer});
    LayerManager* layers = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(ButtonActionsTest, ACloseButtonClosesTheTopGroupUnlessItsInterceptorTakesTheClose) {
    AddAction<CloseLastGroupLayerButton>();
    // The interceptor sits on the canvas, the button's parent, so the action has to look up the
    // hierarchy to find it.
    auto* interceptor = canvas->AddComponent<Interceptor>();
    ASSERT_EQ(layers->ShowingGroupCount(), 2);

    const engine::UiPress intercepted = engine::UiDriver().Press("Close");
    ASSERT_TRUE(intercepted) << intercepted;
    EXPECT_EQ(interceptor->asked, 1);
    EXPECT_EQ(layers->ShowingGroupCount(), 2) << "the interceptor answered true";

    // With the interceptor declining, the same press goes through and the group count drops from 2
    // to 1.
    interceptor->answer = false;
    const engine::UiPress closed = engine::UiDriver().Press("Close");
    ASSERT_TRUE(closed) << closed;
    EXPECT_EQ(layers->ShowingGroupCount(), 1);
}

TEST_F(ButtonActionsTest, TheStoreButtonFallsBackToTheWebPageAndThenCloses) {
    auto opener = std::make_shared<engine::SandboxUrlOpener>();
    // Refusing this scheme imitates a device without a store app, which sends the button on to the
    // web page.
    opener->refusedSchemes = {"market"};
    engine::OutsideServices::Install(opener);
    StorePage::ApplicationIdentifier() = "com.example.game";
    AddAction<GoToStoreButton>();

    engine::LogCapture log;
    const engine::UiPress press = engine::UiDriver().Press("Close");
    ASSERT_TRUE(press) << press;
    // The list holds accepted addresses: the refused market address is absent although it was
    // tried first.
    EXPECT_EQ(opener->Opened(),
              std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.game"});
    EXPECT_EQ(layers->ShowingGroupCount(), 1);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning,
                     "Opening the store app's page market://details?id=com.example.game failed: no "
                     "handler for market://details?id=com.example.game; opening the store's web page"));

    // The first press logged a warning with the same store address, which would satisfy the next
    // warning check if it were kept.
    log.Clear();
    opener->refusedSchemes = {"market", "https"};
    StorePage::Open("com.example.game");  // both refused: dropped with a log of each
    // Still the one address from the button press, since neither refused attempt is recorded.
    EXPECT_EQ(opener->Opened().size(), 1u);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "store app's page market://details?id=com.example.game"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "Opening the store's web page after the store app refused failed: no handler for "
                     "https://play.google.com/store/apps/details?id=com.example.game"));
}

}  // namespace
}  // namespace game
