#include "config/presentation/presentation_json.h"

#include <array>

#include "config/content_object.h"

namespace game {
namespace {

void ReadColor(const nlohmann::json& json, const char* key, Color& color) {
    auto found = json.find(key);
    if (found == json.end()) return;
    auto rgba = found->get<std::array<float, 4>>();
    color = Color(rgba[0], rgba[1], rgba[2], rgba[3]);
}

}  // namespace

void from_json(const nlohmann::json& json, Price& price) {
    ReadField(json, "Gold", price.Gold);
    ReadField(json, "Ads", price.Ads);
    ReadField(json, "EventId", price.EventId);
}

void from_json(const nlohmann::json& json, AvatarConfigSOData& entry) {
    ReadField(json, "ID", entry.ID);
    ReadField(json, "AvatarIcon", entry.AvatarIcon);
    ReadField(json, "Price", entry.Price);
}

void from_json(const nlohmann::json& json, FrameConfigSOData& entry) {
    ReadField(json, "ID", entry.ID);
    ReadField(json, "FrameIcon", entry.FrameIcon);
    ReadField(json, "Price", entry.Price);
}

void from_json(const nlohmann::json& json, AvatarConfigSO& avatars) {
    ReadField(json, "avatarConfigList", avatars.avatarConfigList);
}

void from_json(const nlohmann::json& json, FrameConfigSO& frames) {
    ReadField(json, "frameConfigList", frames.frameConfigList);
}

void from_json(const nlohmann::json& json, HeroTakeDamageVfxConfigSO& config) {
    ReadColor(json, "playerDamageFlashColor", config.playerDamageFlashColor);
    ReadField(json, "maxVfxAlpha", config.maxVfxAlpha);
    ReadField(json, "fadeInDuration", config.fadeInDuration);
    ReadField(json, "holdDuration", config.holdDuration);
    ReadField(json, "fadeOutDuration", config.fadeOutDuration);
}

void from_json(const nlohmann::json& json, HeroHealthFeedbackConfigSO& config) {
    ReadColor(json, "healingTextColor", config.healingTextColor);
    ReadColor(json, "damageTextColor", config.damageTextColor);
}

void from_json(const nlohmann::json& json, HeroAssetConfig& assets) {
    ReadField(json, "HeroID", assets.HeroID);
    ReadField(json, "UnlockedHeroIcon", assets.UnlockedHeroIcon);
    ReadField(json, "LockedHeroIcon", assets.LockedHeroIcon);
}

}  // namespace game
