#pragma once

#include <memory>

#include "config/enemy_config.h"
#include "config/remote_data/remote_data_records.h"
#include "config/remote_data/user_segment.h"
#include "config/stage_database.h"

namespace game {

// Builds configuration objects from downloaded records, and records from configuration objects. A built
// object is always new: a copy of the built-in one when there is one; the built-in object is never changed.
class RemoteDataMapper {
public:
    static std::shared_ptr<StageConfigSO> BuildStage(const RemoteData::StageConfigDto& dto,
                                                     const StageConfigSO* builtIn);
    static void ApplyStageDatabase(StageDatabaseSO& clone, const RemoteData::StageDatabaseDto& dto);
    static std::shared_ptr<UserSegmentConfigSO> BuildSegment(const RemoteData::SegmentConfigDto& dto,
                                                             const UserSegmentConfigSO* builtIn);
    static std::shared_ptr<EnemyConfigs> BuildEnemy(const RemoteData::EnemyStatsDto& dto,
                                                    const EnemyConfigs& builtIn);

    static RemoteData::StageConfigDto ToDto(const StageConfigSO& stage);
    static RemoteData::StageDatabaseDto ToDto(const StageDatabaseSO& database);
    static RemoteData::SegmentConfigDto ToDto(const UserSegmentConfigSO& segments);
    static RemoteData::EnemyStatsDto ToDto(const EnemyConfigs& enemy);
};

}  // namespace game
