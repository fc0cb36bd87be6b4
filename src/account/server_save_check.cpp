/*
 * Decides whether a save received as JSON may replace the local one. ReadAcceptable checks the
 * size, parses, lets the data manager repair the record and then asks FindFault for a reason to
 * refuse it. Each refusal is logged and returns nothing, so a returned record has passed every
 * step.
 */
#include "account/server_save_check.h"

#include <exception>
#include <span>
#include <vector>

#include "data/data_manager.h"
#include "data/json/player_data_json.h"
#include "data/local_database_manager.h"
#include "data/records/record_codec.h"
#include "engine/platform/log.h"

namespace game {

std::optional<PlayerData> ServerSaveCheck::ReadAcceptable(std::string_view json) {
    if (json.empty()) {
        engine::Log::Error("account: the server save is empty; the local save is kept");
        return std::nullopt;
    }
    // Checked before parsing, so an oversized text costs no parse. The limit is 8 shifted left by
    // 20, or 8,388,608 bytes; a text of exactly that size passes.
    if (json.size() > kMaxServerSaveBytes) {
        engine::Log::Error(
            "account: the server save is {} bytes, above the limit of {}; the local save is kept",
            json.size(), kMaxServerSaveBytes);
        return std::nullopt;
    }
    std::optional<PlayerData> record;
    std::optional<std::string> fault;
    try {
        record = PlayerDataFromJson(json);
        // Repairs come before the fault check, so the record is judged in the form that would be
        // stored.
        DataManager::ValidatePlayerData(*record);
        // Inside the try, so an exception while encoding or decoding also refuses the save.
        fault = FindFault(*record);
    } catch (const std::exception& error) {
        engine::Log::Error("account: the server save cannot be read ({}); the local save is kept",
                           error.what());
        return std::nullopt;
    }
    if (fault) {
        engine::Log::Error("account: the server save is refused: {}; the local save is kept", *fault);
        return std::nullopt;
    }
    return record;
}

std::optional<std::string> ServerSaveCheck::FindFault(const PlayerData& record) {
    if (record.LevelDisplay < 0 || record.LevelProgress < 0) return "a negative stage";
    if (record.CurrentHeart < 0) return "a negative energy";
    if (record.UpdatedAt < 0) return "a save time before 1970";
    if (record.GameResources && record.GameResources->Resources) {
        // The resource list and its entries may be absent; an absent one is no fault and is
        // skipped.
        for (const Nested<ResourceData>& resource : *record.GameResources->Resources) {
            if (resource && resource->Value < 0) return "a negative balance";
        }
    }
    // A trial run of storing the record: it is encoded, measured against the save file's limit and
    // decoded again, so a record that cannot make the round trip is refused while the local save
    // still exists.
    const std::vector<uint8_t> encoded = Encode(record);
    if (encoded.size() > LocalDatabaseManager::kMaxSaveFileBytes) return "larger than the save file may be";
    const DecodeResult<PlayerData> decoded = Decode<PlayerData>(std::span<const uint8_t>(encoded));
    // A decode that reports success but holds no record is refused too.
    if (!decoded.Ok() || !decoded.record) return "the save file could not read it back";
    return std::nullopt;
}

}  // namespace game
