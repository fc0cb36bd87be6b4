#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "data/records/player_data_codec.h"

namespace game::testing {

// The player record a job saved in its data folder; none when the file is missing or does not decode.
inline std::optional<PlayerData> SavedPlayerData(const std::filesystem::path& dataDir) {
    std::ifstream file(dataDir / "playerData_VQ.dat", std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    auto decoded = DecodePlayerData(bytes);
    if (!decoded.Ok()) return std::nullopt;
    return decoded.record;
}

}  // namespace game::testing
