#pragma once

#include <string>
#include <string_view>

#include "engine/text/culture.h"
#include "engine/text/decimal_digits.h"

namespace engine {

// Lays a number out on a custom pattern of "0" and "#" placeholders, one ".", "," for grouping (or, right
// before the point, for scaling by 1000), "%", quoted or backslash-escaped literals and other literal
// characters. Sections (";") throw FormatError.
std::string FormatCustomNumber(DecimalDigits number, std::string_view format, const Culture& culture);

}  // namespace engine
