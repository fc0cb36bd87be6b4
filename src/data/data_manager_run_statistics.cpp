/*
 * Counts runs, deaths and stage results, keeping lifetime and per-stage numbers in PlayerPrefs and
 * session numbers in memory. RecordRunStarted and RecordPlayerDeath are the entry points that
 * raise the session, lifetime and stage counts together and then call the registered callbacks.
 * Changes to the stored numbers are saved at once.
 */
#include <algorithm>
#include <string>

#include "data/data_manager.h"
#include "data/run_count_callbacks.h"
#include "engine/platform/player_prefs.h"

namespace game {
namespace {

using engine::PlayerPrefs;

// Lifetime counts are stored under these exact names. With a changed name the old count is no
// longer found and reads as 0.
constexpr const char* kTotalRunsStarted = "Total_Runs_Started_Count";
constexpr const char* kAutoPlayRunsStarted = "AutoPlay_Runs_Started_Count";
constexpr const char* kTotalPlayerDeaths = "Total_Player_Deaths_Count";
constexpr const char* kAutoPlayPlayerDeaths = "AutoPlay_Player_Deaths_Count";

// Created on first use, so a callback can be registered even during static initialisation. The
// list of death callbacks works the same way.
RunCountCallbacks& RunStarted() {
    static RunCountCallbacks callbacks;
    return callbacks;
}

RunCountCallbacks& PlayerDeathRecorded() {
    static RunCountCallbacks callbacks;
    return callbacks;
}

// Each stage has its own entry: the win prefix with stage 7 gives "Stage_Win_Count_7".
std::string StageKey(const char* prefix, int stageId) {
    return prefix + std::to_string(stageId);
}

// Negative totals are stored as 0.
void StoreTotal(const char* key, int value) {
    PlayerPrefs::SetInt(key, std::max(0, value));
    PlayerPrefs::Save();
}

// The caller passes the current count rather than having it read here, so the fallback in
// GetStageStartCount carries over into the stored value.
void CountStage(const char* prefix, int stageId, int current) {
    PlayerPrefs::SetInt(StageKey(prefix, stageId), current + 1);
    PlayerPrefs::Save();
}

}  // namespace

void DataManager::AddOnRunStartedEvent(const RunCountCallback& callback) {
    RunStarted().Add(callback);
}
void DataManager::RemoveOnRunStartedEvent(const RunCountCallback& callback) {
    RunStarted().Remove(callback);
}
void DataManager::AddOnPlayerDeathRecordedEvent(const RunCountCallback& callback) {
    PlayerDeathRecorded().Add(callback);
}
void DataManager::RemoveOnPlayerDeathRecordedEvent(const RunCountCallback& callback) {
    PlayerDeathRecorded().Remove(callback);
}

int DataManager::TotalRunsStarted() {
    return PlayerPrefs::GetInt(kTotalRunsStarted, 0);
}
void DataManager::SetTotalRunsStarted(int value) {
    StoreTotal(kTotalRunsStarted, value);
}
int DataManager::TotalAutoPlayRunsStarted() {
    return PlayerPrefs::GetInt(kAutoPlayRunsStarted, 0);
}
void DataManager::SetTotalAutoPlayRunsStarted(int value) {
    StoreTotal(kAutoPlayRunsStarted, value);
}
int DataManager::TotalPlayerDeaths() {
    return PlayerPrefs::GetInt(kTotalPlayerDeaths, 0);
}
void DataManager::SetTotalPlayerDeaths(int value) {
    StoreTotal(kTotalPlayerDeaths, value);
}
int DataManager::TotalAutoPlayPlayerDeaths() {
    return PlayerPrefs::GetInt(kAutoPlayPlayerDeaths, 0);
}
void DataManager::SetTotalAutoPlayPlayerDeaths(int value) {
    StoreTotal(kAutoPlayPlayerDeaths, value);
}

// An auto-play run counts in both the overall and the auto-play numbers. Callbacks come last and
// see finished counts: with 41 stored runs they receive 42, and TotalRunsStarted returns 42 as
// well.
void DataManager::RecordRunStarted(int stageId, bool isAutoPlay) {
    SessionRunsStarted += 1;
    int total = TotalRunsStarted() + 1;
    SetTotalRunsStarted(total);
    if (isAutoPlay) {
        SessionAutoPlayRunsStarted += 1;
        SetTotalAutoPlayRunsStarted(TotalAutoPlayRunsStarted() + 1);
    }
    RecordStageStart(stageId);
    RunStarted().Invoke(total, SessionRunsStarted, stageId);
}

// A death is also recorded as a loss of the stage, so calling RecordStageLose for the same death
// would count it twice.
void DataManager::RecordPlayerDeath(int stageId, bool isAutoPlay) {
    SessionPlayerDeaths += 1;
    int total = TotalPlayerDeaths() + 1;
    SetTotalPlayerDeaths(total);
    if (isAutoPlay) {
        SessionAutoPlayPlayerDeaths += 1;
        SetTotalAutoPlayPlayerDeaths(TotalAutoPlayPlayerDeaths() + 1);
    }
    RecordStageLose(stageId);
    PlayerDeathRecorded().Invoke(total, SessionPlayerDeaths, stageId);
}

void DataManager::RecordStageStart(int stageId) {
    CountStage("Stage_Start_Count_", stageId, GetStageStartCount(stageId));
}
void DataManager::RecordStageWin(int stageId) {
    CountStage("Stage_Win_Count_", stageId, GetStageWinCount(stageId));
}
void DataManager::RecordStageLose(int stageId) {
    CountStage("Stage_Lose_Count_", stageId, GetStageLoseCount(stageId));
}

int DataManager::GetStageWinCount(int stageId) {
    return PlayerPrefs::GetInt(StageKey("Stage_Win_Count_", stageId), 0);
}
int DataManager::GetStageLoseCount(int stageId) {
    return PlayerPrefs::GetInt(StageKey("Stage_Lose_Count_", stageId), 0);
}

// For the stage the player is on, a count of 0 falls back to StageAttempt, with at least 1. If
// stage 12 has no count and StageAttempt is 3, this returns 3, and the next RecordStageStart
// stores 4. Other stages without a count return 0, as does a negative stored value.
int DataManager::GetStageStartCount(int stageId) {
    int stored = PlayerPrefs::GetInt(StageKey("Stage_Start_Count_", stageId), 0);
    if (stored != 0) return std::max(0, stored);
    if (PlayerData && stageId == PlayerData->LevelProgress) return std::max(1, PlayerData->StageAttempt);
    return 0;
}

// Touches memory only; the stored totals remain.
void DataManager::ResetSessionRunsCounter() {
    SessionRunsStarted = 0;
    SessionAutoPlayRunsStarted = 0;
    SessionPlayerDeaths = 0;
    SessionAutoPlayPlayerDeaths = 0;
}

// Clears the lifetime and session counts but leaves the per-stage counts in place.
void DataManager::ResetTotalRunsCounter() {
    SetTotalRunsStarted(0);
    SetTotalAutoPlayRunsStarted(0);
    SetTotalPlayerDeaths(0);
    SetTotalAutoPlayPlayerDeaths(0);
    ResetSessionRunsCounter();
}

}  // namespace game
