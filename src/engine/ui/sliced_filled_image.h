#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

// A nine-sliced sprite whose shown part grows in one direction without stretching its borders (bars
// drawn with rounded ends). Drawn as a sliced image with a horizontal or vertical fill.
class SlicedFilledImage final : public Graphic {
public:
    // The edge the fill grows towards.
    enum class Direction { Right, Left, Up, Down };

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string spriteName) { sprite_ = std::move(spriteName); }
    Direction fillDirection() const { return direction_; }
    void SetFillDirection(Direction direction) { direction_ = direction; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; NaN counts as 0.
    void SetFillAmount(float amount);

    void WriteDrawing(UiDrawWriter& writer) const override;

private:
    std::string sprite_;
    Direction direction_ = Direction::Right;
    float fillAmount_ = 1.0f;
};

}  // namespace engine
