#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The number texts of the development tool's inputs: invariant culture, surrounding white space allowed,
// an optional sign.

// A finite floating-point number (decimal point, exponent); none for other text, NaN or infinity.
std::optional<float> ParseDevelopmentFloat(std::string_view text);
// A 32-bit integer; none for other text or one out of range.
std::optional<int> ParseDevelopmentInt(std::string_view text);
// The same in 64 bits, for inputs that clamp what is typed.
std::optional<int64_t> ParseDevelopmentInt64(std::string_view text);
// The shortest text that reads back as the value ("2.5", "100").
std::string DevelopmentFloatText(float value);

}  // namespace game
