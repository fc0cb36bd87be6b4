#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace game {

// What a nickname must be: 3 to 14 characters counted in UTF-16 units, not blank.
class NickNameRule {
public:
    NickNameRule() = delete;

    static constexpr std::size_t kMinLength = 3;
    static constexpr std::size_t kMaxLength = 14;

    // The term of the refusal ("ui_enter_name_space" for an empty or blank name,
    // "ui_enter_name_rule_fail" for a length outside the range); none for an accepted name.
    static std::optional<std::string> RefusalTerm(const std::string& name, std::size_t utf16Length);
};

}  // namespace game
