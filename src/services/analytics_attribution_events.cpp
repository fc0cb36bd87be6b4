// The analytics manager's attribution handlers: the install attribution and an attribution provider's
// conversion data, as user properties and one event each.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>
#include <optional>

#include <fmt/format.h>

#include "analytics_sdk/tallybin_manager.h"
#include "engine/platform/log.h"
#include "engine/services/outside_services.h"
#include "services/analytics_service_manager.h"

namespace game {

namespace {

// Used for the install attribution only; the conversion handler passes empty texts on unchanged.
std::string KnownOrUnknown(const std::string& text) {
    return text.empty() ? "Unknown" : text;
}

// A missing key and a null value both give an empty text, so callers cannot tell them apart.
// ConversionCostValue looks up its key itself for that reason.
std::string ConversionText(const AnalyticsServiceManager::ConversionData& data, const char* key) {
    auto found = data.find(key);
    return found == data.end() || !found->second ? std::string() : *found->second;
}

// "true" or "false" in any case, blanks around allowed; none for another text.
std::optional<bool> ParseConversionFlag(std::string text) {
    // The unsigned char parameter matters: std::isspace and std::tolower are undefined for
    // negative char values, which bytes outside ASCII can have.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    // base() turns the reverse position into the one just after the last non-blank character. "
    // TRUE " becomes "true" and gives true, while "1" or an all-blank text gives no value.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

// -1 when missing or null; 0 for a text that is not an integer.
int64_t ConversionCostValue(const AnalyticsServiceManager::ConversionData& data) {
    auto found = data.find("af_cost_value");
    if (found == data.end() || !found->second) return -1;
    const std::string& text = *found->second;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12" gives 12, but "12.5" stops at the point and gives 0. A
    // number too large for 64 bits, a leading blank or a plus sign gives 0 as well.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

void AnalyticsServiceManager::OnAttributionChanged(const engine::Attribution* attribution) {
    if (attribution == nullptr || !available_) return;
    try {
        // The attribution is passed to the analytics service even without a raw response; the user
        // properties and the event below need one.
        engine::OutsideServices::Analytics()->SetAttribution(*attribution);
        if (!attribution->rawResponse) return;
        SetUserProperty("network", KnownOrUnknown(attribution->network));
        SetUserProperty("campaign", KnownOrUnknown(attribution->campaign));
        SetUserProperty("adgroup", KnownOrUnknown(attribution->adGroup));
        SetUserProperty("creative", KnownOrUnknown(attribution->creative));
        SetUserProperty("clicklabel", KnownOrUnknown(attribution->clickLabel));
        // The SDK may have no instance, in which case this step is skipped and the event is still
        // logged. It receives the tracker name where the user properties carry the click label.
        if (const engine::Ref<TallybinManager>& sdk = TallybinManager::Instance()) {
            sdk->SetAttributionProperties(
                KnownOrUnknown(attribution->network), KnownOrUnknown(attribution->campaign),
                KnownOrUnknown(attribution->adGroup), KnownOrUnknown(attribution->creative),
                KnownOrUnknown(attribution->trackerName));
        }
        LogEvent("callback_adjust_atributes",
                 {{"trackertoken", KnownOrUnknown(attribution->trackerToken)},
                  {"trackername", KnownOrUnknown(attribution->trackerName)},
                  {"fbInstallReferrer", KnownOrUnknown(attribution->fbInstallReferrer)},
                  {"costType", KnownOrUnknown(attribution->costType)},
                  {"costAmount", fmt::format("{}", attribution->costAmount.value_or(0))},
                  {"costCurrency", KnownOrUnknown(attribution->costCurrency)}});
    } catch (const std::exception& error) {
        // An exception ends the handling here and does not reach the caller. Properties set before
        // it stay set, and the steps after it, such as the event, are left out.
        engine::Log::Error(fmt::format("analytics: the attribution was not handled: {}", error.what()));
    }
}

void AnalyticsServiceManager::OnConversionDataSuccess(const ConversionData* conversionData) {
    if (conversionData == nullptr) return;
    const ConversionData& data = *conversionData;
    const std::string mediaSource = ConversionText(data, "media_source");
    const std::string campaign = ConversionText(data, "campaign");
    std::string firstCampaign, firstMediaSource, retargetMediaSource, otherMediaSource;
    const std::optional<bool> firstLaunch = ParseConversionFlag(ConversionText(data, "is_first_launch"));
    // The flag has three states, and a missing or unreadable one matches neither branch, leaving
    // all four derived texts empty. For "false" with is_retargeting "true", the media source
    // becomes retarget_media_source; with "false" it becomes other_media_source, and without a
    // readable flag neither.
    if (firstLaunch == true) {
        firstCampaign = campaign;
        firstMediaSource = mediaSource;
    } else if (firstLaunch == false) {
        if (const std::optional<bool> retargeting =
                ParseConversionFlag(ConversionText(data, "is_retargeting"))) {
            (*retargeting ? retargetMediaSource : otherMediaSource) = mediaSource;
        }
    }
    // These three are set even when empty, so each conversion replaces the values of the previous
    // one.
    SetUserProperty("media_source", mediaSource);
    SetUserProperty("af_channel", ConversionText(data, "af_channel"));
    SetUserProperty("campaign", campaign);
    for (const auto& [name, value] :
         {std::pair{"first_campaign", &firstCampaign}, std::pair{"first_media_source", &firstMediaSource},
          std::pair{"retarget_media_source", &retargetMediaSource},
          std::pair{"other_media_source", &otherMediaSource}}) {
        // Empty texts are skipped so that a later launch does not blank the first_campaign and
        // first_media_source set at the first one.
        if (!value->empty()) SetUserProperty(name, *value);
    }

    engine::AnalyticsParameters parameters;
    // The event takes the raw texts, so is_first_launch appears as it was received and not as the
    // parsed flag. A key absent from the data is still sent, with an empty text.
    for (const char* key : {"adgroup_id", "is_first_launch", "af_android_url", "adset", "af_channel",
                            "campaign_id", "media_source", "af_status", "adset_id"}) {
        parameters.push_back({key, ConversionText(data, key)});
    }
    // Added between the two lists to keep its place in the order, and as an integer where the
    // other parameters are texts.
    parameters.push_back({"af_cost_value", ConversionCostValue(data)});
    for (const char* key :
         {"campaign", "http_referrer", "af_ad", "af_ios_url", "deep_link_sub1", "deep_link_value",
          "is_retargeting", "orig_cost", "af_cost_currency", "af_ad_type"}) {
        parameters.push_back({key, ConversionText(data, key)});
    }
    LogEvent("af_conversion_data", parameters);
}

}  // namespace game
