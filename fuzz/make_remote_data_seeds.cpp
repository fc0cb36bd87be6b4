// Writes valid data files, one per kind, as the starting corpus of the remote data fuzzer (selector byte,
// then the raw record, so the fuzzer compresses it).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "config/remote_data/remote_data_records.h"
#include "data/records/record_codec.h"

namespace {

using namespace game::RemoteData;

template <typename R>
void WriteSeed(const std::filesystem::path& folder, const std::string& name, uint8_t selector,
               const R& record) {
    // The set high bit tells the fuzzer to gzip the rest itself, and the low bits pick the kind
    // through selector % 4. Segments, for example, start with 2 | 0x80 = 0x82, which is 130, and
    // 130 % 4 is 2 again.
    std::vector<uint8_t> bytes{static_cast<uint8_t>(selector | 0x80)};
    const std::vector<uint8_t> encoded = game::Encode(record);
    bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    std::ofstream out(folder / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_remote_data_seeds <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    StageWaveDto wave;
    wave.WaveID = "W1";
    // Each inner record is filled before it is pushed, because push_back stores a copy and later
    // changes to the local would not reach the seed.
    wave.Enemies->push_back(StageWayEnemyDto{3, 10, 0.5f, 1, true, 1, 2, 3, 4});
    StageConfigDto stage;
    stage.StageID = 1;
    stage.StageName = "First";
    stage.Waves->push_back(wave);
    SegmentRuleDto rule;
    rule.SegmentName = "early";
    rule.StageMultipliers->push_back(SegmentStageMultiplierDto{1, 2});
    SegmentConfigDto segments;
    segments.Rules->push_back(rule);
    EnemyStatsDto enemy;
    enemy.ID = 3;
    enemy.Health = 40;
    enemy.Drops->push_back(EnemyDropDto{1, 2, 50});
    EnemyStatsFileDto enemies;
    enemies.Enemies->push_back(enemy);

    // The numbers must match the switch in the fuzzer: 0 stage, 1 stage database, 2 segments, 3
    // enemies. StageID 1 is also the stage number the fuzzer passes to DecodeStage.
    WriteSeed(folder, "stage", 0, stage);
    WriteSeed(folder, "stage_db", 1, StageDatabaseDto{});
    WriteSeed(folder, "segments", 2, segments);
    WriteSeed(folder, "enemies", 3, enemies);
    return 0;
}
