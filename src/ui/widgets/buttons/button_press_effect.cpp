/*
 * Switches a list of images between their normal and pressed colours. QuickSetup fills the list,
 * and the pointer handlers ask MayTint before they touch it. SetInteractable does not ask: it sets
 * the flag that MayTint reads and recolours the entries at once.
 */
#include "ui/widgets/buttons/button_press_effect.h"

#include "engine/scene/game_object.h"

namespace game {

void ClickEffectImage::PressDown() const {
    if (engine::Image* image = Image.Get()) image->SetColor(PressColor);
}

void ClickEffectImage::PressUp() const {
    if (engine::Image* image = Image.Get()) image->SetColor(NormalColor);
}

void ClickEffectImage::SetInteractable(bool isInteractable) const {
    if (isInteractable) {
        PressUp();
    } else {
        PressDown();
    }
}

void ButtonPressEffect::QuickSetup() {
    if (!selectable) selectable = gameObject()->GetComponent<engine::Selectable>();
    // Created before the control check, so the list exists, though empty, even without a control.
    if (!effectImages) effectImages.emplace();
    const engine::Selectable* control = selectable.Get();
    if (!control) return;
    for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>(true))
        effectImages->push_back({image, control->normalColor(), control->pressedColor()});
}

void ButtonPressEffect::SetInteractable(bool interacable) {
    // Stored before the return below, so the state is kept even while there is no list.
    isEffectEnabled_ = interacable;
    if (!effectImages) return;
    for (const ClickEffectImage& entry : *effectImages) entry.SetInteractable(interacable);
}

void ButtonPressEffect::Awake() {
    if (const engine::Selectable* control = selectable.Get()) isEffectEnabled_ = control->interactable();
}

void ButtonPressEffect::OnPointerDown(const engine::PointerEventData&) {
    if (!MayTint()) return;
    for (const ClickEffectImage& entry : *effectImages) entry.PressDown();
}

void ButtonPressEffect::OnPointerUp(const engine::PointerEventData&) {
    if (!MayTint()) return;
    for (const ClickEffectImage& entry : *effectImages) entry.PressUp();
}

void ButtonPressEffect::OnCloned(const engine::CloneMap& clones) {
    selectable = clones.Remap(selectable);
    if (!effectImages) return;
    // Without the remap, the copy's entries would still refer to the images they were copied with.
    for (ClickEffectImage& entry : *effectImages) entry.Image = clones.Remap(entry.Image);
}

bool ButtonPressEffect::MayTint() const {
    const engine::Selectable* control = selectable.Get();
    // Testing effectImages here is what lets both pointer handlers dereference it without a check
    // of their own.
    return control && control->interactable() && isEffectEnabled_ && effectImages;
}

}  // namespace game
