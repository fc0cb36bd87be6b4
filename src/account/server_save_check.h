#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/player_data.h"

namespace game {

// A save the game server sent, read and checked before it may replace the local one: at most
// kMaxServerSaveBytes of JSON, read strictly, given the save layer's repairs, and then a record the save
// file can hold and read back with nothing out of range. Main thread; nothing here changes the local save
// or the live record.
struct ServerSaveCheck {
    static constexpr uint64_t kMaxServerSaveBytes = uint64_t{8} << 20;

    // The repaired record, or none with the reason (no save content in it) logged as an error.
    static std::optional<PlayerData> ReadAcceptable(std::string_view json);
    // Why the record must not become the local save; none when it may.
    static std::optional<std::string> FindFault(const PlayerData& record);
};

}  // namespace game
