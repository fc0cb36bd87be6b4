#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/text/culture.h"

namespace engine {

// Number reading that never looks at the process's locale: the culture alone gives the symbols.

// A real number in the culture's form: surrounding white space, a leading sign, group separators in the
// whole part, one decimal separator, an exponent ("1,234.5e-3"); or the culture's NaN and infinity
// symbols. None for anything else, empty text included.
std::optional<double> TryParseReal(std::string_view text, const Culture& culture);

// A whole number of 64 bits: surrounding white space, a leading sign, decimal digits. None for anything
// else (a fraction, an exponent, a value out of range).
std::optional<int64_t> TryParseInteger(std::string_view text);

}  // namespace engine
