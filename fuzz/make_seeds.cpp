// Writes valid saves into a folder, as the starting corpus of the decoder fuzzer.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "data/records/member_bytes.h"
#include "data/records/player_data_codec.h"
#include "data/records/populated_player_data.h"

namespace {

void WriteSeed(const std::filesystem::path& folder, const std::string& name,
               const std::vector<uint8_t>& bytes) {
    std::ofstream out(folder / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_seeds <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const game::PlayerData populated = game::testing::PopulatedPlayerData();
    WriteSeed(folder, "populated.dat", game::EncodePlayerData(populated));
    WriteSeed(folder, "new_account.dat", game::EncodePlayerData(game::PlayerData{}));
    WriteSeed(folder, "forty_members.dat", game::testing::EncodePlainPrefix(populated, 40));
    WriteSeed(folder, "absent.dat", {0xFF});
    return 0;
}
