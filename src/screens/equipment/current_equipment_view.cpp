/*
 * Fills one worn slot from the player data and the equipment catalogue. Refresh finds the slot by
 * type, follows its OwnerId to the owned item and that item's ItemId to the config, then ends in
 * SetData, or in SetEmpty if a link of that chain is missing. A language change and
 * SetItemAnimationVisible both run Refresh again. Nothing about the item is cached, so a press
 * looks the slot up anew.
 */
#include "screens/equipment/current_equipment_view.h"

#include <fmt/format.h>
#include <algorithm>

#include "config/config_holder.h"
#include "config/equipment_config_so.h"
#include "config/equipment_database.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/delegate.h"
#include "engine/scene/game_object.h"
#include "ui/layers/equipment_info_popup_base.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// The sprite is replaced even when the image is to be hidden, so no earlier item's picture stays
// behind in it.
void ShowSprite(const engine::ObjectLink<engine::Image>& image, const Sprite& sprite, bool shown) {
    if (!image) return;
    image->SetSprite(sprite);
    image->SetEnabled(shown);
}

}  // namespace

void CurrentEquipmentView::Refresh() {
    const EquipmentDatabaseSO* catalogue = Catalogue();
    const auto& playerData = DataManager::PlayerData;
    if (!playerData || catalogue == nullptr || !playerData->EquippedEquipmentSlotList ||
        !playerData->EquipmentOwnedList) {
        SetEmpty();
        return;
    }
    const auto& slots = *playerData->EquippedEquipmentSlotList;
    const auto slot =
        std::ranges::find_if(slots, [this](const auto& s) { return s && s->EquipmentType == equipmentType; });
    // An OwnerId of 0 or less means that nothing is worn in the slot.
    if (slot == slots.end() || (*slot)->OwnerId <= 0) {
        SetEmpty();
        return;
    }
    const auto& owned = *playerData->EquipmentOwnedList;
    const auto item = std::ranges::find_if(
        owned, [&](const auto& entry) { return entry && entry->OwnerId == (*slot)->OwnerId; });
    // The owned entry is tested before it is read. A config found here therefore also proves that
    // item is valid for the SetData call below.
    const EquipmentConfigSO* config =
        item == owned.end() ? nullptr : catalogue->GetEquipment((*item)->ItemId);
    if (config == nullptr || config->EquipmentType != equipmentType) {
        SetEmpty();
        return;
    }
    // The rarity belongs to the owned item but the level to the slot, so another item put into a
    // level 5 slot is shown at level 5 too.
    SetData(*config, (*item)->RarityType, (*slot)->Level);
}

// Only a worn item is affected by the flag; an empty slot looks the same either way.
void CurrentEquipmentView::SetItemAnimationVisible(bool visible) {
    hideItemForAnimation_ = !visible;
    Refresh();
}

void CurrentEquipmentView::HandlePress() {
    const auto& playerData = DataManager::PlayerData;
    if (!playerData || !playerData->EquippedEquipmentSlotList) return;
    const auto& slots = *playerData->EquippedEquipmentSlotList;
    const auto slot =
        std::ranges::find_if(slots, [this](const auto& s) { return s && s->EquipmentType == equipmentType; });
    // The same limit as in Refresh: an OwnerId below 1 opens nothing.
    if (slot == slots.end() || (*slot)->OwnerId < 1) return;
    if (engine::Ref<LayerManager> layers = LayerManager::Instance())
        layers->ShowPopupEquipmentInfor(EquipmentItemInfoPopupData((*slot)->OwnerId));
}

void CurrentEquipmentView::Awake() {
    // The fallback is stored in the link itself, so SetEmpty, SetData and OnDestroy all work with
    // the button that got the listener.
    if (!unequipButton) unequipButton = gameObject()->GetComponent<engine::Button>();
    if (unequipButton)
        unequipButton->onClick().AddListener(
            engine::Delegate<>::Bind<&CurrentEquipmentView::HandlePress>(this));
}

// Listens only while enabled. Enabling does not refresh the view, so a change made while it was
// disabled shows after the next Refresh.
void CurrentEquipmentView::OnEnable() {
    GameEventBus::OnLanguageChanged.Register(
        engine::Delegate<std::string>::Bind<&CurrentEquipmentView::HandleLanguageChanged>(this));
}

void CurrentEquipmentView::OnDisable() {
    GameEventBus::OnLanguageChanged.UnRegister(
        engine::Delegate<std::string>::Bind<&CurrentEquipmentView::HandleLanguageChanged>(this));
}

// The press listener lasts from Awake to destruction, not from enable to disable, and is removed
// by binding the same method and object.
void CurrentEquipmentView::OnDestroy() {
    if (unequipButton)
        unequipButton->onClick().RemoveListener(
            engine::Delegate<>::Bind<&CurrentEquipmentView::HandlePress>(this));
}

// Only links to scene objects are remapped; the catalogue and the default sprites are shared with
// the original.
void CurrentEquipmentView::OnCloned(const engine::CloneMap& clones) {
    equipmentBackground.Remap(clones);
    equipmentIcon.Remap(clones);
    slotLevelText.Remap(clones);
    unequipButton.Remap(clones);
    upgradeNotify.Remap(clones);
}

void CurrentEquipmentView::SetEmpty() {
    ShowSprite(equipmentBackground, defaultEquipmentBackground, true);
    ShowSprite(equipmentIcon, defaultEquipmentIcon, true);
    if (slotLevelText) slotLevelText->gameObject()->SetActive(false);
    // With nothing worn there is no popup to open, so the button is disabled.
    if (unequipButton) unequipButton->SetInteractable(false);
    RefreshNotify();
}

void CurrentEquipmentView::SetData(const EquipmentConfigSO& config, RarityType rarity, int level) {
    if (hideItemForAnimation_) {
        // Unlike in SetEmpty, an image without a default sprite is switched off here instead of
        // being shown with an empty one.
        ShowSprite(equipmentBackground, defaultEquipmentBackground, !defaultEquipmentBackground.empty());
        ShowSprite(equipmentIcon, defaultEquipmentIcon, !defaultEquipmentIcon.empty());
        if (slotLevelText) slotLevelText->gameObject()->SetActive(false);
    } else {
        const EquipmentDatabaseSO* catalogue = Catalogue();
        Sprite background = catalogue ? catalogue->GetRarityBackground(rarity) : Sprite{};
        // A missing catalogue or a rarity without a background falls back to the default one.
        if (background.empty()) background = defaultEquipmentBackground;
        ShowSprite(equipmentBackground, background, true);
        ShowSprite(equipmentIcon, config.Icon, true);
        if (slotLevelText) {
            slotLevelText->gameObject()->SetActive(true);
            // A level below 1 is shown as 1, so a stored 0 reads "Lv. 1".
            slotLevelText->SetText(fmt::format("Lv. {}", std::max(1, level)));
        }
    }
    // The item cannot be opened while its place is only a placeholder.
    if (unequipButton) unequipButton->SetInteractable(!hideItemForAnimation_);
    RefreshNotify();
}

void CurrentEquipmentView::RefreshNotify() {
    if (upgradeNotify) upgradeNotify->Refresh();
}

void CurrentEquipmentView::HandleLanguageChanged(std::string /*language*/) {
    Refresh();
}

// The view's own database wins over the shared one. The pointer does not own the catalogue, so
// callers use it within their call and do not keep it; null makes Refresh show the slot as empty.
const EquipmentDatabaseSO* CurrentEquipmentView::Catalogue() const {
    if (equipmentDatabase) return equipmentDatabase.get();
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder && holder->EquipmentDatabase ? holder->EquipmentDatabase.get() : nullptr;
}

}  // namespace game
