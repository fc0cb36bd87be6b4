#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/image_fill.h"
#include "engine/ui/panel_shape.h"

namespace engine {

// A sprite drawn over the rectangle, whole, nine-sliced or filled; fillAmount shows that fraction of it
// (bars, cooldown wheels). Unless filled, it may draw the rectangle as a panel (rounded, bordered,
// shadowed).
class Image final : public Graphic {
public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string spriteName) { sprite_ = std::move(spriteName); }
    // Drawn instead of sprite while not empty (a temporary look that leaves sprite as it was).
    const std::string& overrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(std::string spriteName) { overrideSprite_ = std::move(spriteName); }
    // The sprite drawn: the override when set, else sprite.
    const std::string& activeSprite() const { return overrideSprite_.empty() ? sprite_ : overrideSprite_; }

    ImageType type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    // Moves fillOrigin back to 0 when it does not fit the new method.
    void SetFillMethod(FillMethod method);
    int fillOrigin() const { return fillOrigin_; }
    // See image_fill.h; an origin the method has not is refused (kept as it was).
    void SetFillOrigin(int origin);
    // Radial fills only.
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; NaN counts as 0.
    void SetFillAmount(float amount);

    const PanelShape& panelShape() const { return panelShape_; }
    void SetPanelShape(const PanelShape& shape);

    void WriteDrawing(UiDrawWriter& writer) const override;

protected:
    void PopulateMesh(std::vector<UiVertex>& triangles) const override;

private:
    std::string sprite_;
    std::string overrideSprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    PanelShape panelShape_;
};

// The fill amount as images take it: clamped to [0, 1], NaN as 0.
float ClampFillAmount(float amount);

}  // namespace engine
