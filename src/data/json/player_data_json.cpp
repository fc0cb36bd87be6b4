#include "data/json/player_data_json.h"

#include <nlohmann/json.hpp>

#include "data/json/record_json.h"
#include "engine/platform/log.h"

namespace game {

std::string PlayerDataToJson(const PlayerData& record) {
    const nlohmann::ordered_json object = record_json::WriteObject<nlohmann::ordered_json>(record);
    try {
        return object.dump();
    } catch (const nlohmann::json::type_error& error) {
        // Stored texts keep the bytes they were saved with, which need not be UTF-8.
        engine::Log::Warning(
            "The save holds a text that is not UTF-8 ({}); writing it with U+FFFD in place "
            "of the bad bytes",
            error.what());
    }
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

PlayerData PlayerDataFromJson(std::string_view json) {
    // Ordered, so dictionaries keep the order they were written in.
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(json, nullptr, false);
    if (parsed.is_discarded()) throw RecordJsonError("", "the save text is not JSON");
    return record_json::ReadObject<PlayerData>(parsed);
}

void from_json(const nlohmann::json& json, PlayerData& record) {
    record = record_json::ReadObject<PlayerData>(json);
}

}  // namespace game
