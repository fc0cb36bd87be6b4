#pragma once

#include <cstdint>

#include "config/remote_data/remote_data_records.h"

namespace game::testing {

// A spawn entry: enemy 3, ten enemies, half a second before the first, one second apart.
RemoteData::StageWayEnemyDto SampleEntry();
// A boss wave "W1" holding SampleEntry.
RemoteData::StageWaveDto SampleWave();
// A stage that passes every check: `waves` copies of SampleWave.
RemoteData::StageConfigDto SampleStage(int32_t stageId, int waves = 1);

}  // namespace game::testing
