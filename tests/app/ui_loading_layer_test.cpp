/*
 * Drives the loading screen's layer through its two static hooks, SetProgress and SetStatus, on a
 * test host stepped by hand. The fixture puts a slider, its validator and the layer on one object;
 * the hooks are callable while that object lives and test as empty once it is destroyed.
 */
#include "app/ui_loading_layer.h"

#include <gtest/gtest.h>

#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/slider.h"
#include "ui/widgets/slider_validator.h"

namespace game {
namespace {

class UILoadingLayerTest : public ::testing::Test {
protected:
    UILoadingLayerTest() {
        engine::GameObject* screen = engine::GameObject::Create("loading");
        screen->AddComponent<engine::Slider>();
        slider = screen->AddComponent<SliderValidator>();
        layer = screen->AddComponent<UILoadingLayer>();
        layer->progressSlider = slider;
    }

    engine::TestHost host;
    SliderValidator* slider = nullptr;
    UILoadingLayer* layer = nullptr;
};

TEST_F(UILoadingLayerTest, ZeroJumpsAndOtherValuesFillOverAFifthOfASecond) {
    ASSERT_TRUE(UILoadingLayer::SetProgress);
    UILoadingLayer::SetProgress(0.5f);
    // Half of the 0.2 s fill, so the value lies strictly between 0 and 0.5. The seven steps that
    // follow make 13, one past the 12 that 0.2 s takes at this rate.
    host.Step(6);  // 0.1 s
    EXPECT_GT(slider->Value(), 0.0f);
    EXPECT_LT(slider->Value(), 0.5f);
    host.Step(7);
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);

    UILoadingLayer::SetProgress(0.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
}

TEST_F(UILoadingLayerTest, TheStatusLineShowsWhileTheScreenLives) {
    ASSERT_TRUE(UILoadingLayer::SetStatus);
    UILoadingLayer::SetStatus("connecting to the game server (12 s left)");
    EXPECT_EQ(layer->StatusText(), "connecting to the game server (12 s left)");
    UILoadingLayer::SetStatus("");
    EXPECT_EQ(layer->StatusText(), "");
}

TEST_F(UILoadingLayerTest, ProgressGoesNowhereOnceTheScreenIsGone) {
    engine::DestroyImmediate(layer->gameObject());
    EXPECT_FALSE(UILoadingLayer::SetProgress);
    EXPECT_FALSE(UILoadingLayer::SetStatus);
}

}  // namespace
}  // namespace game
