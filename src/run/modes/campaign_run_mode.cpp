/*
 * Derives the campaign's stage, enemy strength and end reward from the player's progress, the
 * current stage and the active configuration. Enemy strength is a base from the stage multiplied
 * by growth powers, while bosses get a separate bonus from the stage database. Missing data falls
 * back to neutral values, so each query still returns a result.
 */
#include "run/modes/campaign_run_mode.h"

#include <algorithm>
#include <cmath>

#include "config/config_holder.h"
#include "config/stage_config.h"
#include "config/stage_database.h"
#include "data/data_manager.h"
#include "progression/end_game/end_game_reward_converter.h"
#include "run/gameplay_manager.h"

namespace game {
namespace {

std::shared_ptr<StageDatabaseSO> ActiveStageDatabase() {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder ? holder->ActiveStageDatabase() : nullptr;
}

// The stage the scaling counts from: the player's progress (at least 1), else the current stage's id.
int32_t ProgressStageId(const StageConfigSO* stage) {
    if (DataManager::PlayerData) return std::max(DataManager::PlayerData->LevelProgress, 1);
    return stage ? std::max(stage->StageID, 1) : 1;
}

float GrowthPower(float growth, int32_t exponent) {
    // Growth below 1 is raised to 1 and a negative exponent to 0, so later stages and waves never
    // weaken enemies. Growth 1.1 with exponent 2 gives 1.21.
    return std::pow(std::max(growth, 1.0f), static_cast<float>(std::max(exponent, 0)));
}

}  // namespace

std::shared_ptr<StageConfigSO> CampaignRunMode::ResolveStage() {
    // Progress is passed on as stored here, without the minimum of 1 that ProgressStageId applies.
    const int32_t stageId = DataManager::PlayerData ? DataManager::PlayerData->LevelProgress : 1;
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder ? holder->GetStageConfig(stageId) : nullptr;
}

EnemyScaling CampaignRunMode::GetEnemyScaling(int32_t waveIndex) {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const std::shared_ptr<StageDatabaseSO> database = holder ? holder->ActiveStageDatabase() : nullptr;
    const std::shared_ptr<StageConfigSO> stage = GameplayManager::CurrentStageConfig;
    const int32_t stageId = ProgressStageId(stage.get());

    const UserSegmentData* segment = holder ? holder->ActiveUserSegment() : nullptr;
    float stageGrowth = database ? database->EnemyHealthStageMultiplier : 1;
    float waveGrowth = database ? database->EnemyHealthWaveMultiplier : 1;
    // An active segment replaces both health growth rates together, even when the database has its
    // own.
    if (segment) {
        stageGrowth = segment->EnemyHealthStageMultiplier;
        waveGrowth = segment->EnemyHealthWaveMultiplier;
    }
    float attackGrowth = stage ? stage->StageMultiplier : 1;
    // The segment's override is keyed by the stage played, not by the player's progress.
    if (float overridden = 0; segment && stage && segment->TryGetStageMultiplier(stage->StageID, overridden))
        attackGrowth = overridden;

    // The floor of 0.01 keeps a zero or negative configured multiplier from wiping out the whole
    // product.
    const float healthBase = stage ? std::max(stage->EnemyHealthMultiplier, 0.01f) : 1;
    const float attackBase = stage ? std::max(stage->EnemyDamageMultiplier, 0.01f) : 1;
    const int32_t scalingStage = database ? database->ScalingStageId(stageId) : stageId;
    // Scaling stage 1 gives exponent 0, so the first stage plays at its base values.
    const int32_t stageExponent = scalingStage - 1;

    // Base 2, wave growth 1.1 at index 2 and stage growth 1.5 at scaling stage 3 give health 2 ×
    // 1.21 × 2.25 = 5.445. Attack ignores the wave. The last two fields stay 0 here;
    // GetBossScalingBonus fills them from the boss base values.
    const EnemyScaling scaling{
        healthBase * GrowthPower(waveGrowth, waveIndex) * GrowthPower(stageGrowth, stageExponent),
        attackBase * GrowthPower(attackGrowth, stageExponent), 0, 0};
    LogScaling(stageId, waveIndex);
    return scaling;
}

EnemyScaling CampaignRunMode::GetBossScalingBonus() const {
    const std::shared_ptr<StageDatabaseSO> database = ActiveStageDatabase();
    if (!database) return EnemyScaling::None;
    const int32_t stageId = ProgressStageId(GameplayManager::CurrentStageConfig.get());
    return {database->BossHealthPlateauBonus(stageId), database->BossAttackPlateauBonus(stageId),
            std::max(database->BossBaseHealth, 0.0f), std::max(database->BossBaseAttack, 0.0f)};
}

std::shared_ptr<EndGameRewardConverter> CampaignRunMode::GetEndGameRewardConverter(bool isLoss) {
    // A loss yields null, so callers must check the result before using it.
    if (isLoss) return nullptr;
    return CurrencyEndGameConverter::Instance();
}

void CampaignRunMode::LogScaling(int32_t stageId, int32_t waveIndex) {
    // Packs both numbers into one key: stage 12, wave 3 gives 12003. Keys stay distinct while wave
    // indexes run from 0 to 999, and widening to 64 bits first avoids overflow.
    const int64_t key = int64_t{stageId} * 1000 + waveIndex;
    if (key == lastScalingLogKey) return;
    lastScalingLogKey = key;
}

}  // namespace game
