#pragma once

#include <memory>

#include "config/economy/card_pack_so.h"
#include "config/economy/chest_config_so.h"
#include "config/economy/daily_rewards.h"
#include "config/economy/free_reward_configs.h"
#include "config/economy/heart_config_so.h"
#include "config/economy/iap_product_so.h"
#include "config/economy/reward_icon_database_so.h"
#include "engine/json/field_reader.h"

// Designers' data of the economy configuration objects: each object names its members in Describe; the
// cards of a pack are read as the class their "cardType" names.
template <>
struct engine::json::ValueReader<std::shared_ptr<game::CardBaseSO>> {
    static void Read(const nlohmann::json& json, std::shared_ptr<game::CardBaseSO>& card,
                     FieldContext& context);
};
