#pragma once

#include <string>

namespace game {

// Configuration holding the font of a development tool's texts; nothing reads it at run time.
struct AmberwickToolFontSettings {
    std::string font;
};

}  // namespace game
