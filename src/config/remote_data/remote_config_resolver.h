#pragma once

#include <cstdint>
#include <memory>

#include "config/enemy_config.h"
#include "config/remote_data/remote_data_records.h"
#include "config/remote_data/user_segment.h"
#include "config/stage_database.h"

namespace game {

// Decides per kind whether the built-in object or a downloaded copy is in force. Copies are cached until
// the store's revision of that kind (or the record behind an enemy) changes; main thread only.
class RemoteConfigResolver {
public:
    static std::shared_ptr<StageDatabaseSO> ResolveStageDatabase(
        const std::shared_ptr<StageDatabaseSO>& builtIn);
    static int StageCount(const StageDatabaseSO* builtIn);
    static std::shared_ptr<UserSegmentConfigSO> ResolveSegment(
        const std::shared_ptr<UserSegmentConfigSO>& builtIn);
    static std::shared_ptr<EnemyConfigs> ResolveEnemy(int32_t id,
                                                      const std::shared_ptr<EnemyConfigs>& builtIn);
    static std::shared_ptr<StageConfigSO> GetStageClone(const RemoteData::StageConfigDto& dto,
                                                        const std::shared_ptr<StageConfigSO>& builtIn);

    // Empties every cache; run once at every start, before the first scene loads.
    static void ResetOnPlay();
};

}  // namespace game
