#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "config/equipment_set_type.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_raycaster.h"
#include "ui/layers/layer_base.h"

namespace game {

class CurrentEquipmentView;
class EquipSelectedAnimController;
class HeroEquipmentInventoryView;
class HeroEquipmentMergeView;
class HeroEquipmentStatsView;
class MergeEquipmentItemView;
struct EquipmentItemSaveData;
struct EquipmentMutationResult;
struct EquipmentSetDefinition;

// The equipment tab: six worn slots, the hero's resulting stats, the owned items and the active set's
// bonus, with the camera's preview of the dressed hero while the hero tab shows. Every committed equipment
// change refreshes it; an equip flies the item's card from the inventory to its slot, on the flight
// controllers under the layer in turn. Missing pieces skip their step. Main thread only.
class UIHeroEquipmentLayer : public LayerBase {
public:
    UIHeroEquipmentLayer() : LayerBase(LayerType::HeroEquipmentLayer) {}

    // Taken from the layer's own object when unset.
    engine::ObjectLink<HeroEquipmentStatsView> heroEquipmentStatsView;
    engine::ObjectLink<HeroEquipmentInventoryView> heroEquipmentInventoryView;
    // The hero-equipment tab; its alpha tells whether it shows.
    engine::ObjectLink<engine::CanvasGroup> heroEquipTabCanvasGroup;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("heroEquipmentStatsView", self.heroEquipmentStatsView);
        v.Member("heroEquipmentInventoryView", self.heroEquipmentInventoryView);
        v.Member("heroEquipTabCanvasGroup", self.heroEquipTabCanvasGroup);
    }

    void InitData() override;
    // Opens on the hero tab with the set panel closed, refreshed, the preview set and the tutorial told.
    void ShowLayerAsync() override;
    void HideLayerAsync() override;

    // Slots, set bonus, inventory and stats, in that order; then the previewed hero's loadout.
    void RefreshEquipmentData();
    // Asks the camera for the hero preview exactly while the layer and its hero tab show; tells it only
    // on a change.
    void RefreshHeroPreview();
    // Switches the preview off and tells the camera, always.
    void DisableHeroPreview();
    bool heroPreviewActive() const { return heroPreviewActive_; }
    // The inventory card of that owner while it is active in the hierarchy; none for 0 or less.
    engine::RectTransform* GetEquipmentItemTarget(int64_t ownerId);
    void ScrollToEquipmentItem(int64_t ownerId);
    // Flies item from source to target on the first free controller, starting after the last one used;
    // false (and no callback) when none could start.
    bool TryPlaySelectionAnimation(const EquipmentItemSaveData& item, engine::RectTransform* source,
                                   engine::RectTransform* target, std::function<void()> onArrived);
    // Flies the item from source to the merge cell; the cell's selection completes with animationVersion
    // on arrival, or at once (answering false) when no flight could start or there is no cell.
    bool PlayMergeSelectionAnimation(const EquipmentItemSaveData& item, engine::RectTransform* source,
                                     MergeEquipmentItemView* target, int animationVersion);
    void ToggleSetBonusInfo();
    void CloseSetBonusInfo();
    bool IsSetBonusInfoOpen() const;
    // The set whose bonus shows, looked up afresh; none without an active set.
    const EquipmentSetDefinition* shownSetDefinition() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Closes the set panel on a press outside it.
    void Update() override;
    // Closes the set panel while the hero tab is hidden, then refreshes the preview.
    void LateUpdate() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void HandleEquipmentMutationCommitted(const EquipmentMutationResult& result);
    void HandleLanguageChanged(std::string language);
    bool IsOutsideSetBonus(engine::Vector2 screenPoint);
    void CollectViews();
    void ResolveSetBonusView();
    void RefreshSetBonus();
    void WriteSetBonusTexts();
    HeroEquipmentInventoryView* Inventory();

    std::vector<engine::Ref<CurrentEquipmentView>> slotViews_;
    std::vector<engine::Ref<EquipSelectedAnimController>> selectionAnimators_;
    bool viewsCollected_ = false;
    size_t nextAnimatorIndex_ = 0;
    engine::Ref<engine::GameObject> setBonusObject_;
    engine::Ref<engine::Button> setBonusButton_;
    engine::Ref<engine::Image> setBonusIconImage_;
    engine::Ref<engine::GameObject> setBonusInfoPanel_;
    engine::Ref<engine::Text> setBonusNameText_;
    engine::Ref<engine::Text> setBonusDescriptionLabel_;
    EquipmentSetType shownSetType_ = EquipmentSetType::None;
    std::vector<engine::RaycastResult> raycastResults_;
    engine::Ref<HeroEquipmentMergeView> mergeView_;
    bool mergeViewLookedUp_ = false;
    bool heroPreviewActive_ = false;
};

}  // namespace game
