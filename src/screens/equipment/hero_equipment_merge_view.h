#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/sprite.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "screens/equipment/merge_equipment_item_view.h"

namespace game {

class EquipmentDatabaseSO;
class EquipmentItemView;
class UIHeroEquipmentLayer;
struct EquipmentConfigSO;
struct EquipmentItemSaveData;

// The two tabs of the equipment screen that share its inventory: the hero tab, where items are worn, and
// the merge tab, where three identical unworn items are picked and forged into one of the next rarity, or
// every possible triple is merged at once. A tab shows at once (alpha 1, interactable, catching touches),
// the other hides; the inventory's cards and the screen's hero preview follow. Opens on the hero tab at
// each enable. On the merge tab it takes the inventory's card presses, keeps the chosen owner ids in order
// and previews the result. Missing pieces are skipped. Main thread only.
class HeroEquipmentMergeView final : public engine::Behaviour {
public:
    static constexpr int MaterialSlotCount = 3;

    // When unset, the catalogue of ConfigHolder.
    std::shared_ptr<const EquipmentDatabaseSO> equipmentDatabase;
    engine::ObjectLink<UIHeroEquipmentLayer> heroEquipmentLayer;
    engine::ObjectLink<engine::CanvasGroup> heroEquipCanvasGroup;
    engine::ObjectLink<engine::CanvasGroup> mergeEquipmentCanvasGroup;
    engine::ObjectLink<engine::GameObject> forHeroEquipButtonGroup;
    engine::ObjectLink<engine::GameObject> forMergeEquipButtonGroup;
    engine::ObjectLink<engine::Button> openMergeButton;
    engine::ObjectLink<engine::Button> backButton;
    engine::ObjectLink<engine::Button> forgeButton;
    engine::ObjectLink<engine::Button> quickMergeButton;
    // The forge button's look with and without three valid ingredients.
    Sprite forgeReadyBackgroundSprite;
    Sprite forgeNeedsMaterialsBackgroundSprite;
    std::vector<engine::ObjectLink<MergeEquipmentItemView>> ingredientViews =
        std::vector<engine::ObjectLink<MergeEquipmentItemView>>(MaterialSlotCount);
    engine::ObjectLink<MergeEquipmentItemView> resultView;
    engine::ObjectLink<engine::GameObject> valueChangeNode;
    engine::ObjectLink<engine::GameObject> firstSlotContentNode;
    engine::ObjectLink<engine::GameObject> upgradeDescriptionNode;
    engine::ObjectLink<engine::Text> tutorialText;
    engine::ObjectLink<engine::Text> changedStatNameText;
    engine::ObjectLink<engine::Text> oldMainStatValueText;
    engine::ObjectLink<engine::Text> newMainStatValueText;
    engine::ObjectLink<engine::GameObject> bonusGroupNode;
    engine::ObjectLink<engine::Text> bonusDescriptionText;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("heroEquipmentLayer", self.heroEquipmentLayer);
        v.Member("heroEquipCanvasGroup", self.heroEquipCanvasGroup);
        v.Member("mergeEquipmentCanvasGroup", self.mergeEquipmentCanvasGroup);
        v.Member("forHeroEquipButtonGroup", self.forHeroEquipButtonGroup);
        v.Member("forMergeEquipButtonGroup", self.forMergeEquipButtonGroup);
        v.Member("openMergeButton", self.openMergeButton);
        v.Member("backButton", self.backButton);
        v.Member("forgeButton", self.forgeButton);
        v.Member("quickMergeButton", self.quickMergeButton);
        v.Member("forgeReadyBackgroundSprite", self.forgeReadyBackgroundSprite);
        v.Member("forgeNeedsMaterialsBackgroundSprite", self.forgeNeedsMaterialsBackgroundSprite);
        v.Member("ingredientViews", self.ingredientViews);
        v.Member("resultView", self.resultView);
        v.Member("valueChangeNode", self.valueChangeNode);
        v.Member("firstSlotContentNode", self.firstSlotContentNode);
        v.Member("upgradeDescriptionNode", self.upgradeDescriptionNode);
        v.Member("tutorialText", self.tutorialText);
        v.Member("changedStatNameText", self.changedStatNameText);
        v.Member("oldMainStatValueText", self.oldMainStatValueText);
        v.Member("newMainStatValueText", self.newMainStatValueText);
        v.Member("bonusGroupNode", self.bonusGroupNode);
        v.Member("bonusDescriptionText", self.bonusDescriptionText);
    }

    void ShowHeroEquipment();
    void ShowMergeEquipment();
    bool IsMergeTabActive() const { return isMergeTabActive_; }

    // The forge button: merges the three chosen items, or says what is missing.
    void MergeSelectedItems();
    // Merges the first possible triple and opens the result popup, which goes on merging.
    void QuickMerge();
    // A card pressed while the merge tab shows: whether the press was taken (the hero tab takes none).
    bool HandleInventoryItemInteraction(EquipmentItemView* itemView);
    // The ingredient cell's remove button; nothing outside the merge tab or the selection.
    void RemoveMaterialAt(int index);
    // Keeps a selection whose chosen items still fit together, else clears it.
    void ValidateSelection();
    void ClearSelection();
    void UpdatePreview();
    const std::vector<int64_t>& selectedOwnerIds() const { return selectedOwnerIds_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void ShowTab(bool merge);
    const EquipmentDatabaseSO* Catalogue() const;
    // The first selected item, when the chosen ones so far fit together; else none.
    const EquipmentItemSaveData* ValidPrefixFirst() const;
    bool HasValidMaterials(const EquipmentDatabaseSO* catalogue) const;
    void CancelSelectionAnimations();
    void UpdateStatChangePreview(const EquipmentItemSaveData* first, const EquipmentConfigSO* config);
    void UpdateButtons();

    std::vector<int64_t> selectedOwnerIds_;
    bool isMergeTabActive_ = false;
};

}  // namespace game
