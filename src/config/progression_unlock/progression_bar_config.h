#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "config/progression_unlock/progression_milestone_config.h"
#include "config/stage_config.h"

namespace game {

class StageDatabaseSO;

// Configuration of the feature-unlock progression bar.
class ProgressionBarConfigSO {
public:
    static constexpr int32_t DefaultShopUnlockCompletedRuns = 5;

    // In authored order; an entry may be missing, and the list itself may be absent.
    std::optional<std::vector<std::shared_ptr<ProgressionMilestoneConfig>>> Milestones =
        std::vector<std::shared_ptr<ProgressionMilestoneConfig>>{};
    int32_t ShopUnlockCompletedRuns = DefaultShopUnlockCompletedRuns;

    // The first milestone whose target is that screen, or null.
    const ProgressionMilestoneConfig* FindLayerMilestone(LayerType layerType) const;
    // The term naming what the milestone unlocks: its Description unless blank, else its FeatureName.
    static const std::string& GetFeatureTerm(const ProgressionMilestoneConfig& milestone);

    // The enemies to defeat to reach the milestone: every enemy of the earlier stages and of the target
    // stage up to and including its target wave. Absent when the milestone, the database or the target
    // wave is missing, or the target stage is not positive.
    static std::optional<int32_t> TryGetTargetEnemyKills(const ProgressionMilestoneConfig* milestone,
                                                         StageDatabaseSO* stageDatabase);
    // The wave's enemies, negative counts and missing entries skipped; 0 for a missing wave.
    static int32_t CountEnemies(const StageEnemyConfig* wave);
    // A TargetWaveId that is not blank names the wave (ignoring case); else the 1-based index
    // max(TargetWaveNumber, 1) does.
    static bool IsTargetWave(const ProgressionMilestoneConfig& milestone, const StageEnemyConfig* wave,
                             int waveIndex);
};

}  // namespace game
