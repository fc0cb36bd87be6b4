// Decodes arbitrary bytes as a save; a record that decodes must write and read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "data/records/player_data_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto decoded = game::DecodePlayerData(std::span(data, size));
    if (!decoded.Ok()) {
        if (decoded.record.has_value()) __builtin_trap();  // a failed decode must not hand out a record
        return 0;
    }
    if (!decoded.record) return 0;
    const auto first = game::EncodePlayerData(*decoded.record);
    const auto again = game::DecodePlayerData(first);
    if (!again.Ok() || !again.record || game::EncodePlayerData(*again.record) != first) __builtin_trap();
    return 0;
}
