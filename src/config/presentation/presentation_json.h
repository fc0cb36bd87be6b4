#pragma once

#include <nlohmann/json_fwd.hpp>

#include "config/presentation/avatar_frame_config_so.h"
#include "config/presentation/hero_asset_config.h"
#include "config/presentation/hero_feedback_configs.h"

namespace game {

// Designers' data of the presentation configuration objects; colours are [r, g, b, a].
void from_json(const nlohmann::json& json, Price& price);
void from_json(const nlohmann::json& json, AvatarConfigSOData& entry);
void from_json(const nlohmann::json& json, FrameConfigSOData& entry);
void from_json(const nlohmann::json& json, AvatarConfigSO& avatars);
void from_json(const nlohmann::json& json, FrameConfigSO& frames);
void from_json(const nlohmann::json& json, HeroTakeDamageVfxConfigSO& config);
void from_json(const nlohmann::json& json, HeroHealthFeedbackConfigSO& config);
// The icons of a hero; the template and tables are not content.
void from_json(const nlohmann::json& json, HeroAssetConfig& assets);

}  // namespace game
