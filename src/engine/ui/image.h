#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

// A sprite drawn over the rectangle; fillAmount shows that fraction of it (bars, cooldown wheels).
class Image final : public Graphic {
public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string spriteName) { sprite_ = std::move(spriteName); }
    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; NaN counts as 0.
    void SetFillAmount(float amount);

    void WriteDrawing(UiDrawWriter& writer) const override;

private:
    std::string sprite_;
    float fillAmount_ = 1.0f;
};

}  // namespace engine
