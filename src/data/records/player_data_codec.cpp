#include "data/records/player_data_codec.h"

namespace game {

std::vector<uint8_t> EncodePlayerData(const PlayerData& record) {
    return Encode(record);
}

DecodeResult<PlayerData> DecodePlayerData(std::span<const uint8_t> bytes) {
    return Decode<PlayerData>(bytes);
}

}  // namespace game
