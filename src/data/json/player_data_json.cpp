#include "data/json/player_data_json.h"

#include <nlohmann/json.hpp>

#include "data/json/record_json.h"

namespace game {

std::string PlayerDataToJson(const PlayerData& record) {
    return record_json::WriteObject<nlohmann::ordered_json>(record).dump();
}

PlayerData PlayerDataFromJson(std::string_view json) {
    // Ordered, so dictionaries keep the order they were written in.
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(json, nullptr, false);
    if (parsed.is_discarded()) throw RecordJsonError("the save text is not JSON");
    return record_json::ReadObject<PlayerData>(parsed);
}

void from_json(const nlohmann::json& json, PlayerData& record) {
    record = record_json::ReadObject<PlayerData>(json);
}

}  // namespace game
