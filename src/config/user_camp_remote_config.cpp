/*
 * Parses per-campaign advertising settings from JSON text and looks them up by exact key or by a
 * campaign name that contains the key. FromJson passes each record to ReadCamp, and one member of
 * the wrong type rejects the whole configuration. The JSON order is kept throughout because
 * FindMatchingCampaignKey returns the first hit.
 */
#include "config/user_camp_remote_config.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

namespace game {
namespace {

using OrderedJson = nlohmann::ordered_json;

// False when the member is present (not null) but of another type.
template <typename T>
bool ReadCampMember(const OrderedJson& object, const char* key, T& value) {
    const auto found = object.find(key);
    // A missing or null member counts as success and leaves the default already in value.
    if (found == object.end() || found->is_null()) return true;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!found->is_string()) return false;
        value = found->template get<std::string>();
    } else {
        // A number written with a fraction part, such as 30.0, is parsed as floating point and
        // refused here.
        if (!found->is_number_integer()) return false;
        const auto number = found->template get<int64_t>();
        if (number < INT32_MIN || number > INT32_MAX) return false;
        value = static_cast<T>(number);
    }
    return true;
}

std::optional<UserCampData> ReadCamp(const OrderedJson& object) {
    UserCampData camp;
    const bool ok =
        ReadCampMember(object, "interval_inter_ads_android", camp.interval_inter_ads_android) &&
        ReadCampMember(object, "interval_inter_ads_ios", camp.interval_inter_ads_ios) &&
        ReadCampMember(object, "inter_lose_game_android", camp.inter_lose_game_android) &&
        ReadCampMember(object, "inter_lose_game_ios", camp.inter_lose_game_ios) &&
        ReadCampMember(object, "inter_after_reward_time", camp.inter_after_reward_time) &&
        ReadCampMember(object, "level_show_inter_ads_android", camp.level_show_inter_ads_android) &&
        ReadCampMember(object, "level_show_inter_ads_ios", camp.level_show_inter_ads_ios);
    if (!ok) return std::nullopt;
    return camp;
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // Taking unsigned char matters: std::tolower is undefined for negative values, which plain
    // char can give for non-ASCII bytes.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

}  // namespace

// The result points into UserCamps, so adding or removing entries can leave it dangling.
const UserCampData* UserCampRemoteConfig::Find(std::string_view key) const {
    for (const auto& [name, camp] : UserCamps)
        if (name == key) return &camp;
    return nullptr;
}

std::optional<std::string> UserCampRemoteConfig::FindMatchingCampaignKey(
    std::string_view campaignName) const {
    if (campaignName.empty()) return std::nullopt;
    const std::string campaign = LowerCase(campaignName);
    for (const auto& [key, camp] : UserCamps)
        if (campaign.find(LowerCase(key)) != std::string::npos) return key;
    return std::nullopt;
}

std::optional<UserCampRemoteConfig> UserCampRemoteConfig::FromJson(std::string_view json) {
    // The false turns parse exceptions off; malformed text then gives a discarded value, which is
    // not an object.
    const auto root = OrderedJson::parse(json, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    UserCampRemoteConfig config;
    const auto camps = root.find("UserCamps");
    if (camps == root.end() || camps->is_null()) return config;
    if (!camps->is_object()) return std::nullopt;
    for (const auto& [key, value] : camps->items()) {
        if (value.is_null()) continue;
        if (!value.is_object()) return std::nullopt;
        auto camp = ReadCamp(value);
        if (!camp) return std::nullopt;
        config.UserCamps.emplace_back(key, std::move(*camp));
    }
    return config;
}

}  // namespace game
