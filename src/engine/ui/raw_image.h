#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

// A graphic that shows a whole texture (none: a plain rectangle in its colour) over its rectangle.
class RawImage final : public Graphic {
public:
    // A texture's name, a render texture's included; empty for none.
    const std::string& texture() const { return texture_; }
    void SetTexture(std::string texture) { texture_ = std::move(texture); }

    void WriteDrawing(UiDrawWriter& writer) const override;

private:
    std::string texture_;
};

}  // namespace engine
