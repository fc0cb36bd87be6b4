/*
 * Presses the rating popup's rate button and checks where the player is sent. With a review
 * manager the request goes to the sandbox review service; without one the popup opens a store link
 * through the sandbox URL opener. SetUp installs both sandboxes and registers a popup builder,
 * OpenAndRate runs the whole course from opening to closing, and the tests then read what the
 * sandboxes recorded.
 */
#include "screens/common/ui_popup_rating_layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_in_app_review.h"
#include "engine/test_host.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "screens/common/in_app_review_manager.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_manager.h"
#include "ui/widgets/buttons/store_page.h"

namespace game {
namespace {

constexpr int kRatingOpenFrames = 3;

// A layer manager whose rating popup has its rate button and, when asked, a review manager; the sandbox
// review service and URL opener record what the press did.
class UIPopupRatingLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The identifier is static state that the store links are built from, so TearDown clears
        // it for the tests that follow.
        StorePage::ApplicationIdentifier() = "com.example.game";
        engine::OutsideServices::Install(review);
        engine::OutsideServices::Install(urls);
        auto catalogue = std::make_shared<testing::LayerCatalogue>();
        // The builder captures the fixture and reads withReviews when it runs, so the flag has to
        // be set before the popup is built.
        catalogue->Add(LayerType::PopupRatingLayer, [this](engine::GameObject& object, LayerType) {
            auto* layer = object.AddComponent<UIPopupRatingLayer>();
            engine::GameObject* rate = engine::GameObject::Create("RateButton");
            rate->transform()->SetParent(object.transform(), false);
            layer->button = rate->AddComponent<engine::Button>();
            // Without this component inAppReviewManager keeps its default, and that selects the
            // store page path.
            if (withReviews) layer->inAppReviewManager = object.AddComponent<InAppReviewManager>();
            return layer;
        });
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->layerReferenceSO = catalogue;
        layers->hasLayerRoot = false;  // the popup's group is the only one, and closes
    }
    void TearDown() override { StorePage::ApplicationIdentifier().clear(); }

    // Opens the popup, presses rate and lets the answers arrive.
    UIPopupRatingLayer& OpenAndRate() {
        layers->ShowPopupRatingLayer();
        host.Step(kRatingOpenFrames);
        auto* popup = static_cast<UIPopupRatingLayer*>(layers->GetLayerBase(LayerType::PopupRatingLayer));
        EXPECT_NE(popup, nullptr);
        EXPECT_TRUE(popup->IsActive());
        // The press only starts the work; the ten frames after it let the review's answers arrive
        // and the popup close before the caller checks anything.
        popup->button->Press();
        host.Step(10);
        return *popup;
    }

    engine::TestHost host;
    std::shared_ptr<engine::SandboxInAppReview> review = std::make_shared<engine::SandboxInAppReview>();
    std::shared_ptr<engine::SandboxUrlOpener> urls = std::make_shared<engine::SandboxUrlOpener>();
    LayerManager* layers = nullptr;
    bool withReviews = true;
};

TEST_F(UIPopupRatingLayerTest, WithAReviewManagerRateShowsTheStoresSheetAndClosesThePopup) {
    const UIPopupRatingLayer& popup = OpenAndRate();
    EXPECT_EQ(review->Requests(), 1);
    EXPECT_EQ(review->Shown(), 1);
    EXPECT_TRUE(urls->Opened().empty());
    EXPECT_FALSE(popup.IsActive());
}

TEST_F(UIPopupRatingLayerTest, ARefusedReviewEndsQuietlyAndTheSheetIsNotLaunched) {
    // The service refuses the request itself, so Refused counts 1 and Shown stays 0, yet the popup
    // must close just as it does after a success.
    review->options.fail = true;
    const UIPopupRatingLayer& popup = OpenAndRate();
    EXPECT_EQ(review->Refused(), 1);
    EXPECT_EQ(review->Shown(), 0);
    EXPECT_FALSE(popup.IsActive());
}

class UIPopupRatingLayerWithoutReviewsTest : public UIPopupRatingLayerTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the flag is already false when
    // the builder is registered.
    UIPopupRatingLayerWithoutReviewsTest() { withReviews = false; }
};

// Without a review manager the store app's page opens, or its web page when the store app refuses.
TEST_F(UIPopupRatingLayerWithoutReviewsTest, TheStorePageOpensWithTheWebPageAsFallBack) {
    const struct {
        bool storeAppRefuses;
        std::vector<std::string> opened;
    } cases[] = {{false, {"market://details?id=com.example.game"}},
                 {true, {"https://play.google.com/store/apps/details?id=com.example.game"}}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.storeAppRefuses);
        // Each case gets its own opener, so Opened holds only that case's links; it must be
        // installed again to replace the one from SetUp or from the case before.
        urls = std::make_shared<engine::SandboxUrlOpener>();
        // The refused scheme is the one the store app link uses. The refused attempt is not
        // expected in Opened, so the second case lists the web page alone.
        if (expected.storeAppRefuses) urls->refusedSchemes = {"market"};
        engine::OutsideServices::Install(urls);
        // Both cases use the same layer manager, so the second one also shows that the popup opens
        // again after it was closed.
        const UIPopupRatingLayer& popup = OpenAndRate();
        // StoreAppLink gives the app link in both cases; a refusal changes what is opened, not the
        // link itself.
        EXPECT_EQ(popup.StoreAppLink(), "market://details?id=com.example.game");
        EXPECT_EQ(urls->Opened(), expected.opened);
        EXPECT_EQ(review->Requests(), 0);
        EXPECT_FALSE(popup.IsActive());
    }
}

}  // namespace
}  // namespace game
