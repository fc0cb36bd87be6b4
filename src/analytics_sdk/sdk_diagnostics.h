#pragma once

#include <string_view>

namespace game {

// The SDK's warnings: each code is logged once per process (until Reset), always with the same message.
class SdkDiagnostics {
public:
    // Logs message as a warning the first time code is seen; never throws.
    static void WarningOnce(std::string_view code, std::string_view message);
    // Forgets the codes reported so far.
    static void Reset();
};

// Codes and messages of the warnings raised by the contract's callers.
namespace sdk_warning {
inline constexpr std::string_view kReservedEventProperty = "reserved_event_property";
inline constexpr std::string_view kReservedEventPropertyMessage =
    "Tallybin ignored SDK-reserved event-property keys.";
inline constexpr std::string_view kInvalidPropertyKeyMessage =
    "Tallybin ignored an invalid common-property key.";
inline constexpr std::string_view kReservedCommonProperty = "reserved_common_property";
inline constexpr std::string_view kReservedCommonPropertyMessage =
    "Tallybin ignored SDK-reserved common-property keys.";
inline constexpr std::string_view kTooManyCommonProperties = "too_many_common_properties";
inline constexpr std::string_view kTooManyCommonPropertiesMessage =
    "Tallybin ignored common properties that exceed the key limit.";
// Raised under the contract's own error code, so each reason is reported once.
inline constexpr std::string_view kInvalidCommonProperties = "invalid_common_properties";
inline constexpr std::string_view kInvalidCommonPropertiesMessage =
    "Tallybin ignored invalid common properties.";
}  // namespace sdk_warning

}  // namespace game
