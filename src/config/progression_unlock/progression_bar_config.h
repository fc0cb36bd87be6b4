#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "config/progression_unlock/progression_milestone_config.h"
#include "config/progression_unlock/unlock_flags.h"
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

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Milestones", self.Milestones);
        v.Member("ShopUnlockCompletedRuns", self.ShopUnlockCompletedRuns);
    }

    // "<folder>/<name>.json" with every milestone's target made; none (logged) when missing or unfit.
    static std::shared_ptr<ProgressionBarConfigSO> Load(const std::filesystem::path& folder,
                                                        const std::string& name);
    // Makes each milestone's target of its kind (after loading or editing).
    void EnsureUnlockTargets();

    // Some milestone's layer target is that screen; false for None.
    bool HasLayerUnlockMilestone(LayerType layerType) const;
    // Some valid rewarded-action target includes the action; false for None.
    bool HasRogueLikeActionMilestone(RogueLikeRewardedAction action) const;
    bool HasPetSlotUnlockMilestone(int slotIndex) const;
    // Among the milestones opening that pet slot (0 to 2), the first with a description, else the first.
    const ProgressionMilestoneConfig* TryGetPetSlotUnlockMilestone(int slotIndex) const;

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
