/*
 * Draws one equipment cell in one of three states: a real item, a placeholder for a type and
 * rarity, or empty. While a selection animation runs, new background and icon sprites are held
 * back and applied when it completes. A version counter ties each completion to the animation that
 * started it, so a late callback cannot alter a cell that has since been reused. The remove button
 * is wired once and runs whichever action was set last.
 */
#include "screens/equipment/merge_equipment_item_view.h"

#include "config/config_holder.h"
#include "config/equipment_config_so.h"
#include "config/equipment_database.h"
#include "engine/delegate.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

// An image without a sprite is disabled instead of being drawn as a blank rectangle.
void ShowCellImage(const engine::ObjectLink<engine::Image>& image) {
    if (image) image->SetEnabled(!image->sprite().empty());
}

void SetCellSprite(const engine::ObjectLink<engine::Image>& image, Sprite sprite) {
    if (image) image->SetSprite(std::move(sprite));
}

}  // namespace

// The cell's own catalogue wins over the shared one. The result may be null; callers then use
// empty sprites, which hides the images they set.
const EquipmentDatabaseSO* MergeEquipmentItemView::Catalogue() const {
    if (equipmentDatabase) return equipmentDatabase.get();
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder && holder->EquipmentDatabase ? holder->EquipmentDatabase.get() : nullptr;
}

void MergeEquipmentItemView::Awake() {
    EnsureInitialized();
}

// Also called by SetData and SetPlaceholder, since a cell can be filled before its Awake has run.
// The flag makes a later Awake return early, so it does not wipe that content through SetEmpty.
void MergeEquipmentItemView::EnsureInitialized() {
    if (isInitialized_) return;
    isInitialized_ = true;
    if (!rarityBackground) rarityBackground = gameObject()->GetComponent<engine::Image>();
    EnsureIcon();
    SetEmpty();
}

// Builds the icon as a child of the background when none is linked. Anchors at the parent's
// corners make it stretch with the parent, and the offsets inset it on every side: with a margin
// of 10, a 100 wide cell would get an 80 wide icon.
void MergeEquipmentItemView::EnsureIcon() {
    if (!rarityBackground || equipmentIcon) return;
    engine::GameObject* icon = engine::GameObject::Create("Equipment_Icon");
    icon->SetParent(rarityBackground->gameObject(), false);
    auto* rect = icon->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({IconMargin, IconMargin});
    rect->SetOffsetMax({-IconMargin, -IconMargin});
    auto* image = icon->AddComponent<engine::Image>();
    // Touches must pass through the icon to the cell, which may carry the remove button itself.
    image->SetRaycastTarget(false);
    equipmentIcon = image;
}

void MergeEquipmentItemView::SetData(const EquipmentConfigSO* config, RarityType rarity) {
    EnsureInitialized();
    if (config == nullptr) {
        SetEmpty();
        return;
    }
    const EquipmentDatabaseSO* catalogue = Catalogue();
    Sprite background = catalogue != nullptr ? catalogue->GetRarityBackground(rarity) : Sprite{};
    // During the animation only the background and icon wait; the type icon below changes at once.
    // A second call before completion overwrites the held sprites, so the last item wins.
    if (isAnimatingSelection_) {
        pendingBackgroundSprite_ = std::move(background);
        hasPendingBackground_ = true;
        pendingIconSprite_ = config->Icon;
        hasPendingIcon_ = true;
    } else {
        SetCellSprite(rarityBackground, std::move(background));
        SetCellSprite(equipmentIcon, config->Icon);
    }
    SetCellSprite(equipmentIconRequired, catalogue != nullptr
                                             ? catalogue->GetEquipmentTypeIcon(config->EquipmentType, rarity)
                                             : Sprite{});
    if (!isAnimatingSelection_) {
        ShowCellImage(rarityBackground);
        ShowCellImage(equipmentIcon);
    }
    ShowCellImage(equipmentIconRequired);
}

void MergeEquipmentItemView::SetPlaceholder(EquipmentType equipmentType, RarityType rarity) {
    // A placeholder replaces the content immediately, so a running animation is ended and its held
    // sprites dropped first.
    EnsureInitialized();
    EndAnimation();
    const EquipmentDatabaseSO* catalogue = Catalogue();
    const Sprite typeIcon =
        catalogue != nullptr ? catalogue->GetEquipmentTypeIcon(equipmentType, rarity) : Sprite{};
    SetCellSprite(rarityBackground, catalogue != nullptr ? catalogue->GetRarityBackground(rarity) : Sprite{});
    SetCellSprite(equipmentIcon, typeIcon);
    // With no type icon found, this image keeps its former sprite, while equipmentIcon is cleared
    // and hidden.
    if (!typeIcon.empty()) SetCellSprite(equipmentIconRequired, typeIcon);
    ShowCellImage(rarityBackground);
    ShowCellImage(equipmentIcon);
    ShowCellImage(equipmentIconRequired);
    removeInteractable_ = false;
    if (removeButton) removeButton->SetInteractable(false);
}

// Leaves equipmentIconRequired as it is, so the type hint of an earlier placeholder or item stays
// visible.
void MergeEquipmentItemView::SetEmpty() {
    EndAnimation();
    for (const engine::ObjectLink<engine::Image>* image : {&rarityBackground, &equipmentIcon}) {
        if (!*image) continue;
        (*image)->SetSprite({});
        (*image)->SetEnabled(false);
    }
    removeInteractable_ = false;
    if (removeButton) removeButton->SetInteractable(false);
}

// The listener calls through removeAction_, so later calls swap the action without adding a second
// listener. With no linked button, the cell's own object serves as one, gaining a Button if it
// lacks it.
void MergeEquipmentItemView::SetRemoveAction(std::function<void()> action) {
    removeAction_ = std::move(action);
    if (!removeButton) {
        engine::Button* own = gameObject()->GetComponent<engine::Button>();
        removeButton = own != nullptr ? own : gameObject()->AddComponent<engine::Button>();
    }
    if (isRemoveButtonBound_ || !removeButton) return;
    removeButton->onClick().AddListener(
        engine::Delegate<>::Bind<&MergeEquipmentItemView::RunRemoveAction>(this));
    isRemoveButtonBound_ = true;
    removeButton->SetInteractable(removeInteractable_ && !isAnimatingSelection_);
}

void MergeEquipmentItemView::SetRemoveInteractable(bool interactable) {
    // The wish is remembered even during an animation, when the button stays locked;
    // RefreshImagesAndButton applies it afterwards.
    removeInteractable_ = interactable;
    if (removeButton) removeButton->SetInteractable(interactable && !isAnimatingSelection_);
}

// Returns the version that the caller must hand back on completion. If it returns 5 and SetEmpty
// then raises the counter to 6, completing with 5 does nothing.
int MergeEquipmentItemView::BeginItemSelectionAnimation() {
    isAnimatingSelection_ = true;
    ++animationVersion_;
    if (removeButton) removeButton->SetInteractable(false);
    return animationVersion_;
}

void MergeEquipmentItemView::CompleteItemSelectionAnimation(int version) {
    if (version != animationVersion_) return;
    // The flags, not the sprites, tell whether something waits, because an empty sprite is a valid
    // pending value that clears the image.
    if (hasPendingBackground_) SetCellSprite(rarityBackground, std::move(pendingBackgroundSprite_));
    if (hasPendingIcon_) SetCellSprite(equipmentIcon, std::move(pendingIconSprite_));
    isAnimatingSelection_ = false;
    RefreshImagesAndButton();
}

// Keeps the sprites shown before the animation and discards the held ones. When nothing is running
// or pending it returns without touching the version.
void MergeEquipmentItemView::CancelItemSelectionAnimation() {
    if (!isAnimatingSelection_ && !hasPendingBackground_ && !hasPendingIcon_) return;
    ++animationVersion_;
    isAnimatingSelection_ = false;
    RefreshImagesAndButton();
}

// Only resets the state and invalidates outstanding versions; the caller sets the images and
// button itself.
void MergeEquipmentItemView::EndAnimation() {
    ++animationVersion_;
    isAnimatingSelection_ = false;
    hasPendingBackground_ = false;
    hasPendingIcon_ = false;
    pendingBackgroundSprite_.clear();
    pendingIconSprite_.clear();
}

void MergeEquipmentItemView::RefreshImagesAndButton() {
    // Runs after the pending sprites were applied or abandoned. Clearing them also brings
    // moved-from values back to a known empty state.
    hasPendingBackground_ = false;
    hasPendingIcon_ = false;
    pendingBackgroundSprite_.clear();
    pendingIconSprite_.clear();
    ShowCellImage(rarityBackground);
    ShowCellImage(equipmentIcon);
    if (removeButton) removeButton->SetInteractable(removeInteractable_);
}

void MergeEquipmentItemView::RunRemoveAction() {
    if (removeAction_) removeAction_();
}

void MergeEquipmentItemView::OnDestroy() {
    // The button can belong to another object that outlives this cell, so the listener must not
    // stay behind. The flag limits removal to a listener that was really added.
    if (isRemoveButtonBound_ && removeButton)
        removeButton->onClick().RemoveListener(
            engine::Delegate<>::Bind<&MergeEquipmentItemView::RunRemoveAction>(this));
    isRemoveButtonBound_ = false;
}

void MergeEquipmentItemView::OnCloned(const engine::CloneMap& clones) {
    rarityBackground.Remap(clones);
    equipmentIcon.Remap(clones);
    equipmentIconRequired.Remap(clones);
    removeButton.Remap(clones);
}

}  // namespace game
