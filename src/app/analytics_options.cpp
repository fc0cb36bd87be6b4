/*
 * Parses the development options for region and consent into checked values, then places them in
 * the platform stores. The parsers touch no shared state; none means a malformed option.
 */
#include "app/analytics_options.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/consent_preferences.h"
#include "engine/platform/device_region.h"

namespace app {

std::optional<std::string> ParseRegionOption(const std::string& text) {
    // An empty text is a valid result, distinct from none.
    if (text.empty() || text == "001") return text;
    if (text.size() != 2 ||
        !std::ranges::all_of(text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    std::string code = text;
    std::ranges::transform(code, code.begin(), [](char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    });
    return code;
}

std::optional<engine::MemoryPreferenceStore::Values> ParseConsentOption(const std::string& text) {
    const auto colon = text.find(':');
    // Without a colon, substr takes the whole text, so "1" passes and "10" is refused.
    const std::string applies = text.substr(0, colon);
    if (applies != "0" && applies != "1") return std::nullopt;
    engine::MemoryPreferenceStore::Values values{{"IABTCF_gdprApplies", applies == "1" ? 1 : 0}};
    if (colon == std::string::npos) return values;
    const std::string purposes = text.substr(colon + 1);
    // "1:101" stores the purposes "101"; "1:" is refused, while "1" alone leaves the purposes
    // entry out.
    if (purposes.empty() || !std::ranges::all_of(purposes, [](char c) { return c == '0' || c == '1'; }))
        return std::nullopt;
    values.emplace("IABTCF_PurposeConsents", purposes);
    return values;
}

void ApplyAnalyticsSandboxValues(const AnalyticsSandboxValues& values) {
    if (values.region) engine::DeviceRegion::Set(*values.region);
    if (values.consent) engine::ConsentPreferences::Place(*values.consent);
}

}  // namespace app
