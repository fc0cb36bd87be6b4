/*
 * Holds the progression bar's single state object and computes the kill numbers the bar is drawn
 * from. Campaign progress is the enemies of all earlier stages plus the current run's score, and
 * the earlier part is cached per stage database and stage number. Milestone targets are cached the
 * same way per configuration, stage database and milestone count. The small helpers at the top
 * give the service one shared way to fetch configuration, test the save and start a save.
 */
#include "progression/progression_bar_state.h"

#include <algorithm>

#include "config/config_holder.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/platform/static_resets.h"
#include "progression/progression_bar_service.h"

namespace game {
namespace {

ProgressionBarState progressionBarState;

// A reset replaces the whole object, run scores included, whereas ClearCaches leaves the scores
// and the owed save alone.
const engine::StaticResetRegistration kProgressionBarStateReset{
    "ProgressionBarService state", [] { progressionBarState = ProgressionBarState{}; }};

}  // namespace

// Dropping the flags is enough to force a rebuild; the remembered objects may stay because they
// are compared only while a flag is set.
void ProgressionBarState::ClearCaches() {
    base.reset();
    targetsBuilt = false;
    targets.clear();
    migrated = false;
}

ProgressionBarState& ProgressionBarStateOf() {
    return progressionBarState;
}

std::shared_ptr<ProgressionBarConfigSO> ProgressionConfigPtr() {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder ? holder->ProgressionBarConfigSO : nullptr;
}

std::shared_ptr<StageDatabaseSO> ProgressionStagesPtr() {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder ? holder->ActiveStageDatabase() : nullptr;
}

int StageEnemyCount(const StageConfigSO& stage) {
    // A missing wave is passed on as null, leaving CountEnemies to decide what it adds.
    int count = 0;
    for (const auto& wave : stage.StageEnemyConfigs)
        count += ProgressionBarConfigSO::CountEnemies(wave ? &*wave : nullptr);
    return count;
}

const std::vector<std::optional<int>>& EnsureMilestoneTargets(
    const std::shared_ptr<ProgressionBarConfigSO>& config, const std::shared_ptr<StageDatabaseSO>& stages) {
    ProgressionBarState& state = progressionBarState;
    const size_t count = config && config->Milestones ? config->Milestones->size() : 0;
    // The size check catches milestones added to or removed from the same configuration object. A
    // changed value inside an existing milestone or stage goes unnoticed until ClearCaches runs.
    if (state.targetsBuilt && SameObject(state.targetConfig, config) &&
        SameObject(state.targetStages, stages) && state.targets.size() == count)
        return state.targets;
    state.targetConfig = config;
    state.targetStages = stages;
    state.targetsBuilt = true;
    state.targets.assign(count, std::nullopt);
    // The all-unknown list is cached too: no database matches no database, so it is reused until
    // one appears.
    if (!stages) return state.targets;
    for (size_t i = 0; i < count; ++i)
        state.targets[i] =
            ProgressionBarConfigSO::TryGetTargetEnemyKills((*config->Milestones)[i].get(), stages.get());
    return state.targets;
}

void EnsureProgressionLists(PlayerData& player) {
    // Creates missing lists empty and leaves existing ones untouched, so repeated calls lose
    // nothing.
    if (!player.UnlockedProgressionMilestoneIds) player.UnlockedProgressionMilestoneIds.emplace();
    if (!player.UnlockedProgressionLayers) player.UnlockedProgressionLayers.emplace();
}

bool HoldsMilestoneId(const PlayerData& player, int milestoneId) {
    const auto& ids = player.UnlockedProgressionMilestoneIds;
    return ids && std::find(ids->begin(), ids->end(), milestoneId) != ids->end();
}

bool IsShopOpenByProgress(const PlayerData& player) {
    // Either condition suffices. With a limit of 5, a save with 4 runs needs milestone 1, and one
    // with 5 runs does not.
    return HoldsMilestoneId(player, ProgressionBarService::ShopUnlockMilestoneId) ||
           player.CompletedRunCount >= ProgressionBarService::GetShopUnlockCompletedRuns();
}

void PublishProgressionSnapshot() {
    GameEventManager::OnProgressionBarChanged.Invoke(ProgressionBarService::Snapshot());
}

void SaveProgressionProgress() {
    // Cleared as the save starts, not when it finishes, so a best beaten in the meantime can mark
    // a new save as owed.
    progressionBarState.saveOwed = false;
    DataManager::SavePlayerData().Forget();
}

// Score and campaign progress.

int ProgressionBarService::CurrentScore() {
    return progressionBarState.currentScore;
}

int ProgressionBarService::HighScore() {
    return DataManager::PlayerData ? std::max(DataManager::PlayerData->EnemyKillHighScore, 0) : 0;
}

int ProgressionBarService::RuntimeHighScore() {
    return std::max(progressionBarState.runtimeHighScore, 0);
}

ProgressionBarSnapshot ProgressionBarService::Snapshot() {
    const int current = std::max(CurrentScore(), 0);
    // The bar's marker is the best from before the run, so it does not move along with the score
    // once that best is beaten.
    const int high = RuntimeHighScore();
    return {.CurrentScore = current,
            .HighScore = high,
            .HasHighScore = high > 0,
            .ShouldDisplayHighScore = HasHighScoreBeforeRun() && high > 0};
}

int ProgressionBarService::CampaignKillBase() {
    const std::shared_ptr<StageDatabaseSO> stages = ProgressionStagesPtr();
    if (!stages) return 0;
    // A missing save or a LevelProgress below 1 counts as stage 1.
    const int stageNumber = DataManager::PlayerData ? std::max(DataManager::PlayerData->LevelProgress, 1) : 1;
    ProgressionBarState& state = progressionBarState;
    if (state.base && state.baseStageNumber == stageNumber && SameObject(state.baseStages, stages))
        return *state.base;
    int base = 0;
    // The comparison is strict, so the current stage adds nothing. With stages 1, 2 and 3 of 20,
    // 30 and 40 enemies, being on stage 3 gives a base of 50.
    for (const auto& stage : stages->GetStagesSortedById())
        if (stage && stage->StageID < stageNumber) base += StageEnemyCount(*stage);
    state.baseStages = stages;
    state.baseStageNumber = stageNumber;
    state.base = base;
    return base;
}

int ProgressionBarService::CampaignKillProgress() {
    return CampaignKillBase() + std::max(CurrentScore(), 0);
}

int ProgressionBarService::GetDisplayMaximum(int currentStageEnemyCount,
                                             const std::vector<ProgressionMilestoneState>& milestones) {
    const int base = CampaignKillBase();
    // With a base of 50, 40 enemies in the stage, a best of 25 and a score of 12, the candidates
    // are 1, 90, 75 and 62, giving 90; a listed milestone at 120 then stretches the bar to 120.
    // The 1 keeps the length above zero when all else is 0.
    int maximum = std::max(
        {1, base + std::max(currentStageEnemyCount, 0), base + RuntimeHighScore(), CampaignKillProgress()});
    for (const ProgressionMilestoneState& milestone : milestones)
        maximum = std::max(maximum, milestone.TargetEnemyKills);
    return maximum;
}

}  // namespace game
