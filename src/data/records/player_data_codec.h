#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "data/records/player_data.h"
#include "data/records/record_codec.h"

namespace game {

// The save file's content: one PlayerData in the plain form (first byte 0x6A). A text that is not UTF-8 is
// written with U+FFFD in place of its malformed sequences; `repairedTexts`, when given, is set to how many.
std::vector<uint8_t> EncodePlayerData(const PlayerData& record, size_t* repairedTexts = nullptr);
DecodeResult<PlayerData> DecodePlayerData(std::span<const uint8_t> bytes);

}  // namespace game
