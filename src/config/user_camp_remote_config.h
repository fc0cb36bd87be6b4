#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Advertising settings of one install campaign.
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

    std::map<std::string, UserCampData> UserCamps;

    // None for text that is not a JSON object; members of the wrong type keep their defaults.
    static std::optional<UserCampRemoteConfig> FromJson(std::string_view json);
};

}  // namespace game
