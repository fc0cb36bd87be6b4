/*
 * Builds the sentence that tells a player what opens a locked screen. Describe answers for the
 * shop from its completed runs; for other screens it goes from the layer's milestone to the stage
 * and wave it names, then words the wave as a share of the stage. A missing link on that path ends
 * in an empty string.
 */
#include "progression/feature_unlock_condition.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "config/config_holder.h"
#include "config/progression_unlock/progression_bar_config.h"
#include "config/progression_unlock/progression_milestone_config.h"
#include "config/remote_data/text_trim.h"
#include "config/stage_config.h"
#include "core/text/text_utility.h"
#include "engine/text/rounding.h"
#include "progression/progression_bar_service.h"

namespace game {
namespace {

// The 1-based wave the milestone names in the stage; none when its wave id matches no wave.
std::optional<int> UnlockConditionWave(const ProgressionMilestoneConfig& milestone,
                                       const StageConfigSO& stage) {
    if (IsBlank(milestone.TargetWaveId)) return std::max(milestone.TargetWaveNumber, 1);
    const auto& waves = stage.StageEnemyConfigs;
    // Absent entries are skipped but still take up a number, so a match at index 4 is wave 5
    // whatever lies before it.
    for (size_t index = 0; index < waves.size(); ++index)
        if (waves[index] && EqualsIgnoringCase(waves[index]->WaveID, milestone.TargetWaveId))
            return static_cast<int>(index) + 1;
    return std::nullopt;
}

}  // namespace

const ProgressionMilestoneConfig* FeatureUnlockCondition::FindMilestone(LayerType targetLayerType) {
    const ProgressionBarConfigSO* config = ProgressionBarService::GetConfig();
    if (config == nullptr || !config->Milestones) return nullptr;
    const ProgressionMilestoneConfig* found = nullptr;
    for (const std::shared_ptr<ProgressionMilestoneConfig>& candidate : *config->Milestones) {
        if (!candidate || candidate->UnlockTargetType != ProgressionUnlockTargetType::Layer ||
            candidate->TargetLayerType() != targetLayerType)
            continue;
        // A described milestone ends the search at once; found merely remembers the first one
        // without a description as the fallback. The returned pointer is owned by the
        // configuration's milestone list.
        if (!IsBlank(candidate->Description)) return candidate.get();
        if (found == nullptr) found = candidate.get();
    }
    return found;
}

std::string FeatureUnlockCondition::Describe(LayerType targetLayerType) {
    if (targetLayerType == LayerType::ShopLayer)
        return TextUtility::GetI2Format("feature_unlock_condition_runs", TextUtility::GetI2("nav_shop"),
                                        ProgressionBarService::GetShopUnlockCompletedRuns());
    const ProgressionMilestoneConfig* milestone = FindMilestone(targetLayerType);
    if (milestone == nullptr) return {};
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const std::shared_ptr<StageConfigSO> stage =
        holder ? holder->GetStageConfig(milestone->TargetStageId) : nullptr;
    // An empty wave list must stop here, because its size is the divisor of the share below.
    if (!stage || stage->StageEnemyConfigs.empty()) return {};
    const std::optional<int> wave = UnlockConditionWave(*milestone, *stage);
    if (!wave) return {};
    const std::string label =
        TextUtility::GetI2(IsBlank(milestone->Description) ? milestone->FeatureName : milestone->Description);
    // Wave 3 of 8 gives 37.5, rounded to 38. Wave 299 of 300 rounds to 100 and so takes the stage
    // wording below, as does a wave number beyond the stage's last wave, which the clamp holds at
    // 1.
    const double share = std::clamp(
        static_cast<double>(*wave) / static_cast<double>(stage->StageEnemyConfigs.size()), 0.0, 1.0);
    const int percent = engine::RoundHalfToEvenToInt32(share * 100.0);
    // The term carries the percent sign, as the pet slots' notices use it.
    if (percent < 100)
        return TextUtility::GetI2Format("feature_unlock_condition_percent", label, percent,
                                        milestone->TargetStageId);
    return TextUtility::GetI2Format("feature_unlock_condition_stage", label, milestone->TargetStageId + 1);
}

}  // namespace game
