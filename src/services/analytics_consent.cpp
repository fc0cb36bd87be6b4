/*
 * Answers two separate questions: whether the device's region falls under GDPR rules, and what the
 * stored TCF consent values allow. The region check leans to the strict side and says yes when the
 * region cannot be read. TryGetTcfConsent reads the stored values through TryReadTcf and turns
 * them into an analytics and an ads answer; a false return means there is no decision, and both
 * answers are then false.
 */
#include "services/analytics_consent.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <string_view>

#include <fmt/format.h>

#include "engine/platform/consent_preferences.h"
#include "engine/platform/device_region.h"
#include "engine/platform/log.h"

namespace game {

namespace {

// The EU and other EEA countries, the United Kingdom and Switzerland. Entries must be upper case,
// as the device code is raised to upper case before the search.
constexpr std::array<std::string_view, 32> kConsentRegions = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV",
    "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO", "GB", "CH"};

}  // namespace

bool AnalyticsConsent::DeviceRegionIsGdpr() {
    try {
        std::string code = engine::DeviceRegion::Code();
        if (code.empty() || code == "001") return true;
        std::ranges::transform(code, code.begin(),
                               [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return std::ranges::find(kConsentRegions, code) != kConsentRegions.end();
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("consent: device region unreadable: {}", error.what()));
        return true;
    }
}

bool AnalyticsConsent::TryReadTcf(int& gdprApplies, std::string& purposeConsents) {
    gdprApplies = -1;
    purposeConsents.clear();
    const bool hasApplies = engine::ConsentPreferences::HasKey(kGdprAppliesKey);
    const bool hasPurposes = engine::ConsentPreferences::HasKey(kPurposeConsentsKey);
    // Either key is enough to go on. A value of an unexpected type still returns true but leaves
    // -1 or an empty text, which TryGetTcfConsent treats as not known.
    if (!hasApplies && !hasPurposes) return false;
    if (hasApplies) {
        const auto value = engine::ConsentPreferences::Get(kGdprAppliesKey);
        if (value && std::holds_alternative<int>(*value)) gdprApplies = std::get<int>(*value);
    }
    if (hasPurposes) {
        const auto value = engine::ConsentPreferences::Get(kPurposeConsentsKey);
        if (value && std::holds_alternative<std::string>(*value))
            purposeConsents = std::get<std::string>(*value);
    }
    return true;
}

bool AnalyticsConsent::TryGetTcfConsent(bool& analytics, bool& ads) {
    analytics = false;
    ads = false;
    try {
        int gdprApplies = -1;
        std::string purposes;
        if (!TryReadTcf(gdprApplies, purposes)) return false;
        // A stored 0 grants both without looking at the purposes. Both 1 and the unknown -1 go on
        // to them.
        if (gdprApplies == 0) {
            analytics = true;
            ads = true;
            return true;
        }
        if (purposes.empty()) return false;
        analytics = HasPurpose(purposes, 1);
        // Ads need purposes 1, 3 and 4: "1011" allows both, "1010" analytics only, and "0011"
        // neither.
        ads = analytics && HasPurpose(purposes, 3) && HasPurpose(purposes, 4);
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("consent: consent values unreadable: {}", error.what()));
        analytics = false;
        ads = false;
        return false;
    }
}

// Purposes count from 1 while the text is indexed from 0. A purpose beyond the end of the text
// counts as not given.
bool AnalyticsConsent::HasPurpose(const std::string& purposeConsents, int purpose) {
    return purpose >= 1 && static_cast<size_t>(purpose) <= purposeConsents.size() &&
           purposeConsents[static_cast<size_t>(purpose) - 1] == '1';
}

}  // namespace game
