/*
 * Checks the merge view from two sides: a bare view whose buttons switch between hero and merge
 * tab, and a full merge tab in which items are tapped, chosen and forged. A tap goes through
 * HandleInventoryItemInteraction(), which changes the selection or leaves a feedback key, and
 * buttons, texts, cells and card marks follow the selection. MergeSelectedItems() then turns three
 * equal items into one of the next rarity. The active tab is also kept statically in
 * EquipmentItemView, so the view and the inventory's cards have to agree on it.
 */
#include "screens/equipment/hero_equipment_merge_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/text/text_utility.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "equipment/equipment_item_view.h"
#include "screens/equipment/merge_equipment_item_view.h"
#include "support/merge_tab_fixture.h"

namespace game {
namespace {

// Makes a named child with a RectTransform, ready to take the one component a view field points
// to.
engine::GameObject* MergeViewPart(engine::GameObject* parent, const char* name) {
    engine::GameObject* part = engine::GameObject::Create(name);
    part->SetParent(parent, false);
    part->AddComponent<engine::RectTransform>();
    return part;
}

TEST(HeroEquipmentMergeViewTest, ItsButtonsSwitchTheTabsAndTheCardsFollowAndEachEnableOpensTheHeroTab) {
    engine::TestHost host;
    engine::GameObject* root = engine::GameObject::Create("HeroEquipmentLayer");
    // Kept inactive until every field is set, because enabling the view already opens the hero tab
    // and touches the groups and buttons.
    root->SetActive(false);
    auto* view = root->AddComponent<HeroEquipmentMergeView>();
    view->heroEquipCanvasGroup = MergeViewPart(root, "HeroTab")->AddComponent<engine::CanvasGroup>();
    view->mergeEquipmentCanvasGroup = MergeViewPart(root, "MergeTab")->AddComponent<engine::CanvasGroup>();
    view->forHeroEquipButtonGroup = MergeViewPart(root, "HeroButtons");
    view->forMergeEquipButtonGroup = MergeViewPart(root, "MergeButtons");
    view->openMergeButton = MergeViewPart(root, "OpenMerge")->AddComponent<engine::Button>();
    view->backButton = MergeViewPart(root, "Back")->AddComponent<engine::Button>();
    root->SetActive(true);

    // Compares every place that holds the tab, so a switch that forgets one of them fails. The two
    // tabs are hidden through their canvas groups, by alpha and input, whereas the button groups
    // are switched on and off as objects.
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

    // Disabled while the merge tab is open. The static state would otherwise stay on merge, and
    // cards elsewhere would go on drawing themselves for a tab nobody sees; the next enable then
    // has to start on the hero tab again.
    view->openMergeButton->Press();
    root->SetActive(false);
    EXPECT_FALSE(EquipmentItemView::MergeTabActive()) << "a disabled view leaves the cards on the hero tab";
    root->SetActive(true);
    expectTab(false);
}

// The merge tab with its three ingredient cells, the result cell, both buttons and the texts.
class HeroEquipmentMergeTabTest : public testing::MergeTabTest {
protected:
    // Wires the whole tab before activating it. The base fixture supplies the save, the catalogue
    // and the cards that Tap() presses.
    HeroEquipmentMergeTabTest() {
        root = engine::GameObject::Create("HeroEquipmentLayer");
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        view = root->AddComponent<HeroEquipmentMergeView>();
        // The array index is the cell's place: the first chosen item lands in cell 0. The shared
        // object name does not matter, since the cells are reached through the array.
        for (size_t i = 0; i < 3; ++i) {
            engine::GameObject* cell = MergeViewPart(root, "Ingredient");
            cell->AddComponent<engine::Image>();
            view->ingredientViews[i] = cell->AddComponent<MergeEquipmentItemView>();
        }
        engine::GameObject* result = MergeViewPart(root, "Result");
        result->AddComponent<engine::Image>();
        view->resultView = result->AddComponent<MergeEquipmentItemView>();
        view->forgeButton = MergeViewPart(root, "Forge")->AddComponent<engine::Button>();
        view->quickMergeButton = MergeViewPart(root, "QuickMerge")->AddComponent<engine::Button>();
        view->tutorialText = MergeViewPart(root, "Instructions")->AddComponent<engine::Text>();
        view->valueChangeNode = MergeViewPart(root, "ValueChange");
        view->changedStatNameText = MergeViewPart(root, "StatName")->AddComponent<engine::Text>();
        view->oldMainStatValueText = MergeViewPart(root, "Old")->AddComponent<engine::Text>();
        view->newMainStatValueText = MergeViewPart(root, "New")->AddComponent<engine::Text>();
        view->bonusGroupNode = MergeViewPart(root, "Bonus");
        view->bonusDescriptionText = MergeViewPart(root, "BonusText")->AddComponent<engine::Text>();
        root->SetActive(true);
    }
    // The press of the card as the inventory forwards it.
    bool Tap(int64_t ownerId) { return view->HandleInventoryItemInteraction(&Card(ownerId)); }
    MergeEquipmentItemView& Ingredient(size_t i) { return *view->ingredientViews[i].Get(); }

    engine::GameObject* root = nullptr;
    HeroEquipmentMergeView* view = nullptr;
};

TEST_F(HeroEquipmentMergeTabTest, TapsFollowTheirRulesInOrderWithTheirTexts) {
    // All seven items have id 10 and differ only in rarity or in being worn, so each refusal below
    // has a single possible cause.
    const int64_t worn = Own(10);
    (*DataManager::PlayerData->EquippedEquipmentSlotList)[0]->OwnerId = worn;
    const int64_t mythic = Own(10, RarityType::Mythic);
    const int64_t a = Own(10), b = Own(10), c = Own(10), d = Own(10);
    const int64_t rare = Own(10, RarityType::Rare);

    EXPECT_FALSE(Tap(a)) << "the hero tab leaves the press to the inventory";
    // Has to come before the remaining taps: on the hero tab the view returns false and chooses
    // nothing.
    view->ShowMergeEquipment();
    EXPECT_TRUE(Tap(worn));
    EXPECT_EQ(TakeFeedback(), "ui_cant_merge_1");
    EXPECT_TRUE(Tap(mythic));
    EXPECT_EQ(TakeFeedback(), "ui_mythic_cant_merge");
    EXPECT_TRUE(Tap(a));
    EXPECT_TRUE(Tap(b));
    EXPECT_TRUE(Tap(a)) << "a chosen item is taken out again";
    // Taking out a leaves b as the first choice, so the selection closes up and keeps no gap.
    EXPECT_EQ(view->selectedOwnerIds(), std::vector<int64_t>{b});
    // Choosing and taking out an item leave no feedback, and the earlier key has already been
    // taken.
    EXPECT_EQ(TakeFeedback(), "");
    // Refused because b, a Common, is already chosen and all three ingredients have to match.
    EXPECT_TRUE(Tap(rare));
    EXPECT_EQ(TakeFeedback(), "ui_cant_merge_3");
    EXPECT_TRUE(Tap(c));
    EXPECT_TRUE(Tap(d));
    // The fourth choice: a matches the others, but b, c and d already fill the three cells.
    EXPECT_TRUE(Tap(a));
    EXPECT_EQ(TakeFeedback(), "ui_cant_merge_2");
    // The refused taps changed nothing, and the order is that of the taps.
    EXPECT_EQ(view->selectedOwnerIds(), (std::vector<int64_t>{b, c, d}));
    EXPECT_EQ(view->tutorialText->text(), "ui_merge_des_3");
    EXPECT_TRUE(Card(b).mergeSelected()) << "the cards mark the chosen ones";
}

TEST_F(HeroEquipmentMergeTabTest, TheForgeSaysWhatIsMissingAndMergesThreeIntoTheNextRarity) {
    const int64_t a = Own(10), b = Own(10), c = Own(10);
    // A single item of another kind, which can never form a triple; the offer to quick merge rests
    // on the three 10s alone.
    Own(11);
    view->ShowMergeEquipment();
    EXPECT_TRUE(view->quickMergeButton->gameObject()->activeSelf()) << "nothing chosen and a triple to merge";
    EXPECT_FALSE(view->forgeButton->gameObject()->activeSelf());
    Tap(a);
    Tap(b);
    EXPECT_FALSE(view->quickMergeButton->gameObject()->activeSelf());
    EXPECT_TRUE(view->forgeButton->gameObject()->activeSelf());
    EXPECT_EQ(view->tutorialText->text(), "ui_merge_des_2");
    view->MergeSelectedItems();
    // Two of three are chosen, so the text is formatted with 3 - 2 = 1 item still needed.
    EXPECT_EQ(TakeFeedback(), TextUtility::GetI2Format("ui_merge_des", 1));
    // The early press must not consume or create anything.
    EXPECT_EQ(Owned(10, RarityType::UnCommon), 0u);

    Tap(c);
    EXPECT_TRUE(view->valueChangeNode->activeSelf());
    EXPECT_EQ(view->oldMainStatValueText->text(), "+10");
    EXPECT_TRUE(view->bonusGroupNode->activeSelf()) << "Uncommon unlocks the first sub-stat";
    view->MergeSelectedItems();
    // All three ingredients are used up for the one new item, and the merge counter rises by one
    // per merge, not per item.
    EXPECT_EQ(Owned(10, RarityType::Common), 0u);
    EXPECT_EQ(Owned(10, RarityType::UnCommon), 1u);
    EXPECT_TRUE(view->selectedOwnerIds().empty());
    EXPECT_EQ(DataManager::PlayerData->EquipmentMergeCount, 1);
    MergeItemSuccessPopupBase* popup = ShownMergePopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->item());
    EXPECT_EQ(popup->item()->RarityType, RarityType::UnCommon);
    // A single merge carries no quick-merge session, which is how the popup can tell the two kinds
    // apart.
    EXPECT_EQ(popup->quickMergeSession(), nullptr);
}

TEST_F(HeroEquipmentMergeTabTest, ALateFlightArrivalIsIgnoredAndAStaleSelectionIsCleared) {
    const int64_t a = Own(10), b = Own(10);
    view->ShowMergeEquipment();
    Tap(a);
    MergeEquipmentItemView& first = Ingredient(0);
    EXPECT_EQ(first.equipmentIcon->sprite(), "icon_10") << "without the screen the flight lands at once";

    // Begin returns a number for this flight, and an arrival counts only if it brings the number
    // of the flight still under way. Until then the cell holds back the icon that SetData() gave
    // it.
    const int flight = Ingredient(1).BeginItemSelectionAnimation();
    Ingredient(1).SetData(Config(10), RarityType::Common);
    EXPECT_NE(Ingredient(1).equipmentIcon->sprite(), "icon_10") << "held back while flying";
    // Cancelling ends the flight, so its number is out of date when the arrival comes in after
    // all. Without that check the late arrival would draw the old item over the placeholder.
    Ingredient(1).CancelItemSelectionAnimation();
    Ingredient(1).SetPlaceholder(EquipmentType::HeadArmor, RarityType::Common);
    Ingredient(1).CompleteItemSelectionAnimation(flight);
    EXPECT_NE(Ingredient(1).equipmentIcon->sprite(), "icon_10") << "the superseded arrival changes nothing";
    // The same steps without a cancel, to show that a valid arrival does reveal the icon.
    const int landing = Ingredient(1).BeginItemSelectionAnimation();
    Ingredient(1).SetData(Config(10), RarityType::Common);
    Ingredient(1).CompleteItemSelectionAnimation(landing);
    EXPECT_EQ(Ingredient(1).equipmentIcon->sprite(), "icon_10");

    Tap(b);
    // Removes b behind the view's back, as a changed save would. Entries can be empty, so each is
    // tested before its owner id is read.
    std::erase_if(*DataManager::PlayerData->EquipmentOwnedList,
                  [b](const auto& item) { return item && item->OwnerId == b; });
    // Only this signal tells the view about the change. Item a is still owned, yet the selection
    // is dropped as a whole and not trimmed to a.
    DataManager::OnValidatePlayerData.Invoke();
    EXPECT_TRUE(view->selectedOwnerIds().empty()) << "an item the save lost clears the whole selection";
}

}  // namespace
}  // namespace game
