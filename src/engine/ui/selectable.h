#pragma once

#include <optional>

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Graphic;

// The base of controls a touch presses: whether it takes touches, and the colour it gives its target
// graphic while pressed (pressedColor), while the mouse hovers it (highlightedColor; a press beats it),
// while its own switch is off (disabledColor, when set) and otherwise (normalColor). A control that is not
// interactable is neither pressed nor highlighted. Subclasses that override a pointer handler call the
// base one.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerExitHandler,
                   public IPointerHoverHandler {
public:
    bool interactable() const { return interactable_; }
    // Switching it off releases a press and shows the disabled colour (the normal one without it).
    void SetInteractable(bool value);
    // Its own switch, active and enabled, and every canvas group above it interactable.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    // The mouse over it (no touch hovers), interactable when it came.
    bool IsHighlighted() const { return highlighted_; }

    // Tinted with the colours below; none by default (then nothing is tinted).
    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    Vector4 normalColor() const { return normalColor_; }
    void SetNormalColor(Vector4 color);
    Vector4 pressedColor() const { return pressedColor_; }
    void SetPressedColor(Vector4 color);
    Vector4 highlightedColor() const { return highlightedColor_; }
    void SetHighlightedColor(Vector4 color);
    // None: a control switched off keeps whatever colour its graphic has, as without a disabled look.
    std::optional<Vector4> disabledColor() const { return disabledColor_; }
    void SetDisabledColor(std::optional<Vector4> color);

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerLeave(const PointerEventData& event) override;
    void OnCloned(const CloneMap& clones) override;

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;

    void OnDisable() override;

private:
    void SetPressed(bool pressed);
    void SetHighlighted(bool highlighted);
    void ApplyTint() const;

    bool interactable_ = true;
    bool pressed_ = false;
    bool highlighted_ = false;
    Ref<Graphic> targetGraphic_;
    Vector4 normalColor_{1.0f};
    Vector4 pressedColor_{0.784f, 0.784f, 0.784f, 1.0f};
    Vector4 highlightedColor_{0.96f, 0.96f, 0.96f, 1.0f};
    std::optional<Vector4> disabledColor_;
};

}  // namespace engine
