#pragma once

#include <optional>
#include <vector>

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/selectable.h"

namespace game {

// One image a press tints: PressColor while pressed, NormalColor otherwise.
struct ClickEffectImage {
    engine::Ref<engine::Image> Image;
    engine::Vector4 NormalColor{1.0f};
    engine::Vector4 PressColor{1.0f};

    void PressDown() const;
    void PressUp() const;
    // NormalColor when interactable, PressColor otherwise.
    void SetInteractable(bool isInteractable) const;
};

// Swaps the colours of a button's images while it is pressed, while its control's own interactable
// setting is on and the effect is enabled.
class ButtonPressEffect final : public engine::Behaviour,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler {
public:
    // The control whose interactable setting it follows (required).
    engine::Ref<engine::Selectable> selectable;
    // Missing until QuickSetup creates it.
    std::optional<std::vector<ClickEffectImage>> effectImages;

    bool isEffectEnabled() const { return isEffectEnabled_; }

    // The scene builder's reset hook: QuickSetup.
    void Reset() { QuickSetup(); }
    // Appends one entry for every image on the object and its children (also inactive ones), coloured
    // from the control's normal and pressed colours; nothing is appended without a control.
    void QuickSetup();
    // Turns the tint on or off and shows every image in its normal (on) or pressed (off) colour.
    void SetInteractable(bool interacable);

    void Awake() override;
    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    bool MayTint() const;

    bool isEffectEnabled_ = true;
};

}  // namespace game
