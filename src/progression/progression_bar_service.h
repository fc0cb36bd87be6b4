#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/progression_unlock/unlock_flags.h"
#include "core/fortune_type.h"
#include "core/layer_type.h"
#include "core/progression_bar_snapshot.h"

namespace game {

class ProgressionBarConfigSO;
struct PlayerData;
struct ProgressionMilestoneConfig;

// A locked milestone and the campaign kills that reach it.
struct ProgressionMilestoneState {
    const ProgressionMilestoneConfig* Config = nullptr;
    int TargetEnemyKills = 0;
};

// Feature unlocks by campaign progress, counted in enemies killed: every enemy of the stages before the
// current one, plus the current run's kills. Milestones reached unlock their targets (screens, pet slots,
// rewarded actions, game speeds, fortune wheels); the shop, the hearts and the rewarded actions also open
// after enough completed runs. Without a save record nothing is unlocked. Main thread only; saves are
// started, not awaited; events go out through GameEventManager.
class ProgressionBarService {
public:
    ProgressionBarService() = delete;

    static constexpr int ShopUnlockMilestoneId = 1;

    // The run's kills as last recorded.
    static int CurrentScore();
    // The save's best run of the current stage; 0 without a save record.
    static int HighScore();
    static bool HasHighScore() { return HighScore() > 0; }
    // The stage's best as it stood when the run began.
    static int RuntimeHighScore();
    static bool HasHighScoreBeforeRun() { return RuntimeHighScore() > 0; }
    // (current score, runtime high score, whether there was one), for the HUD's bar.
    static ProgressionBarSnapshot Snapshot();
    // The enemies of every stage before the current one.
    static int CampaignKillBase();
    // The base plus the run's kills.
    static int CampaignKillProgress();
    // The bar's length: the largest of 1, the base plus the current stage's enemies, the base plus the
    // runtime high score, the progress and every listed milestone's target.
    static int GetDisplayMaximum(int currentStageEnemyCount,
                                 const std::vector<ProgressionMilestoneState>& milestones);

    // A run starts: its score is 0, the stage's best is taken as the runtime high score, the caches are
    // rebuilt and milestones already reached (or runs already completed) unlock.
    static void BeginRun();
    // The run's confirmed kill count after a kill (negative counts as 0). A count not above the run's score
    // changes nothing. A beaten stage best is stored and saved at CommitRun; milestones reached unlock and
    // save at once.
    static void RecordEnemyKill(int confirmedRunKillCount);
    // The run ends: saves when the stage's best changed.
    static void CommitRun();
    // A new stage: its best, the run's score and the runtime high score start from 0 (the stage change
    // saves).
    static void ResetHighScoreForNewStage();
    // Opens the shop (milestone 1) once enough runs are completed; true when it opened now.
    static bool TryUnlockShopByCompletedRuns();
    // Unlocks every milestone of that stage (development tool); the number unlocked.
    static int CompleteStageMilestones(int stageId);

    // Unlocks each milestone in list order with a known target within the progress (never below the base
    // plus the stage's saved best) and a valid target, then fills the hearts when the shop first opens;
    // true when anything changed.
    static bool TryUnlockReachedMilestones();
    // Records the id, lets the target record its unlock and raises OnProgressionMilestoneUnlocked.
    static void UnlockMilestone(const ProgressionMilestoneConfig& milestone, int targetEnemyKills,
                                PlayerData& playerData);
    // Once per save, when the shop is open by progress: the hearts are filled to the base recovery cap;
    // true when it happened now.
    static bool InitializeHeartEnergyFromProgression();
    // Turns the unlocks older saves stored by name into milestone ids and brings the unlocked screens in
    // line with the unlocked milestones; returns at once while nothing it depends on changed.
    static void MigrateLegacyMilestoneIds();
    // Removes screens no unlocked layer milestone targets and adds those they do; true when changed.
    static bool SyncUnlockedLayersFromMilestones();

    // The configuration holder's progression configuration, or none.
    static ProgressionBarConfigSO* GetConfig();
    static bool IsUnlockTargetValid(const ProgressionMilestoneConfig* milestone);
    // The save's unlocked milestone ids hold the milestone's id.
    static bool IsMilestoneUnlocked(const ProgressionMilestoneConfig* milestone);
    // None: false; the heart and shop screens follow the shop; any other screen is unlocked when the save
    // records it.
    static bool IsLayerUnlocked(LayerType layer);
    // Milestone 1 is unlocked, or enough runs were completed.
    static bool IsShopUnlocked();
    // The configured runs that open the shop (at least 0); 5 without a configuration.
    static int GetShopUnlockCompletedRuns();
    static bool IsPetSlotUnlocked(int slotIndex);
    // What opens the pet slot, localised; empty outside 0..2 or without its milestone.
    static std::string GetPetSlotLockDescription(int slotIndex);
    // The rewarded actions open with the shop; None never.
    static bool IsRogueLikeActionUnlocked(RogueLikeRewardedAction action);
    static bool IsGameSpeedUnlocked(GameSpeedOption speed);
    static bool IsFortuneUnlocked(FortuneType fortune);
    // False when the screen is open (the pet screen when pets are). Otherwise true with the localised
    // reason: the runs that open the shop; else the stage of the screen's milestone; else the localised
    // fallback term when given; else the generic notice ("This feature is locked!" untranslated).
    static bool TryGetLayerLockedMessage(LayerType layerType, std::string& message,
                                         std::string_view fallback = {});
    // The milestones shown on the bar, not unlocked, with a known target, in list order.
    static std::vector<ProgressionMilestoneState> GetLockedMilestones();
    // As above into `result`, which is cleared first; throws std::invalid_argument naming "result" when
    // it is missing.
    static void GetLockedMilestones(std::vector<ProgressionMilestoneState>* result);
    // The first locked milestone announced at a wave's kill count (shown on the boss label, valid target,
    // target equal to the count); false for a count of 0 or less.
    static bool HasLockedMilestoneAt(int targetEnemyKills);
    static bool HasLockedMilestoneAt(int targetEnemyKills, const ProgressionMilestoneConfig*& milestone);
};

}  // namespace game
