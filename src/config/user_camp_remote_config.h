#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// Advertising settings of one install campaign; an empty text or an int below 1 overrides nothing.
struct UserCampData {
    std::string interval_inter_ads_android;
    std::string interval_inter_ads_ios;
    std::string inter_lose_game_android;
    std::string inter_lose_game_ios;
    int32_t inter_after_reward_time = 0;
    int32_t level_show_inter_ads_android = 0;
    int32_t level_show_inter_ads_ios = 0;

    bool operator==(const UserCampData&) const = default;
};

// The remote-configuration value "user_camp": campaign key to advertising settings.
struct UserCampRemoteConfig {
    static constexpr const char* RemoteConfigKey = "user_camp";

    // In the order the JSON object lists them: the first key a campaign contains wins.
    std::vector<std::pair<std::string, UserCampData>> UserCamps;

    // The record of that key; none when absent.
    const UserCampData* Find(std::string_view key) const;
    // The first key whose lower-case form is contained in the lower-cased campaign name; none for an
    // empty name or no match.
    std::optional<std::string> FindMatchingCampaignKey(std::string_view campaignName) const;

    // None for text that is not a JSON object of that shape: "UserCamps" (missing or null: no campaigns)
    // an object of objects (a null record is skipped), members of their own types.
    static std::optional<UserCampRemoteConfig> FromJson(std::string_view json);
};

}  // namespace game
