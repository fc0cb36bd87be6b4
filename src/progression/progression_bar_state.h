#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "config/progression_unlock/progression_bar_config.h"
#include "config/stage_database.h"
#include "data/records/player_data.h"

namespace game {

// The progression bar's run state and caches, shared by its source files. Each cache is keyed by the
// objects it was built from and rebuilt when one of them changes.
struct ProgressionBarState {
    int currentScore = 0;
    int runtimeHighScore = 0;
    // The stage's best changed; CommitRun saves.
    bool saveOwed = false;

    // Enemies of the stages before the current one, for (stage database, stage number).
    std::weak_ptr<StageDatabaseSO> baseStages;
    int baseStageNumber = 0;
    std::optional<int> base;

    // One target kill count per milestone (none when its wave matches nothing), for (configuration,
    // stage database, milestone count).
    std::weak_ptr<ProgressionBarConfigSO> targetConfig;
    std::weak_ptr<StageDatabaseSO> targetStages;
    bool targetsBuilt = false;
    std::vector<std::optional<int>> targets;

    // The (player data, configuration, stage database) the last full migration saw.
    const PlayerData* migratedPlayer = nullptr;
    std::weak_ptr<ProgressionBarConfigSO> migratedConfig;
    std::weak_ptr<StageDatabaseSO> migratedStages;
    bool migrated = false;

    void ClearCaches();
};

ProgressionBarState& ProgressionBarStateOf();

// The cache was built from this very object (a freed one's successor at the same address differs).
template <class T>
bool SameObject(const std::weak_ptr<T>& cached, const std::shared_ptr<T>& now) {
    return !cached.owner_before(now) && !now.owner_before(cached);
}

// What every operation reads, each none when missing.
std::shared_ptr<ProgressionBarConfigSO> ProgressionConfigPtr();
std::shared_ptr<StageDatabaseSO> ProgressionStagesPtr();

// The enemies of a stage: the sum over its waves.
int StageEnemyCount(const StageConfigSO& stage);
// The milestone targets for the configuration and stage database of now, built when stale; all unknown
// without a stage database.
const std::vector<std::optional<int>>& EnsureMilestoneTargets(
    const std::shared_ptr<ProgressionBarConfigSO>& config, const std::shared_ptr<StageDatabaseSO>& stages);
// The save's two unlock lists exist.
void EnsureProgressionLists(PlayerData& player);
bool HoldsMilestoneId(const PlayerData& player, int milestoneId);
// The shop is open by progress alone: milestone 1, or enough completed runs.
bool IsShopOpenByProgress(const PlayerData& player);
// Raises OnProgressionBarChanged with the snapshot.
void PublishProgressionSnapshot();
// Clears the save-owed flag and starts a save.
void SaveProgressionProgress();

}  // namespace game
