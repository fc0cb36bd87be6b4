#include "screens/equipment/hero_equipment_merge_view.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "equipment/equipment_item_view.h"

namespace game {
namespace {

engine::GameObject* MergeViewPart(engine::GameObject* parent, const char* name) {
    engine::GameObject* part = engine::GameObject::Create(name);
    part->SetParent(parent, false);
    return part;
}

TEST(HeroEquipmentMergeViewTest, ItsButtonsSwitchTheTabsAndTheCardsFollowAndEachEnableOpensTheHeroTab) {
    engine::TestHost host;
    engine::GameObject* root = engine::GameObject::Create("HeroEquipmentLayer");
    root->SetActive(false);
    auto* view = root->AddComponent<HeroEquipmentMergeView>();
    view->heroEquipCanvasGroup = MergeViewPart(root, "HeroTab")->AddComponent<engine::CanvasGroup>();
    view->mergeEquipmentCanvasGroup = MergeViewPart(root, "MergeTab")->AddComponent<engine::CanvasGroup>();
    view->forHeroEquipButtonGroup = MergeViewPart(root, "HeroButtons");
    view->forMergeEquipButtonGroup = MergeViewPart(root, "MergeButtons");
    view->openMergeButton = MergeViewPart(root, "OpenMerge")->AddComponent<engine::Button>();
    view->backButton = MergeViewPart(root, "Back")->AddComponent<engine::Button>();
    root->SetActive(true);

    const auto expectTab = [&](bool merge) {
        EXPECT_EQ(view->IsMergeTabActive(), merge);
        EXPECT_EQ(EquipmentItemView::MergeTabActive(), merge) << "the inventory's cards";
        EXPECT_EQ(view->heroEquipCanvasGroup->alpha(), merge ? 0.0f : 1.0f);
        EXPECT_EQ(view->heroEquipCanvasGroup->blocksRaycasts(), !merge);
        EXPECT_EQ(view->mergeEquipmentCanvasGroup->alpha(), merge ? 1.0f : 0.0f);
        EXPECT_EQ(view->mergeEquipmentCanvasGroup->interactable(), merge);
        EXPECT_EQ(view->forHeroEquipButtonGroup->activeSelf(), !merge);
        EXPECT_EQ(view->forMergeEquipButtonGroup->activeSelf(), merge);
    };
    expectTab(false);
    view->openMergeButton->Press();
    expectTab(true);
    view->backButton->Press();
    expectTab(false);

    view->openMergeButton->Press();
    root->SetActive(false);
    EXPECT_FALSE(EquipmentItemView::MergeTabActive()) << "a disabled view leaves the cards on the hero tab";
    root->SetActive(true);
    expectTab(false);
}

}  // namespace
}  // namespace game
