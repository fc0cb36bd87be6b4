#pragma once

#include <cstdint>

namespace engine {
class Text;
}

namespace game {

// Writing numbers into labels.
class TMPTextExtensions {
public:
    TMPTextExtensions() = delete;

    // The label shows the value in the game's short-number form ("1K50", "2M34"); a missing label is
    // ignored.
    static void SetShortNumber(engine::Text* label, int64_t value);
};

}  // namespace game
