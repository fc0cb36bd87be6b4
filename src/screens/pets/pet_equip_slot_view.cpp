/*
 * Shows one equipment slot for a pet as locked, empty or filled, and reports its selection through
 * a callback. Bind sets the whole state from PetSystem and the catalogue; later calls only hide or
 * restore the pet for an animation, or refresh its picture. That picture is the camera's live
 * preview when one is available, otherwise the icon. The icon's sprite doubles as the record that
 * a pet is bound, so it is assigned even while the preview covers it.
 */
#include "screens/pets/pet_equip_slot_view.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "config/pet_database_so.h"
#include "config/pet_definition_so.h"
#include "engine/delegate.h"
#include "engine/render/render_texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "pets/pet_system.h"
#include "progression/progression_bar_service.h"
#include "run/camera/camera_control.h"

namespace game {
namespace {

void ShowSlotObject(const engine::ObjectLink<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool IsBlank(const std::string& text) {
    // Empty text counts as blank too. The unsigned char parameter is needed because isspace is
    // undefined for negative values.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void PetEquipSlotView::Bind(int index, std::function<void(int)> onSelected, bool replacing) {
    onSelected_ = std::move(onSelected);
    // Stored before anything is drawn, since the preview refresh below looks up the camera's
    // picture by this index.
    slotIndex_ = index;
    const bool open = PetSystem::IsSlotOpen(index);
    const std::shared_ptr<PetDatabaseSO> catalogue = PetSystem::Database();
    const PetDefinitionSO* definition = catalogue ? catalogue->GetPet(PetSystem::EquippedId(index)) : nullptr;
    // A pet recorded in a closed slot is not shown; the slot is then drawn without one.
    const bool hasPet = open && definition != nullptr;

    ShowSlotObject(unlockState, open);
    const bool locked = showLockedState && !open;
    ShowSlotObject(lockState, locked);
    if (locked) RefreshLockDescription(index);
    ShowSlotObject(slotBackground, !hasPet);
    ShowSlotObject(canSelected, replacing && hasPet);
    ShowSlotObject(canChangeText, replacing && hasPet);
    if (petIcon) petIcon->SetSprite(hasPet ? definition->UnlockIcon : Sprite{});
    ShowSlotObject(petObj, hasPet);
    RefreshPreviewVisual(hasPet);
    if (button) button->SetInteractable(open);
}

void PetEquipSlotView::Select() {
    if (onSelected_) onSelected_(slotIndex_);
}

void PetEquipSlotView::SetItemAnimationVisible(bool visible) {
    // Read from the bound sprite, not from petObj, which an earlier call may have hidden. An empty
    // slot therefore keeps its background even when visible is true.
    const bool has = HasIcon() && IsOpen();
    ShowSlotObject(slotBackground, !(visible && has));
    ShowSlotObject(petObj, visible && has);
    RefreshPreviewVisual(visible && has);
    if (button) button->SetInteractable(visible && IsOpen());
}

void PetEquipSlotView::RefreshPreviewVisual(bool show) {
    std::shared_ptr<engine::RenderTexture> texture;
    engine::Rect uvRect;
    const engine::Ref<CameraControl> camera = CameraControl::Instance();
    // The texture is checked as well as the result, and failing either way leads to the icon
    // below.
    if (show && petPreview && camera && camera->TryGetPetEquipSlotPreview(slotIndex_, texture, uvRect) &&
        texture) {
        // Values are compared before being written, so repeated refreshes with an unchanged
        // preview write nothing.
        if (petPreview->texture() != texture->name()) petPreview->SetTexture(texture->name());
        if (petPreview->uvRect() != uvRect) petPreview->SetUVRect(uvRect);
        if (!petPreview->gameObject()->activeSelf()) petPreview->gameObject()->SetActive(true);
        if (!petPreview->enabled()) petPreview->SetEnabled(true);
        if (petIcon) petIcon->SetEnabled(false);
        return;
    }
    if (petPreview) {
        if (!petPreview->texture().empty()) petPreview->SetTexture({});
        if (petPreview->enabled()) petPreview->SetEnabled(false);
        if (petPreview->gameObject()->activeSelf()) petPreview->gameObject()->SetActive(false);
    }
    // The icon is enabled only after the preview is switched off, so the two are not left showing
    // together.
    if (petIcon) petIcon->SetEnabled(show);
}

void PetEquipSlotView::RefreshPreviewVisual() {
    // Asks petObj whether the pet is on show, so a refresh during an animation does not bring back
    // a hidden pet.
    RefreshPreviewVisual(petObj && petObj->activeSelf() && HasIcon() && IsOpen());
}

void PetEquipSlotView::RefreshLockDescription(int index) {
    if (!lockDes) return;
    const std::string description = ProgressionBarService::GetPetSlotLockDescription(index);
    lockDes->SetText(description);
    engine::Transform* parent = lockDes->transform()->parent();
    // The text's holder is hidden along with blank text, unless that holder is lockState itself:
    // hiding it would remove the whole lock display that Bind has just turned on.
    if (parent != nullptr && (!lockState || parent->gameObject() != lockState.Get()))
        parent->gameObject()->SetActive(!IsBlank(description));
}

bool PetEquipSlotView::IsOpen() const {
    return PetSystem::IsSlotOpen(slotIndex_);
}

bool PetEquipSlotView::HasIcon() const {
    return petIcon && !petIcon->sprite().empty();
}

void PetEquipSlotView::Awake() {
    if (button) button->onClick().AddListener(engine::Delegate<>::Bind<&PetEquipSlotView::Select>(this));
}

void PetEquipSlotView::OnDestroy() {
    // Must bind the same method and object as Awake for the listener to be found.
    if (button) button->onClick().RemoveListener(engine::Delegate<>::Bind<&PetEquipSlotView::Select>(this));
}

void PetEquipSlotView::OnCloned(const engine::CloneMap& clones) {
    canSelected.Remap(clones);
    slotBackground.Remap(clones);
    canChangeText.Remap(clones);
    petObj.Remap(clones);
    petIcon.Remap(clones);
    petPreview.Remap(clones);
    unlockState.Remap(clones);
    lockState.Remap(clones);
    button.Remap(clones);
    lockDes.Remap(clones);
}

}  // namespace game
