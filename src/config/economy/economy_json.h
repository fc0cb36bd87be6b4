#pragma once

#include <nlohmann/json_fwd.hpp>

#include "config/economy/card_pack_so.h"
#include "config/economy/chest_config_so.h"
#include "config/economy/daily_rewards.h"
#include "config/economy/free_reward_configs.h"
#include "config/economy/heart_config_so.h"
#include "config/economy/iap_product_so.h"
#include "config/economy/reward_icon_database_so.h"

namespace game {

// Designers' data of the economy configuration objects; each key is the field's name.
void from_json(const nlohmann::json& json, RewardItem& item);
void from_json(const nlohmann::json& json, IAPProduct& product);
void from_json(const nlohmann::json& json, IAPProductSO& catalogue);
void from_json(const nlohmann::json& json, CardPackSO& pack);
void from_json(const nlohmann::json& json, ChestDropRate& drop);
void from_json(const nlohmann::json& json, ChestTypeConfig& chest);
void from_json(const nlohmann::json& json, ChestConfigSO& chests);
void from_json(const nlohmann::json& json, FreeGoldConfigSO& config);
void from_json(const nlohmann::json& json, FreeGemConfigSO& config);
void from_json(const nlohmann::json& json, DailyReward& reward);
void from_json(const nlohmann::json& json, WeeklyReward& reward);
void from_json(const nlohmann::json& json, DailyGiftConfigSO& config);
void from_json(const nlohmann::json& json, EnergyMultiplierTier& tier);
void from_json(const nlohmann::json& json, HeartConfigSO& config);
void from_json(const nlohmann::json& json, ResourceIconEntry& entry);
void from_json(const nlohmann::json& json, KeyIconEntry& entry);
void from_json(const nlohmann::json& json, ChestIconEntry& entry);
void from_json(const nlohmann::json& json, RewardIconEntry& entry);
void from_json(const nlohmann::json& json, RewardIconDatabaseSO& icons);

}  // namespace game
