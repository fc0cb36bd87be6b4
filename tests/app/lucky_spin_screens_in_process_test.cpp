// The Lucky Spin shop and quest screens in the game as the main job starts it, opened through the layer
// manager's openers over the main menu and pressed as a finger does.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/start_up_fixture.h"
#include "engine/ui/ui_driver.h"
#include "events/lucky_spin/lucky_spin_runtime.h"
#include "events/lucky_spin/lucky_spin_token_bar.h"
#include "events/lucky_spin/service/lucky_spin_service.h"
#include "screens/lucky_spin/ui_lucky_spin_quest_layer.h"
#include "screens/lucky_spin/ui_lucky_spin_shop_layer.h"
#include "ui/layers/layer_manager.h"

namespace game::testing {
namespace {

// Bounds each wait in frames, so a condition that never comes fails the test instead of hanging
// it.
constexpr int kStepFrames = 600;

class LuckySpinScreensInProcessTest : public StartUpTest {
protected:
    void SetUp() override {
        StartUpTest::SetUp();
        // The save has to be on the device before the start, so that the start is a returning
        // player's and not a new one's.
        GiveDeviceASave();
        Start(false);
    }

    // The condition is asked before each step, so one that already holds costs no frame. It is
    // asked again for the result, so `reached` must give the same answer when called twice in a
    // row.
    bool StepUntil(const std::function<bool()>& reached) {
        for (int frame = 0; frame < kStepFrames && !reached(); ++frame) host_.Step();
        return reached();
    }
    bool StepUntilOnTop(LayerType layerType) {
        return StepUntil([layerType] { return LayerManager::Instance()->IsTopLayer(layerType); });
    }
    static int Tokens() { return LuckySpinRuntime::Service()->SaveData()->TokenAmount; }
};

TEST_F(LuckySpinScreensInProcessTest, TheShopOpensWithItsTokenBarAndItsFreeButtonClaimsTheDaysToken) {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    ASSERT_TRUE(layers);
    ASSERT_TRUE(ClearTheMenu());
    layers->ShowLuckySpinShopLayer();
    ASSERT_TRUE(StepUntilOnTop(LayerType::LuckySpinShopLayer));
    auto* shop = dynamic_cast<UILuckySpinShopLayer*>(layers->GetLayerBase(LayerType::LuckySpinShopLayer));
    ASSERT_NE(shop, nullptr);
    const auto* bar = shop->gameObject()->GetComponentInChildren<LuckySpinTokenBar>(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->TokenTypes().size(), 3u) << "spin tokens, gems and the exchange token";
    ASSERT_TRUE(shop->freeButton->interactable());

    // The count is taken relative to the save, so the starting amount does not matter. The wait
    // below needs exactly one token more: a grant of two would step past the expected value and
    // use up the frames.
    const int before = Tokens();
    host_.Step(30);
    const engine::UiPress pressed = engine::UiDriver().Press("FreeButton");
    ASSERT_TRUE(pressed) << pressed;
    ASSERT_TRUE(StepUntil([before] { return Tokens() == before + 1; }));
    EXPECT_TRUE(shop->freeAdsIcon->activeSelf()) << "the next token takes an ad";
}

TEST_F(LuckySpinScreensInProcessTest, TheQuestScreenListsTheSessionsQuests) {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    ASSERT_TRUE(layers);
    ASSERT_TRUE(ClearTheMenu());
    layers->ShowLuckySpinQuestLayer();
    ASSERT_TRUE(StepUntilOnTop(LayerType::LuckySpinQuestLayer));
    auto* quests = dynamic_cast<UILuckySpinQuestLayer*>(layers->GetLayerBase(LayerType::LuckySpinQuestLayer));
    ASSERT_NE(quests, nullptr);
    // The expected number comes from the service, not from a constant. The check for more than
    // zero keeps an empty session from passing as 0 rows shown for 0 quests.
    const size_t sessionQuests = LuckySpinRuntime::Service()->SessionQuests().size();
    ASSERT_GT(sessionQuests, 0u);
    size_t shown = 0;
    // The layer may hold rows that are not in use, so only rows active in the hierarchy count as
    // shown.
    for (const auto& row : quests->Rows())
        if (row->gameObject()->activeInHierarchy()) ++shown;
    EXPECT_EQ(shown, sessionQuests);
    EXPECT_FALSE(quests->sessionCountdownText->text().empty());
    EXPECT_NE(quests->CountdownEnd(), 0);
}

}  // namespace
}  // namespace game::testing
