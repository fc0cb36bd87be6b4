/*
 * Converts a PlayerData to bytes and back through the generic record writer and reader.
 */
#include "data/records/player_data_codec.h"

namespace game {

std::vector<uint8_t> EncodePlayerData(const PlayerData& record, size_t* repairedTexts) {
    ByteWriter out;
    WriteRecord(out, &record);
    // The count is complete only after WriteRecord has returned.
    if (repairedTexts != nullptr) *repairedTexts = out.RepairedTexts();
    return out.Take();
}

DecodeResult<PlayerData> DecodePlayerData(std::span<const uint8_t> bytes) {
    return Decode<PlayerData>(bytes);
}

}  // namespace game
