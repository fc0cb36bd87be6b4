/*
 * Follows a run from start to end and unlocks milestones as kills add up. BeginRun resets the
 * run's score, RecordEnemyKill raises it and CommitRun writes a high score still owed to the save;
 * CommitRun has to come before the next BeginRun, which clears that debt. Milestones also unlock
 * when a stage is completed, and the shop after enough completed runs. The unlock paths share the
 * player's milestone id list, which keeps a milestone from unlocking twice, and each tries the
 * one-time heart setup.
 */
#include <algorithm>

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "offers/energy/heart_system.h"
#include "progression/progression_bar_service.h"
#include "progression/progression_bar_state.h"

namespace game {
namespace {

// The best run of the current stage, never above the stage's enemies; 0 when the stage is not found.
int CurrentStageHighScore(const StageDatabaseSO& stages, int stageNumber) {
    const int high = ProgressionBarService::HighScore();
    if (high <= 0) return 0;
    // The cap keeps one stage's score from counting towards the next: a high score of 120 on a
    // stage of 90 enemies counts as 90.
    for (const auto& stage : stages.Stages)
        if (stage && stage->StageID == stageNumber) return std::min(high, StageEnemyCount(*stage));
    return 0;
}

void RaiseFeatureAccessChanged() {
    GameEventManager::OnProgressionFeatureAccessChanged.Invoke();
}

}  // namespace

void ProgressionBarService::BeginRun() {
    ProgressionBarState& state = ProgressionBarStateOf();
    state.ClearCaches();
    state.currentScore = 0;
    // The best score from before this run; RecordEnemyKill raises the saved high score but leaves
    // this value alone.
    state.runtimeHighScore = HighScore();
    state.saveOwed = false;
    MigrateLegacyMilestoneIds();
    const bool unlocked = TryUnlockReachedMilestones();
    PublishProgressionSnapshot();
    if (unlocked) {
        RaiseFeatureAccessChanged();
        SaveProgressionProgress();
    }
    // Raises its own event and saves by itself, so its result is not needed here.
    TryUnlockShopByCompletedRuns();
}

// Takes the run's total, not an increment. Calls with 5, 5, 3 and 8 act only on 5 and 8; a
// negative total counts as 0.
void ProgressionBarService::RecordEnemyKill(int confirmedRunKillCount) {
    ProgressionBarState& state = ProgressionBarStateOf();
    const int kills = std::max(confirmedRunKillCount, 0);
    if (kills <= state.currentScore) return;  // the score never goes down
    state.currentScore = kills;
    MigrateLegacyMilestoneIds();
    if (DataManager::PlayerData && DataManager::PlayerData->EnemyKillHighScore < kills) {
        DataManager::PlayerData->EnemyKillHighScore = kills;
        // A new high score alone is not written at once, which spares a save on every kill;
        // CommitRun does it later.
        state.saveOwed = true;
    }
    // Follows the score updates because reached milestones are measured against the high score.
    // The snapshot is published next, so listeners to the access event run after it.
    const bool unlocked = TryUnlockReachedMilestones();
    PublishProgressionSnapshot();
    if (unlocked) {
        RaiseFeatureAccessChanged();
        SaveProgressionProgress();
    }
}

void ProgressionBarService::CommitRun() {
    if (ProgressionBarStateOf().saveOwed) SaveProgressionProgress();
}

// Saves nothing itself and leaves the unlocked milestones alone.
void ProgressionBarService::ResetHighScoreForNewStage() {
    if (!DataManager::PlayerData) return;
    DataManager::PlayerData->EnemyKillHighScore = 0;
    ProgressionBarState& state = ProgressionBarStateOf();
    state.saveOwed = false;
    state.currentScore = 0;
    state.runtimeHighScore = 0;
    PublishProgressionSnapshot();
}

bool ProgressionBarService::TryUnlockReachedMilestones() {
    MigrateLegacyMilestoneIds();
    const std::shared_ptr<ProgressionBarConfigSO> config = ProgressionConfigPtr();
    const std::shared_ptr<StageDatabaseSO> stages = ProgressionStagesPtr();
    if (!config || !config->Milestones || !DataManager::PlayerData || !stages) return false;
    PlayerData& player = *DataManager::PlayerData;
    const std::vector<std::optional<int>> targets = EnsureMilestoneTargets(config, stages);
    EnsureProgressionLists(player);
    const int base = CampaignKillBase();
    // Takes the better of the campaign progress and the kills before this stage plus its capped
    // best run. With a base of 100 and a best run of 90, progress is at least 190: a target of 190
    // unlocks, 191 does not.
    const int progress = std::max(CampaignKillProgress(),
                                  base + CurrentStageHighScore(*stages, std::max(player.LevelProgress, 1)));
    bool unlocked = false;
    const auto& milestones = *config->Milestones;
    for (size_t i = 0; i < milestones.size(); ++i) {
        const ProgressionMilestoneConfig* milestone = milestones[i].get();
        if (milestone == nullptr || HoldsMilestoneId(player, milestone->MilestoneId)) continue;
        if (!targets[i] || *targets[i] > progress || !IsUnlockTargetValid(milestone)) continue;
        UnlockMilestone(*milestone, *targets[i], player);
        unlocked = true;
    }
    // A heart setup alone also gives true, since it changed the player without saving; the caller
    // does the save.
    const bool hearts = InitializeHeartEnergyFromProgression();
    return hearts || unlocked;
}

// The id is stored before the target's hook and the event run, so both find the milestone already
// held. There is no duplicate check here: callers must test HoldsMilestoneId first.
void ProgressionBarService::UnlockMilestone(const ProgressionMilestoneConfig& milestone, int targetEnemyKills,
                                            PlayerData& playerData) {
    EnsureProgressionLists(playerData);
    playerData.UnlockedProgressionMilestoneIds->push_back(milestone.MilestoneId);
    if (ProgressionUnlockTargetBase* target = milestone.UnlockTarget())
        target->OnMilestoneUnlocked(milestone, &playerData);
    GameEventManager::OnProgressionMilestoneUnlocked.Invoke(milestone, targetEnemyKills);
}

bool ProgressionBarService::InitializeHeartEnergyFromProgression() {
    if (!DataManager::PlayerData) return false;
    PlayerData& player = *DataManager::PlayerData;
    if (player.HasInitializedHeartFromProgression || !IsShopOpenByProgress(player)) return false;
    const engine::Ref<HeartSystem>& hearts = HeartSystem::Instance();
    // Without a heart system the saved maximum stands in for the recovery cap, but at least 1.
    const int balance = hearts ? hearts->BaseRecoveryCap() : std::max(player.MaxHeart, 1);
    // Set before the balance changes, so a nested call from its notification would stop at the
    // check above.
    player.HasInitializedHeartFromProgression = true;
    // The maximum can only rise here, while the balance is set exactly. With a cap of 5, a maximum
    // of 3 and 2 hearts, the maximum becomes 5 and 3 hearts are added; 8 hearts would lose 3.
    player.MaxHeart = std::max(balance, player.MaxHeart);
    // Through the one balance change: analytics, the heart-changed notification, and "DeductEnergy" when
    // a balance above the cap is set down to it.
    DataManager::ChangeHeart(balance - player.CurrentHeart, IsSave::No);
    return true;
}

bool ProgressionBarService::TryUnlockShopByCompletedRuns() {
    if (!DataManager::PlayerData) return false;
    // Comes first because the migration may itself add the shop id, in which case there is nothing
    // left to unlock.
    MigrateLegacyMilestoneIds();
    PlayerData& player = *DataManager::PlayerData;
    if (HoldsMilestoneId(player, ShopUnlockMilestoneId) ||
        player.CompletedRunCount < GetShopUnlockCompletedRuns())
        return false;
    EnsureProgressionLists(player);
    // Only the id is recorded: the target's hook and the milestone event of UnlockMilestone do not
    // run on this path. The heart setup comes after it because it waits for the shop to be open.
    player.UnlockedProgressionMilestoneIds->push_back(ShopUnlockMilestoneId);
    InitializeHeartEnergyFromProgression();
    RaiseFeatureAccessChanged();
    SaveProgressionProgress();
    return true;
}

// Unlocks the milestones of a completed stage without comparing kills; the kill target is only
// passed on to the event. Returns how many were newly unlocked, so a second call for the same
// stage gives 0.
int ProgressionBarService::CompleteStageMilestones(int stageId) {
    const std::shared_ptr<ProgressionBarConfigSO> config = ProgressionConfigPtr();
    const std::shared_ptr<StageDatabaseSO> stages = ProgressionStagesPtr();
    if (stageId <= 0 || !config || !config->Milestones || !DataManager::PlayerData || !stages) return 0;
    PlayerData& player = *DataManager::PlayerData;
    const std::vector<std::optional<int>> targets = EnsureMilestoneTargets(config, stages);
    EnsureProgressionLists(player);
    int unlocked = 0;
    const auto& milestones = *config->Milestones;
    for (size_t i = 0; i < milestones.size(); ++i) {
        const ProgressionMilestoneConfig* milestone = milestones[i].get();
        if (milestone == nullptr || milestone->TargetStageId != stageId) continue;
        if (HoldsMilestoneId(player, milestone->MilestoneId) || !targets[i] ||
            !IsUnlockTargetValid(milestone))
            continue;
        UnlockMilestone(*milestone, *targets[i], player);
        ++unlocked;
    }
    const bool hearts = InitializeHeartEnergyFromProgression();
    if (unlocked > 0) RaiseFeatureAccessChanged();
    // A heart setup without a new milestone still has to be saved, but raises no access event.
    if (unlocked > 0 || hearts) SaveProgressionProgress();
    return unlocked;
}

}  // namespace game
