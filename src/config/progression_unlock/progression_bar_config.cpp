#include "config/progression_unlock/progression_bar_config.h"

#include <algorithm>
#include <cctype>

#include "config/progression_unlock/layer_progression_unlock_config.h"
#include "config/stage_database.h"

namespace game {
namespace {

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}

}  // namespace

const ProgressionMilestoneConfig* ProgressionBarConfigSO::FindLayerMilestone(LayerType layerType) const {
    if (!Milestones) return nullptr;
    for (const std::shared_ptr<ProgressionMilestoneConfig>& milestone : *Milestones) {
        if (!milestone || milestone->UnlockTargetType != ProgressionUnlockTargetType::Layer) continue;
        const auto* target = dynamic_cast<const LayerProgressionUnlockConfig*>(milestone->UnlockTarget());
        if (target != nullptr && target->TargetLayerType == layerType) return milestone.get();
    }
    return nullptr;
}

const std::string& ProgressionBarConfigSO::GetFeatureTerm(const ProgressionMilestoneConfig& milestone) {
    return IsBlank(milestone.Description) ? milestone.FeatureName : milestone.Description;
}

int32_t ProgressionBarConfigSO::CountEnemies(const StageEnemyConfig* wave) {
    if (!wave) return 0;
    int32_t count = 0;
    for (const auto& entry : wave->WayEnemies) {
        if (entry && entry->EnemyCount > 0) count += entry->EnemyCount;
    }
    return count;
}

bool ProgressionBarConfigSO::IsTargetWave(const ProgressionMilestoneConfig& milestone,
                                          const StageEnemyConfig* wave, int waveIndex) {
    if (!IsBlank(milestone.TargetWaveId))
        return wave && EqualsIgnoringCase(wave->WaveID, milestone.TargetWaveId);
    return waveIndex == std::max(milestone.TargetWaveNumber, 1);
}

std::optional<int32_t> ProgressionBarConfigSO::TryGetTargetEnemyKills(
    const ProgressionMilestoneConfig* milestone, StageDatabaseSO* stageDatabase) {
    if (!milestone || !stageDatabase || milestone->TargetStageId <= 0) return std::nullopt;
    int32_t kills = 0;
    for (const auto& stage : stageDatabase->GetStagesSortedById()) {
        if (!stage) continue;
        if (stage->StageID > milestone->TargetStageId) break;
        const bool isTarget = stage->StageID == milestone->TargetStageId;
        int waveIndex = 0;
        for (const auto& wave : stage->StageEnemyConfigs) {
            ++waveIndex;
            const StageEnemyConfig* waveConfig = wave ? &*wave : nullptr;
            kills += CountEnemies(waveConfig);
            if (isTarget && IsTargetWave(*milestone, waveConfig, waveIndex)) return kills;
        }
    }
    return std::nullopt;
}

}  // namespace game
