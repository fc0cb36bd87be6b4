#pragma once

#include <string>

namespace game {

// Where consent is required, and the consent values a TCF v2 consent platform left on the device.
class AnalyticsConsent {
public:
    static constexpr const char* kGdprAppliesKey = "IABTCF_gdprApplies";
    static constexpr const char* kPurposeConsentsKey = "IABTCF_PurposeConsents";

    // True for a region of the list, an empty or world ("001") region, or when the region is unreadable.
    static bool DeviceRegionIsGdpr();
    // Analytics from purpose 1; ads from purposes 1, 3 and 4; both when consent law does not apply.
    // False (both outputs false) without values or on any error.
    static bool TryGetTcfConsent(bool& analytics, bool& ads);
    // False when neither key exists; gdprApplies -1 and purposeConsents "" stand for a missing key.
    static bool TryReadTcf(int& gdprApplies, std::string& purposeConsents);
    // The character at `purpose` (counting from 1) is "1".
    static bool HasPurpose(const std::string& purposeConsents, int purpose);
};

}  // namespace game
