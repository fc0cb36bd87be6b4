#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

// A label.
class Text final : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size > 0 ? size : fontSize_; }

private:
    std::string text_;
    float fontSize_ = 36.0f;
};

}  // namespace engine
