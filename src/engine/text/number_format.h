#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/culture.h"

namespace engine {

// Writes a number for a standard pattern ("" or "G", "D3", "N0", "F1") or a custom one ("00", "0.##",
// "#,##0", "0%"). Halves round away from zero. Custom patterns first take 15 significant digits of a double
// and 7 of a float. A value that rounds to zero is written without a minus sign. An unknown standard
// specifier, or "D" of a non-integer, throws FormatError.
std::string FormatNumber(int64_t value, std::string_view format, const Culture& culture);
std::string FormatNumber(uint64_t value, std::string_view format, const Culture& culture);
std::string FormatNumber(double value, std::string_view format, const Culture& culture);
std::string FormatNumber(float value, std::string_view format, const Culture& culture);

}  // namespace engine
