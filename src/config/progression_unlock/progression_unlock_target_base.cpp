/*
 * Supplies what the kinds of unlock target share: the lock text and do-nothing defaults for the
 * save hooks. GetLockDescription looks up the milestone's stage, turns its wave id or number into
 * a 1-based position, and words the condition as a stage to reach or a percentage of waves. It
 * only reads configuration.
 */
#include "config/progression_unlock/progression_unlock_target_base.h"

#include <algorithm>

#include "config/config_holder.h"
#include "config/progression_unlock/progression_milestone_config.h"
#include "config/progression_unlock/wave_match.h"
#include "config/stage_config.h"
#include "config/stage_database.h"
#include "core/text/text_utility.h"
#include "engine/text/rounding.h"

namespace game {
namespace {

// The stage of exactly that id in the active stage database (the campaign's wrap-around does not apply).
const StageConfigSO* FindStage(int32_t stageId) {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    // The result of FindStage is borrowed from this database, which has to outlive its use; the
    // local pointer ends with the call.
    const std::shared_ptr<StageDatabaseSO> stages = holder ? holder->ActiveStageDatabase() : nullptr;
    if (!stages) return nullptr;
    for (const auto& stage : stages->Stages)
        if (stage && stage->StageID == stageId) return stage.get();
    return nullptr;
}

}  // namespace

std::string ProgressionUnlockTargetBase::GetLockDescription(
    const ProgressionMilestoneConfig* milestone) const {
    if (milestone == nullptr || milestone->TargetStageId < 1) return {};
    const StageConfigSO* stage = FindStage(milestone->TargetStageId);
    // An unknown stage counts as having no waves, which leads to the stage wording below.
    const int waveCount = stage ? static_cast<int>(stage->StageEnemyConfigs.size()) : 0;
    int wave = std::max(milestone->TargetWaveNumber, 1);
    if (!IsBlankText(milestone->TargetWaveId) && stage) {
        const auto& waves = stage->StageEnemyConfigs;
        const auto named = std::find_if(waves.begin(), waves.end(), [&](const auto& candidate) {
            return candidate && WaveIdMatches(candidate->WaveID, milestone->TargetWaveId);
        });
        // Missing entries never match but keep their place, so a match in the third entry is wave
        // 3. An id that matches nothing leaves the number from TargetWaveNumber.
        if (named != waves.end()) wave = static_cast<int>(named - waves.begin()) + 1;
    }
    const std::string slot = TextUtility::GetI2("pet_slot");
    // With stage 3 and 10 waves, wave 10 names stage 4, while wave 4 falls through to 40 percent
    // of stage 3.
    if (waveCount <= 0 || wave >= waveCount)
        return TextUtility::GetI2Format("feature_unlock_condition_stage", slot, milestone->TargetStageId + 1);
    const double share = std::min(static_cast<double>(wave) / waveCount, 1.0);
    // Halves go to the even number: wave 1 of 8 is 12.5 and shows 12, wave 3 of 8 is 37.5 and
    // shows 38.
    const int percent = engine::RoundHalfToEvenToInt32(share * 100);
    return TextUtility::GetI2Format("feature_unlock_condition_percent", slot, percent,
                                    milestone->TargetStageId);
}

void ProgressionUnlockTargetBase::OnMilestoneUnlocked(const ProgressionMilestoneConfig&, PlayerData*) {}

// False tells the caller that the save is unchanged; a kind that writes to it has to override
// this.
bool ProgressionUnlockTargetBase::RepairCompletedStageUnlock(PlayerData*) {
    return false;
}

bool ProgressionUnlockTargetBase::IsUnlockedByExistingPlayerData(const PlayerData*) const {
    return false;
}

bool ProgressionUnlockTargetBase::ApplyLegacyMigrationUnlock(PlayerData*) {
    return false;
}

void ProgressionUnlockTargetBase::InitializeFromLegacy(LayerType, int) {}

}  // namespace game
