#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"

namespace engine {

// A graphic that shows a whole texture (none: a plain rectangle in its colour) over its rectangle.
class RawImage final : public Graphic {
public:
    // A texture's name, a render texture's included; empty for none.
    const std::string& texture() const { return texture_; }
    void SetTexture(std::string texture) { texture_ = std::move(texture); }
    // The part of the texture shown, in fractions of its size; the whole by default.
    const Rect& uvRect() const { return uvRect_; }
    void SetUVRect(Rect rect) { uvRect_ = rect; }

    void WriteDrawing(UiDrawWriter& writer) const override;

private:
    std::string texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
