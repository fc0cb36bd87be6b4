#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string_view>

namespace game {

// An app version of two to four non-negative decimal components (major.minor[.build[.revision]]).
// An absent component ranks below every present one, so 1.2 < 1.2.0.
struct VersionText {
    std::array<int, 4> components{-1, -1, -1, -1};

    // Reads the text after trimming white space at both ends; none when it is not a version text.
    static std::optional<VersionText> Parse(std::string_view text);
    auto operator<=>(const VersionText&) const = default;
};

}  // namespace game
