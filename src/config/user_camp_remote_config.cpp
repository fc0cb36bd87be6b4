#include "config/user_camp_remote_config.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

template <typename T>
T Member(const nlohmann::json& object, const char* key, T fallback) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    if constexpr (std::is_same_v<T, std::string>) {
        return found->is_string() ? found->template get<std::string>() : fallback;
    } else {
        return found->is_number_integer() ? found->template get<T>() : fallback;
    }
}

UserCampData ReadCamp(const nlohmann::json& object) {
    UserCampData camp;
    camp.interval_inter_ads_android =
        Member(object, "interval_inter_ads_android", camp.interval_inter_ads_android);
    camp.interval_inter_ads_ios = Member(object, "interval_inter_ads_ios", camp.interval_inter_ads_ios);
    camp.inter_lose_game_android = Member(object, "inter_lose_game_android", camp.inter_lose_game_android);
    camp.inter_lose_game_ios = Member(object, "inter_lose_game_ios", camp.inter_lose_game_ios);
    camp.inter_after_reward_time = Member(object, "inter_after_reward_time", camp.inter_after_reward_time);
    camp.level_show_inter_ads_android =
        Member(object, "level_show_inter_ads_android", camp.level_show_inter_ads_android);
    camp.level_show_inter_ads_ios = Member(object, "level_show_inter_ads_ios", camp.level_show_inter_ads_ios);
    return camp;
}

}  // namespace

std::optional<UserCampRemoteConfig> UserCampRemoteConfig::FromJson(std::string_view json) {
    const auto root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    UserCampRemoteConfig config;
    const auto camps = root.find("UserCamps");
    if (camps == root.end() || !camps->is_object()) return config;
    for (const auto& [key, value] : camps->items())
        if (value.is_object()) config.UserCamps.emplace(key, ReadCamp(value));
    return config;
}

}  // namespace game
