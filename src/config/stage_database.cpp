/*
 * Finds stages by id and works out how enemy and boss scaling behave around the plateau stage.
 * Initialize derives the id map and the sorted list from Stages, and must run again after Stages
 * changes, since lookups do not refresh them.
 */
#include "config/stage_database.h"

#include <algorithm>
#include <cmath>

namespace game {

void StageDatabaseSO::Initialize() {
    stageConfigsDict_.clear();
    for (const auto& stage : Stages)
        if (stage) stageConfigsDict_.insert_or_assign(stage->StageID, stage);
    BuildSortedStages();
}

void StageDatabaseSO::BuildSortedStages() {
    std::vector<std::shared_ptr<StageConfigSO>> sorted;
    sorted.reserve(Stages.size());
    for (const auto& stage : Stages) {
        if (!stage) continue;
        // Inserting after equal ids keeps stages with the same id in their list order.
        const auto after =
            std::upper_bound(sorted.begin(), sorted.end(), stage->StageID,
                             [](int32_t id, const auto& other) { return id < other->StageID; });
        sorted.insert(after, stage);
    }
    sortedStages_ = std::move(sorted);
}

const std::vector<std::shared_ptr<StageConfigSO>>& StageDatabaseSO::GetStagesSortedById() {
    if (!sortedStages_) BuildSortedStages();
    return *sortedStages_;
}

std::shared_ptr<StageConfigSO> StageDatabaseSO::GetStageConfig(int32_t id) const {
    if (const auto found = stageConfigsDict_.find(id); found != stageConfigsDict_.end()) return found->second;
    if (Stages.empty()) return nullptr;
    // Goes by list position, not by id: with 10 stages, id 12 gives (12 - 1) % 10 = 1, the second
    // entry. The 64-bit type keeps the subtraction from overflowing.
    const int64_t remainder = (static_cast<int64_t>(id) - 1) % static_cast<int64_t>(Stages.size());
    if (remainder < 0) return nullptr;
    return Stages[static_cast<size_t>(remainder)];
}

int32_t StageDatabaseSO::ScalingStageId(int32_t stageId) const {
    // With the plateau at 50, stage 60 scales as 50 and stage 30 as itself.
    if (EnemyScalingPlateauStage <= 0 || EnemyScalingPlateauStage > stageId) return stageId;
    return EnemyScalingPlateauStage;
}

float StageDatabaseSO::PlateauBonus(int32_t stageId, float multiplier) const {
    const bool pastPlateau = EnemyScalingPlateauStage > 0 && stageId >= EnemyScalingPlateauStage;
    const int32_t stagesPast = pastPlateau ? stageId - EnemyScalingPlateauStage : 0;
    // With the plateau at 50 and a multiplier of 1.08, stage 52 gives 1.08^2 = 1.1664; up to the
    // plateau the power is 0 and the bonus 1.
    return std::pow(std::max(multiplier, 1.0f), static_cast<float>(stagesPast));
}

float StageDatabaseSO::BossHealthPlateauBonus(int32_t stageId) const {
    return PlateauBonus(stageId, BossHealthPostPlateauMultiplier);
}

float StageDatabaseSO::BossAttackPlateauBonus(int32_t stageId) const {
    return PlateauBonus(stageId, BossAttackPostPlateauMultiplier);
}

}  // namespace game
