#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

#include "data/records/player_data.h"

namespace game {

// The save record as the game server keeps it: one JSON object with the public members under their own
// names in member order, absent values as null, enumerations as numbers, dictionary keys as texts.
std::string PlayerDataToJson(const PlayerData& record);
// Reads that form back; members missing from the text, and null where a value cannot be absent, keep a
// new record's values. Throws RecordJsonError, naming the member's path, when the text is not JSON or not
// of that shape.
PlayerData PlayerDataFromJson(std::string_view json);

// For nlohmann's get<PlayerData>(); the same reading as PlayerDataFromJson.
void from_json(const nlohmann::json& json, PlayerData& record);

}  // namespace game
