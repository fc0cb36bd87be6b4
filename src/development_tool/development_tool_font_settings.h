#pragma once

#include <memory>

#include "engine/text/font.h"

namespace game {

// The font of every text of the development tool. None installed (or one without a font): the text
// renderer's default font.
struct DevelopmentToolFontSettings {
    static constexpr const char* kResourceName = "DevelopmentToolFontSettings";

    std::shared_ptr<engine::Font> font;

    static inline std::shared_ptr<const DevelopmentToolFontSettings> Installed;
};

}  // namespace game
