/*
 * Keeps the pressed and highlighted flags of a control and turns them, with its own switch, into
 * one colour on the target graphic. Pointer handlers go through SetPressed and SetHighlighted,
 * which call ApplyTint only on a real change; the colour setters call it directly.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    const bool changed = interactable_ != value;
    // Stored before the releases below, since their ApplyTint already has to see the switch off.
    interactable_ = value;
    if (!value) {
        SetPressed(false);
        SetHighlighted(false);
    }
    if (changed && disabledColor_) ApplyTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(*gameObject());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    ApplyTint();
}

void Selectable::SetNormalColor(Vector4 color) {
    normalColor_ = color;
    ApplyTint();
}

void Selectable::SetPressedColor(Vector4 color) {
    pressedColor_ = color;
    ApplyTint();
}

void Selectable::SetHighlightedColor(Vector4 color) {
    highlightedColor_ = color;
    ApplyTint();
}

void Selectable::SetDisabledColor(std::optional<Vector4> color) {
    disabledColor_ = color;
    ApplyTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) SetPressed(true);
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // Not gated by IsInteractable, so a press still ends when a canvas group was switched off
    // meanwhile.
    SetPressed(false);
}

void Selectable::OnPointerExit(const PointerEventData&) {
    SetPressed(false);
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    // Decided once on entry: a control that becomes interactable under a resting mouse stays
    // unhighlighted until the next entry.
    SetHighlighted(IsInteractable());
}

void Selectable::OnPointerLeave(const PointerEventData&) {
    SetHighlighted(false);
}

void Selectable::OnCloned(const CloneMap& clones) {
    targetGraphic_ = clones.Remap(targetGraphic_);
}

void Selectable::OnDisable() {
    SetPressed(false);
    SetHighlighted(false);
}

void Selectable::SetPressed(bool pressed) {
    if (pressed_ == pressed) return;
    pressed_ = pressed;
    ApplyTint();
}

void Selectable::SetHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    ApplyTint();
}

void Selectable::ApplyTint() const {
    Graphic* graphic = targetGraphic_.Get();
    if (graphic == nullptr) return;
    // Tests the control's own switch and not IsInteractable, so a blocking canvas group does not
    // bring the disabled colour.
    if (!interactable_ && disabledColor_) {
        graphic->SetColor(*disabledColor_);
    } else {
        graphic->SetColor(pressed_ ? pressedColor_ : highlighted_ ? highlightedColor_ : normalColor_);
    }
}

}  // namespace engine
