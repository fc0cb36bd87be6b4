/*
 * Builds the shared sample records by value, each from a smaller one: the stage repeats the wave,
 * and the wave holds the entry. The golden record cases spell out the entry's and the wave's
 * values as bytes, so both must change together.
 */
#include "remote_data_samples.h"

#include <vector>

namespace game::testing {

RemoteData::StageWayEnemyDto SampleEntry() {
    RemoteData::StageWayEnemyDto entry;
    entry.EnemyID = 3;
    entry.EnemyCount = 10;
    entry.DelaySpawn = 0.5f;
    entry.SpawnInterval = 1;
    return entry;
}

RemoteData::StageWaveDto SampleWave() {
    RemoteData::StageWaveDto wave;
    wave.WaveID = "W1";
    wave.WaveType = 3;
    wave.WaveDelay = 2;
    wave.EnemyCountRemain = 0;
    wave.Enemies = std::vector<Nested<RemoteData::StageWayEnemyDto>>{SampleEntry()};
    return wave;
}

RemoteData::StageConfigDto SampleStage(int32_t stageId, int waves) {
    RemoteData::StageConfigDto stage;
    stage.StageID = stageId;
    stage.StageName = "Stage " + std::to_string(stageId);
    // waves must not be negative, since the cast would turn -1 into a huge count.
    stage.Waves = std::vector<Nested<RemoteData::StageWaveDto>>(static_cast<size_t>(waves), SampleWave());
    return stage;
}

}  // namespace game::testing
