#pragma once

#include "config/color.h"
#include "config/presentation/avatar_frame_config_so.h"
#include "config/presentation/game_feel_config_so.h"
#include "config/presentation/hero_asset_config.h"
#include "config/presentation/hero_feedback_configs.h"
#include "engine/json/field_reader.h"
#include "engine/platform/math.h"

// Designers' colours are [r, g, b, a]; the presentation objects name their members in Describe.
template <>
struct engine::json::ValueReader<game::Color> {
    static void Read(const nlohmann::json& json, game::Color& color, FieldContext& context);
};

// Offsets are [x, y, z].
template <>
struct engine::json::ValueReader<engine::Vector3> {
    static void Read(const nlohmann::json& json, engine::Vector3& vector, FieldContext& context);
};
