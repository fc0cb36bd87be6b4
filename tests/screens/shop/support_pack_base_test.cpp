// A support pack bought over the pre-lose popup ends the pre-lose offer.
#include <gtest/gtest.h>

#include "core/game_event_bus.h"
#include "screens/end_game/end_screen_fixture.h"
#include "screens/shop/support_pack_base.h"
#include "screens/shop/ui_support_pack_layer.h"
#include "ui/layers/screen_layer_factory.h"
#include "ui/layers/ui_popup_pre_lose.h"

namespace game::testing {
namespace {

class SupportPackBaseTest : public EndScreenFixture {
protected:
    SupportPackBaseTest() {
        // The destructor takes this link away again, so the class isn't left registered for tests
        // that run later.
        LinkLayerClass(LayerType::SupportPackLayer, &AddLayerClass<UISupportPackLayer>);
        // The handler is kept as a member because the same one has to be removed in the
        // destructor. Its closure captures the fixture, which must not be called once it is gone.
        onHelper = MulticastDelegate<>::Handler::Closure([this] { ++helpers; });
        GameEventBus::ActiveHelperItem += onHelper;
        pack = engine::GameObject::Create("pack")->AddComponent<SupportPackBase>();
        ShowRootGroup();
    }
    ~SupportPackBaseTest() override {
        GameEventBus::ActiveHelperItem -= onHelper;
        LinkLayerClass(LayerType::SupportPackLayer, nullptr);
    }

    bool Shown(LayerType layerType) const { return layers->GetShowingLayerTypes().contains(layerType); }

    MulticastDelegate<>::Handler onHelper;
    int helpers = 0;
    SupportPackBase* pack = nullptr;
};

TEST_F(SupportPackBaseTest, APurchaseOverThePreLosePopupActivatesTheHelperAndClosesTheGroup) {
    layers->ShowPopupPreLose();
    ASSERT_NE(StepUntilShown<UIPopupPreLose>(LayerType::PopupPreLose), nullptr);
    // The test never asks for the pack layer itself: showing the pre-lose popup brings it up as
    // well.
    auto* packs = dynamic_cast<UISupportPackLayer*>(layers->GetLayerBase(LayerType::SupportPackLayer));
    ASSERT_NE(packs, nullptr);
    EXPECT_FALSE(packs->data().SupportPacks.empty());
    EXPECT_FALSE(packs->closed());
    pack->ActionRewardIAPComplete();
    EXPECT_EQ(helpers, 1);
    // The helper is counted right after the purchase, but the layers need these frames to finish
    // closing.
    host.Step(kHudPopupFrames);
    EXPECT_FALSE(Shown(LayerType::PopupPreLose));
    EXPECT_FALSE(Shown(LayerType::SupportPackLayer));
    EXPECT_TRUE(packs->closed()) << "the carousel stops taking input";
}

TEST_F(SupportPackBaseTest, ElsewhereAPurchaseClosesNothing) {
    layers->ShowKeepPlayingLayer({});
    // Waits until the layer is listed and no show is still under way, so that the purchase meets a
    // settled screen.
    host.StepUntil([this] { return Shown(LayerType::KeepPlayingLayer) && !layers->IsShowing(); },
                   kEndScreenFrames);
    pack->ActionRewardIAPComplete();
    host.Step(kHudPopupFrames);
    // Without the pre-lose popup the purchase neither activates the helper nor touches the open
    // layer.
    EXPECT_EQ(helpers, 0);
    EXPECT_TRUE(Shown(LayerType::KeepPlayingLayer));
    EXPECT_TRUE(pack->gameObject()->activeSelf()) << "a pack without products to check stays offered";
}

}  // namespace
}  // namespace game::testing
