#pragma once

#include <string>
#include <string_view>

namespace game {

bool IsBlank(std::string_view text);
std::string_view TrimWhiteSpace(std::string_view text);
// Removes white space, then every '/' at both ends.
std::string_view TrimWhiteSpaceAndSlashes(std::string_view text);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// Every occurrence of `from` replaced by `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace game
