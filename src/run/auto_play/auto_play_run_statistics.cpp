// The run statistics: the per-frame counting of starts, deaths and wins, the counter queries and resets,
// and the snapshots of what each progression milestone took to unlock.
#include <algorithm>

#include "config/config_holder.h"
#include "config/progression_unlock/progression_bar_config.h"
#include "config/progression_unlock/progression_milestone_config.h"
#include "config/stage_config.h"
#include "core/utils/gp_utitlities.h"
#include "data/data_manager.h"
#include "engine/platform/player_prefs.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/states/player_flow_states.h"
#include "run/auto_play/auto_play_clock_text.h"
#include "run/auto_play/auto_play_service.h"
#include "run/auto_play/auto_play_stage_death_stats.h"
#include "run/gameplay_manager.h"
#include "ui/layers/layer_type_name.h"

namespace game {
namespace {

using engine::PlayerPrefs;

// Each prefix followed by the milestone id is a saved key, such as AutoPlay_DeathsToUnlockTotal_3.
// Renaming one cuts off the values already saved under it, and a new one must also be added to the
// reading, deleting and recording code below.
constexpr const char* kDeathsTotalPrefix = "AutoPlay_DeathsToUnlockTotal_";
constexpr const char* kDeathsSessionPrefix = "AutoPlay_DeathsToUnlockSession_";
constexpr const char* kRunsTotalPrefix = "AutoPlay_ActualTotalRuns_";
constexpr const char* kRunsSessionPrefix = "AutoPlay_ActualSessionRuns_";
constexpr const char* kStagePrefix = "AutoPlay_ActualStage_";
constexpr const char* kTimePrefix = "AutoPlay_ActualTime_";

std::string MilestoneKey(const char* prefix, int milestoneId) {
    return prefix + std::to_string(milestoneId);
}

// The manager's own hero comes first; the global lookup serves while the manager has none.
PlayerControl* RunHero(const GameplayManager& manager) {
    if (PlayerControl* hero = manager.CurrentPlayer()) return hero;
    return GP_Utitlities::GetPlayerControl();
}

const CombatStats* HeroStats(const GameplayManager& manager) {
    PlayerControl* hero = RunHero(manager);
    return hero != nullptr ? hero->GetCombatStats() : nullptr;
}

// Accepts three signs of death: the death sequence is running, the run has ended with no health
// left, or the hero is in its die state with no health left. The last two ask for the health as
// well, so an EndGame reached with health remaining is left to the win check. Without hero stats
// only the first sign can hold.
bool HasHeroDied(const GameplayManager& manager) {
    if (manager.IsPlayerDeathSequenceRunning()) return true;
    const CombatStats* stats = HeroStats(manager);
    if (manager.CurrentState() == GameplayState::EndGame && stats != nullptr && stats->Health() <= 0)
        return true;
    const PlayerControl* hero = RunHero(manager);
    return hero != nullptr && hero->DieState() != nullptr && hero->CurrentState() == hero->DieState() &&
           stats != nullptr && stats->Health() <= 0;
}

MilestoneUnlockCacheEntry ReadMilestoneEntry(int milestoneId) {
    MilestoneUnlockCacheEntry entry;
    entry.TotalDeaths = PlayerPrefs::GetInt(MilestoneKey(kDeathsTotalPrefix, milestoneId), -1);
    entry.SessionDeaths = PlayerPrefs::GetInt(MilestoneKey(kDeathsSessionPrefix, milestoneId), -1);
    entry.TotalRuns = PlayerPrefs::GetInt(MilestoneKey(kRunsTotalPrefix, milestoneId), 0);
    entry.SessionRuns = PlayerPrefs::GetInt(MilestoneKey(kRunsSessionPrefix, milestoneId), 0);
    entry.UnlockStage = PlayerPrefs::GetString(MilestoneKey(kStagePrefix, milestoneId), "");
    entry.UnlockTime = PlayerPrefs::GetString(MilestoneKey(kTimePrefix, milestoneId), "");
    // Recording clamps the deaths to 0 or more, so the default of -1 means nothing was saved, and
    // an unlock without a single death still counts as a record.
    entry.HasRecord = entry.TotalDeaths >= 0;
    return entry;
}

// Touches only the saved keys. The caller has to clear milestoneCache_ and call Save afterwards.
void DeleteMilestoneKeys(int milestoneId) {
    for (const char* prefix : {kDeathsTotalPrefix, kDeathsSessionPrefix, kRunsTotalPrefix, kRunsSessionPrefix,
                               kStagePrefix, kTimePrefix})
        PlayerPrefs::DeleteKey(MilestoneKey(prefix, milestoneId));
}

// Covers the bot's picks and upgrades with their summary texts; the callers reset the run counters
// through DataManager.
void ResetBotCounters(const char* pickSummary, const char* mainMenuSummary) {
    AutoPlayService::SetTotalAutoPicksCount(0);
    AutoPlayService::SetTotalMasteryUpgradesCount(0);
    AutoPlayService::SetTotalMainMenuUpgradesCount(0);
    AutoPlayService::SetLastPickSummary(pickSummary);
    AutoPlayService::SetLastMainMenuSummary(mainMenuSummary);
}

}  // namespace

// ---- Counting runs ---------------------------------------------------------------------------------------

int AutoPlayService::CurrentStageId() {
    // Counts belong to the stage being played. The saved progress stands in when there is no
    // manager or stage, and 1 when there is no player data either.
    if (const engine::Ref<GameplayManager>& manager = GameplayManager::Instance()) {
        if (const std::shared_ptr<StageConfigSO> stage = manager->CurrentStage()) return stage->StageID;
    }
    if (DataManager::PlayerData) return DataManager::PlayerData->LevelProgress;
    return 1;
}

// Polls the game state and uses the flags in tracking to count a start, a death and a win once
// each, however many frames a state lasts. The order matters: a new play id reopens the start, the
// start clears the death and win flags, the death check follows, and the win comes last because a
// recorded death rules it out.
void AutoPlayService::TrackRunAndDeathLifecycle(AutoPlayRunTracking& tracking) {
    GameplayManager* manager = GameplayManager::Instance().Get();
    if (manager == nullptr) return;
    const GameplayState state = manager->CurrentState();
    if (state == GameplayState::MainMenu) {
        tracking.ClearRunFlags();
        return;
    }
    const std::string& playId = manager->ActivePlayId();
    // A changed id marks a new run even if the main menu was not seen in between. An empty id is
    // ignored and the last one kept, so a gap in the id does not count as another run.
    if (!playId.empty() && playId != tracking.lastPlayId) {
        tracking.lastPlayId = playId;
        tracking.runStartRecorded = false;
    }
    // Pause is accepted too, so a run first seen while paused still gets its start.
    if (state == GameplayState::Loop || state == GameplayState::Pause) {
        if (!tracking.runStartRecorded) {
            tracking.runStartRecorded = true;
            tracking.deathRecorded = false;
            tracking.winRecorded = false;
            const int stageId = CurrentStageId();
            // The bot flag is read at this moment and again at the death, so a run started by hand
            // can still have its death counted as the bot's if auto play was switched on in
            // between.
            DataManager::RecordRunStarted(stageId, IsAutoPlayEnabled());
            AutoPlayStageDeathStats::RecordAttempt(stageId);
        }
        // Comes after the start, which clears deathRecorded; the other way round, a death seen in
        // the same frame would lose its flag and be counted twice.
        CheckAndRecordPlayerDeathIfZeroHP(tracking);
        return;
    }
    // Has to run before the win test: when the run ends with no health left, this sets
    // deathRecorded and the next line returns.
    CheckAndRecordPlayerDeathIfZeroHP(tracking);
    if (state != GameplayState::EndGame || tracking.deathRecorded || tracking.winRecorded) return;
    const CombatStats* stats = HeroStats(*manager);
    // Missing stats leave winRecorded false, so the next poll tries again while the state is still
    // EndGame.
    if (stats == nullptr || stats->Health() <= 0) return;
    tracking.winRecorded = true;
    const int stageId = CurrentStageId();
    DataManager::RecordStageWin(stageId);
    AutoPlayStageDeathStats::RecordWin(stageId);
}

// Does nothing once deathRecorded is set, which lets the tracking call it on each poll while the
// hero stays dead.
void AutoPlayService::CheckAndRecordPlayerDeathIfZeroHP(AutoPlayRunTracking& tracking) {
    if (tracking.deathRecorded) return;
    GameplayManager* manager = GameplayManager::Instance().Get();
    if (manager == nullptr) return;
    const GameplayState state = manager->CurrentState();
    // A hero being revived may still show no health, so this state is not read as a death.
    if (state == GameplayState::MainMenu || state == GameplayState::Reviving) return;
    if (!HasHeroDied(*manager)) return;
    tracking.deathRecorded = true;
    const int stageId = CurrentStageId();
    DataManager::RecordPlayerDeath(stageId, IsAutoPlayEnabled());
    AutoPlayStageDeathStats::RecordDeath(stageId);
}

// ---- Counter queries and resets --------------------------------------------------------------------------

int AutoPlayService::SessionRunsCount() {
    return DataManager::SessionRunsStarted;
}
// Here and below, the session queries read plain DataManager variables and the total queries call
// its functions; this class keeps no copy of either.
int AutoPlayService::TotalRunsCount() {
    return DataManager::TotalRunsStarted();
}
int AutoPlayService::SessionAutoPlayRunsCount() {
    return DataManager::SessionAutoPlayRunsStarted;
}
int AutoPlayService::TotalAutoPlayRunsCount() {
    return DataManager::TotalAutoPlayRunsStarted();
}
int AutoPlayService::SessionDeathsCount() {
    return DataManager::SessionPlayerDeaths;
}
int AutoPlayService::TotalDeathsCount() {
    return DataManager::TotalPlayerDeaths();
}
int AutoPlayService::SessionAutoPlayDeathsCount() {
    return DataManager::SessionAutoPlayPlayerDeaths;
}
int AutoPlayService::TotalAutoPlayDeathsCount() {
    return DataManager::TotalAutoPlayPlayerDeaths();
}

// Clears the same bot counters as ResetAllCounters; the two differ in the summary texts and in
// which DataManager counter they reset. Milestone snapshots have their own reset below.
void AutoPlayService::ResetSessionCounters() {
    ResetBotCounters("Đã reset bộ đếm phiên.", "Đã reset bộ đếm nâng cấp.");
    DataManager::ResetSessionRunsCounter();
}

void AutoPlayService::ResetAllCounters() {
    ResetBotCounters("Đã reset toàn bộ bộ đếm.", "Đã reset toàn bộ bộ đếm.");
    DataManager::ResetTotalRunsCounter();
}

// ---- Milestone snapshots ---------------------------------------------------------------------------------

const MilestoneUnlockCacheEntry& AutoPlayService::MilestoneEntry(int milestoneId) {
    // Reads the preferences once for an id and caches the outcome, even when there is no record.
    // Code that writes or deletes the keys must therefore update milestoneCache_ too, or the
    // queries keep giving the old entry. The returned reference must not be kept across
    // ResetMilestoneDeathsTracking, which clears the cache.
    auto found = milestoneCache_.find(milestoneId);
    if (found == milestoneCache_.end())
        found = milestoneCache_.emplace(milestoneId, ReadMilestoneEntry(milestoneId)).first;
    return found->second;
}

void AutoPlayService::RecordMilestoneActualUnlock(const ProgressionMilestoneConfig& milestone) {
    RecordMilestoneActualUnlock(milestone.MilestoneId, milestone.FeatureName,
                                LayerTypeName(milestone.TargetLayerType()));
}

// The first recording wins: later calls for the same milestone return at the HasRecord check until
// the tracking is reset. Neither name is stored.
void AutoPlayService::RecordMilestoneActualUnlock(int milestoneId, const std::string& /*featureName*/,
                                                  const std::string& /*layerName*/) {
    const int totalDeaths = DataManager::TotalPlayerDeaths();
    const int totalRuns = DataManager::TotalRunsStarted();
    const int sessionDeaths = DataManager::SessionPlayerDeaths;
    const int sessionRuns = DataManager::SessionRunsStarted;
    // Uses the saved progress, not the stage being played that CurrentStageId prefers.
    const int stage = DataManager::PlayerData ? DataManager::PlayerData->LevelProgress : 1;
    const std::string time = AutoPlayLocalTimeText();
    if (MilestoneEntry(milestoneId).HasRecord) return;

    // Deaths are raised to at least 0 and runs to at least 1, so an unlock before any counted run
    // is saved as 0 deaths in 1 run.
    MilestoneUnlockCacheEntry entry{.HasRecord = true,
                                    .TotalDeaths = std::max(0, totalDeaths),
                                    .SessionDeaths = std::max(0, sessionDeaths),
                                    .TotalRuns = std::max(1, totalRuns),
                                    .SessionRuns = std::max(1, sessionRuns),
                                    .UnlockStage = "Stage " + std::to_string(stage),
                                    .UnlockTime = time};
    PlayerPrefs::SetInt(MilestoneKey(kDeathsTotalPrefix, milestoneId), entry.TotalDeaths);
    PlayerPrefs::SetInt(MilestoneKey(kDeathsSessionPrefix, milestoneId), entry.SessionDeaths);
    PlayerPrefs::SetInt(MilestoneKey(kRunsTotalPrefix, milestoneId), entry.TotalRuns);
    PlayerPrefs::SetInt(MilestoneKey(kRunsSessionPrefix, milestoneId), entry.SessionRuns);
    PlayerPrefs::SetString(MilestoneKey(kStagePrefix, milestoneId), entry.UnlockStage);
    PlayerPrefs::SetString(MilestoneKey(kTimePrefix, milestoneId), entry.UnlockTime);
    PlayerPrefs::Save();
    // The HasRecord check above has already cached an entry without a record, so it must be
    // replaced here or the queries would go on reporting none. The move comes last because the
    // writes above still need the strings.
    milestoneCache_[milestoneId] = std::move(entry);
}

// Ask this before the getters below: without a record they give -1 for deaths, 0 for runs and
// empty texts.
bool AutoPlayService::HasRecordedDeathsToUnlock(int milestoneId) {
    return MilestoneEntry(milestoneId).HasRecord;
}
int AutoPlayService::GetTotalDeathsToUnlock(int milestoneId) {
    return MilestoneEntry(milestoneId).TotalDeaths;
}
int AutoPlayService::GetSessionDeathsToUnlock(int milestoneId) {
    return MilestoneEntry(milestoneId).SessionDeaths;
}
int AutoPlayService::GetActualTotalRunsToUnlock(int milestoneId) {
    return MilestoneEntry(milestoneId).TotalRuns;
}
int AutoPlayService::GetActualSessionRunsToUnlock(int milestoneId) {
    return MilestoneEntry(milestoneId).SessionRuns;
}
std::string AutoPlayService::GetActualUnlockStage(int milestoneId) {
    return MilestoneEntry(milestoneId).UnlockStage;
}
std::string AutoPlayService::GetActualUnlockTime(int milestoneId) {
    return MilestoneEntry(milestoneId).UnlockTime;
}

// Deletes the keys of the milestones the current config lists; saved keys of an id no longer in it
// stay. Without a config no key is deleted. The cache is dropped whole in either case, so the next
// query reads the preferences again.
void AutoPlayService::ResetMilestoneDeathsTracking() {
    if (const std::shared_ptr<const ProgressionBarConfigSO> config = GetProgressionConfigSafe();
        config != nullptr && config->Milestones) {
        for (const auto& milestone : *config->Milestones)
            if (milestone) DeleteMilestoneKeys(milestone->MilestoneId);
    }
    milestoneCache_.clear();
    PlayerPrefs::Save();
}

// Tries the live ConfigHolder, then the config it last gave, then the built-in one. Each live hit
// refreshes the fallback, so the milestones stay available after the holder is gone. The built-in
// source is called only when needed and, if it returns null, again on the next request; the result
// can be null.
std::shared_ptr<const ProgressionBarConfigSO> AutoPlayService::GetProgressionConfigSafe() {
    if (const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
        holder && holder->ProgressionBarConfigSO != nullptr) {
        progressionConfigFallback_ = holder->ProgressionBarConfigSO;
        return progressionConfigFallback_;
    }
    if (progressionConfigFallback_) return progressionConfigFallback_;
    if (!builtInProgressionConfig_ && builtInProgressionConfigSource_)
        builtInProgressionConfig_ = builtInProgressionConfigSource_();
    return builtInProgressionConfig_;
}

void AutoPlayService::SetBuiltInProgressionConfigSource(ProgressionConfigSource source) {
    builtInProgressionConfigSource_ = std::move(source);
    // Makes the next request that gets this far call the new source. A config remembered from the
    // holder is kept and still goes before it.
    builtInProgressionConfig_.reset();
}

}  // namespace game
