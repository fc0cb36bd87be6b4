#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The development tool's access code: OSTIV_DEVTOOL_CODE, else "DevelopmentToolCode" of the user's
// "settings.json"; four decimal digits, compared as text. Nothing is built in and the code is never logged;
// a missing or malformed code leaves the tool without one (its code panel says so and never opens).
class DevelopmentToolAccessCode {
public:
    static constexpr const char* kVariable = "OSTIV_DEVTOOL_CODE";
    static constexpr const char* kSetting = "DevelopmentToolCode";

    DevelopmentToolAccessCode() = delete;

    static bool IsWellFormed(std::string_view code);
    // Read once per boot (and again after Install(std::nullopt) by tests).
    static const std::optional<std::string>& Current();
    static void Install(std::optional<std::string> code);
    // The code the settings hold now; a malformed one is refused with a warning that does not show it.
    static std::optional<std::string> FromSettings();
};

}  // namespace game
