/*
 * Checks when the separate banner layer is visible: a run must be in progress and a banner must be
 * showing. The layer is opened through the layer manager from the shipped template, then driven
 * from two sides, by game state changes and by the fake ad manager's events. Visibility is read
 * from the layer's canvas, since the layer itself stays open while hidden.
 */
#include "services/banner/ui_banner_separate_ads.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/state/game_state_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen.h"
#include "services/ad_mediation_manager.h"
#include "services/banner/fake_banner_ad_manager.h"
#include "support/shipped_layer_catalogue.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// Frames stepped after opening, to let the layer be created and settle before it is looked up.
constexpr int kFrames = 3;

// A layer without a canvas counts as hidden, so the helper can be used whatever the layer has set
// up so far.
bool Shown(const UIBannerSeparateAds& banner) {
    return banner.canvas() != nullptr && banner.canvas()->enabled();
}

// The separate banner layer on its shipped template in a fixed group, opened on the main menu.
class UIBannerSeparateAdsTest : public ::testing::Test {
protected:
    UIBannerSeparateAdsTest() {
        engine::Screen::SetResolution(1080, 1920);
        AdMediationManager::Install(ads);
        states = engine::GameObject::Create("states")->AddComponent<GameStateManager>();
        states->SetGameState(GameState::MainMenu);
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->hasLayerRoot = false;
        layers->layerReferenceSO = std::make_shared<testing::ShippedLayerCatalogue>(
            std::initializer_list<LayerType>{LayerType::BannerSeparateAds});
    }
    ~UIBannerSeparateAdsTest() override { AdMediationManager::Install(nullptr); }

    UIBannerSeparateAds* Open() {
        layers->ShowBannerSeparateAds(LayerGroupType::Fixed);
        host.Step(kFrames);
        // The cast gives null when the layer is missing or of another type, so the test asserts on
        // the result before using it.
        return dynamic_cast<UIBannerSeparateAds*>(layers->GetLayerBase(LayerType::BannerSeparateAds));
    }
    // The state is stored before the event is raised, so a listener that asks the manager instead
    // of using the argument sees the same state.
    void Enter(GameState state) {
        states->SetGameState(state);
        GameStateManager::OnGameStateChange.Invoke(state);
    }

    engine::TestHost host;
    std::shared_ptr<testing::FakeBannerAdManager> ads = std::make_shared<testing::FakeBannerAdManager>();
    GameStateManager* states = nullptr;
    LayerManager* layers = nullptr;
};

TEST_F(UIBannerSeparateAdsTest, ItShowsOnlyDuringARunWhileABannerShows) {
    // The banner shows before the layer exists, so the layer misses this event and must later read
    // the banner's state from the ad manager.
    ads->ShowBanner(100);
    UIBannerSeparateAds* banner = Open();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(Shown(*banner)) << "the main menu keeps it hidden, although its group shows";

    Enter(GameState::InGame);
    EXPECT_TRUE(Shown(*banner)) << "a run with a banner brings it up";
    Enter(GameState::MainMenu);
    EXPECT_FALSE(Shown(*banner)) << "leaving the run hides it";

    Enter(GameState::InGame);
    ASSERT_TRUE(Shown(*banner));
    // No state change or frame follows, so the hide event alone has to take the layer down.
    ads->HideBanner();
    EXPECT_FALSE(Shown(*banner)) << "a banner hidden during the run hides it at once";
    // The state is already InGame; entering it again raises the event once more and must not bring
    // the layer back without a banner.
    Enter(GameState::InGame);
    EXPECT_FALSE(Shown(*banner)) << "a run without a banner keeps it hidden";
}

}  // namespace
}  // namespace game
