#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "data/records/player_data.h"
#include "data/records/record_codec.h"

namespace game {

// The save file's content: one PlayerData in the plain form (first byte 0x6A).
std::vector<uint8_t> EncodePlayerData(const PlayerData& record);
DecodeResult<PlayerData> DecodePlayerData(std::span<const uint8_t> bytes);

}  // namespace game
