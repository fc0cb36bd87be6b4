#pragma once

#include <optional>
#include <string>

namespace game {

// The SDK's record of a purchase that succeeded.
struct IapPurchaseInfo {
    std::string Placement;
    std::string ShowType;
    std::string TriggerType;
    std::string PackName;
    double Price = 0;
    // "USD" when none.
    std::optional<std::string> Currency;
};

// The SDK's record of a purchase that failed.
struct IapPurchaseFailedInfo {
    std::string Placement;
    std::string ShowType;
    std::string TriggerType;
    std::string PackName;
    double Price = 0;
    std::optional<std::string> Currency;
    std::string FailReason;
    std::optional<std::string> ErrorCode;
};

}  // namespace game
