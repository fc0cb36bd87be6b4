/*
 * Tests a nickname for blankness before length, so an empty name or five spaces gets the space
 * term and "ab" the length term.
 */
#include "screens/profile/nick_name_rule.h"

#include <algorithm>

namespace game {

std::optional<std::string> NickNameRule::RefusalTerm(const std::string& name, std::size_t utf16Length) {
    const bool blank = std::all_of(name.begin(), name.end(), [](char c) { return c == ' ' || c == '\t'; });
    if (blank) return "ui_enter_name_space";
    if (utf16Length < kMinLength || utf16Length > kMaxLength) return "ui_enter_name_rule_fail";
    return std::nullopt;
}

}  // namespace game
