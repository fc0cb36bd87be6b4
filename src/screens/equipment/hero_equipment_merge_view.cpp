#include "screens/equipment/hero_equipment_merge_view.h"

#include "engine/delegate.h"
#include "equipment/equipment_item_view.h"
#include "screens/equipment/ui_hero_equipment_layer.h"

namespace game {
namespace {

void ShowTabGroup(const engine::ObjectLink<engine::CanvasGroup>& group, bool shown) {
    if (!group) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}

void ShowTabButtonRow(const engine::ObjectLink<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void HeroEquipmentMergeView::ShowHeroEquipment() {
    ShowTab(false);
}

void HeroEquipmentMergeView::ShowMergeEquipment() {
    ShowTab(true);
}

void HeroEquipmentMergeView::ShowTab(bool merge) {
    isMergeTabActive_ = merge;
    EquipmentItemView::SetMergeTabVisualState(merge);
    ShowTabGroup(heroEquipCanvasGroup, !merge);
    ShowTabGroup(mergeEquipmentCanvasGroup, merge);
    ShowTabButtonRow(forHeroEquipButtonGroup, !merge);
    ShowTabButtonRow(forMergeEquipButtonGroup, merge);
    if (heroEquipmentLayer) heroEquipmentLayer->RefreshHeroPreview();
}

void HeroEquipmentMergeView::Awake() {
    if (openMergeButton)
        openMergeButton->onClick().AddListener(
            engine::Delegate<>::Bind<&HeroEquipmentMergeView::ShowMergeEquipment>(this));
    if (backButton)
        backButton->onClick().AddListener(
            engine::Delegate<>::Bind<&HeroEquipmentMergeView::ShowHeroEquipment>(this));
    ShowHeroEquipment();
}

void HeroEquipmentMergeView::OnEnable() {
    ShowHeroEquipment();
}

void HeroEquipmentMergeView::OnDisable() {
    isMergeTabActive_ = false;
    EquipmentItemView::SetMergeTabVisualState(false);
}

void HeroEquipmentMergeView::OnDestroy() {
    if (openMergeButton)
        openMergeButton->onClick().RemoveListener(
            engine::Delegate<>::Bind<&HeroEquipmentMergeView::ShowMergeEquipment>(this));
    if (backButton)
        backButton->onClick().RemoveListener(
            engine::Delegate<>::Bind<&HeroEquipmentMergeView::ShowHeroEquipment>(this));
}

void HeroEquipmentMergeView::OnCloned(const engine::CloneMap& clones) {
    heroEquipmentLayer.Remap(clones);
    heroEquipCanvasGroup.Remap(clones);
    mergeEquipmentCanvasGroup.Remap(clones);
    forHeroEquipButtonGroup.Remap(clones);
    forMergeEquipButtonGroup.Remap(clones);
    openMergeButton.Remap(clones);
    backButton.Remap(clones);
}

}  // namespace game
