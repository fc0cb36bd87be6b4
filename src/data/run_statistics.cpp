/*
 * Keeps run, death and per-stage counters in the preferences, next to session counters held in
 * memory, and tells listeners about each run start and death. A record call raises the session
 * count, then the stored total, then the auto-play pair if the run was automatic, then the stage's
 * own count. The callbacks come last, so a listener that reads any of these counts back sees the
 * new value. Resets and setters change numbers without telling the listeners.
 */
#include "data/run_statistics.h"

#include <algorithm>
#include <string>

#include "data/data_manager.h"
#include "data/run_count_callbacks.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"

namespace game {
namespace {

using engine::PlayerPrefs;

constexpr const char* kTotalRunsStarted = "Total_Runs_Started_Count";
constexpr const char* kAutoPlayRunsStarted = "AutoPlay_Runs_Started_Count";
constexpr const char* kTotalPlayerDeaths = "Total_Player_Deaths_Count";
constexpr const char* kAutoPlayPlayerDeaths = "AutoPlay_Player_Deaths_Count";

// A function-local static is built on first use, so the list is ready even if another file's
// static initialisation reaches it first.
RunCountCallbacks& RunStarted() {
    static RunCountCallbacks callbacks;
    return callbacks;
}

RunCountCallbacks& PlayerDeathRecorded() {
    static RunCountCallbacks callbacks;
    return callbacks;
}

// Prefix "Stage_Win_Count_" with stage 12 gives "Stage_Win_Count_12". Changing a prefix leaves the
// counts already stored under the old keys unread.
std::string StageKey(const char* prefix, int stageId) {
    return prefix + std::to_string(stageId);
}

// A negative value is stored as 0. Each call saves at once, so one auto-play run start saves three
// times: total, auto-play total and stage count.
void StoreTotal(const char* key, int value) {
    PlayerPrefs::SetInt(key, std::max(0, value));
    PlayerPrefs::Save();
}

// The caller passes the count it has just read, because a start count is cleaned up before it is
// raised. A current of 4 stores 5.
void CountStage(const char* prefix, int stageId, int current) {
    PlayerPrefs::SetInt(StageKey(prefix, stageId), current + 1);
    PlayerPrefs::Save();
}

// Each boot is a new session with no listeners of the last one.
void ResetRunStatistics() {
    RunStarted().Clear();
    PlayerDeathRecorded().Clear();
    RunStatistics::ResetSessionRunsCounter();
    // ResetSessionRunsCounter clears only the two overall session counts, so the auto-play ones
    // are cleared here.
    RunStatistics::SessionAutoPlayRunsStarted = 0;
    RunStatistics::SessionAutoPlayPlayerDeaths = 0;
}

const engine::StaticResetRegistration kRunStatisticsReset{"RunStatistics", &ResetRunStatistics};

}  // namespace

void RunStatistics::AddOnRunStartedEvent(const RunCountCallback& callback) {
    RunStarted().Add(callback);
}
void RunStatistics::RemoveOnRunStartedEvent(const RunCountCallback& callback) {
    RunStarted().Remove(callback);
}
void RunStatistics::AddOnPlayerDeathRecordedEvent(const RunCountCallback& callback) {
    PlayerDeathRecorded().Add(callback);
}
void RunStatistics::RemoveOnPlayerDeathRecordedEvent(const RunCountCallback& callback) {
    PlayerDeathRecorded().Remove(callback);
}

int RunStatistics::TotalRunsStarted() {
    return PlayerPrefs::GetInt(kTotalRunsStarted, 0);
}
void RunStatistics::SetTotalRunsStarted(int value) {
    StoreTotal(kTotalRunsStarted, value);
}
int RunStatistics::TotalAutoPlayRunsStarted() {
    return PlayerPrefs::GetInt(kAutoPlayRunsStarted, 0);
}
void RunStatistics::SetTotalAutoPlayRunsStarted(int value) {
    StoreTotal(kAutoPlayRunsStarted, value);
}
int RunStatistics::TotalPlayerDeaths() {
    return PlayerPrefs::GetInt(kTotalPlayerDeaths, 0);
}
void RunStatistics::SetTotalPlayerDeaths(int value) {
    StoreTotal(kTotalPlayerDeaths, value);
}
int RunStatistics::TotalAutoPlayPlayerDeaths() {
    return PlayerPrefs::GetInt(kAutoPlayPlayerDeaths, 0);
}
void RunStatistics::SetTotalAutoPlayPlayerDeaths(int value) {
    StoreTotal(kAutoPlayPlayerDeaths, value);
}

void RunStatistics::RecordRunStarted(int stageId, bool isAutoPlay) {
    SessionRunsStarted += 1;
    // Kept in a local so the listeners get the number just stored. With 41 stored and 2 runs this
    // session, they are told 42 and 3. An auto-play run counts in this total as well as in its
    // own.
    int total = TotalRunsStarted() + 1;
    SetTotalRunsStarted(total);
    if (isAutoPlay) {
        SessionAutoPlayRunsStarted += 1;
        SetTotalAutoPlayRunsStarted(TotalAutoPlayRunsStarted() + 1);
    }
    RecordStageStart(stageId);
    RunStarted().Invoke(total, SessionRunsStarted, stageId);
}

// A death also counts as a loss of the stage, so a caller that records the death must not call
// RecordStageLose for it too.
void RunStatistics::RecordPlayerDeath(int stageId, bool isAutoPlay) {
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

// The first start seen for the record's current stage takes over the record's attempt number. With
// nothing stored and StageAttempt at 4, it stores 4, and the next start stores 5. Any other stage
// without a count begins at 1.
void RunStatistics::RecordStageStart(int stageId) {
    const int stored = PlayerPrefs::GetInt(StageKey("Stage_Start_Count_", stageId), 0);
    const auto& record = DataManager::PlayerData;
    if (stored == 0 && record && stageId == record->LevelProgress) {
        // The record numbers the current stage's attempts as each starts, this one included.
        PlayerPrefs::SetInt(StageKey("Stage_Start_Count_", stageId), std::max(1, record->StageAttempt));
        PlayerPrefs::Save();
        return;
    }
    // A negative stored count is treated as 0, so this start stores 1.
    CountStage("Stage_Start_Count_", stageId, std::max(0, stored));
}
void RunStatistics::RecordStageWin(int stageId) {
    CountStage("Stage_Win_Count_", stageId, GetStageWinCount(stageId));
}
void RunStatistics::RecordStageLose(int stageId) {
    CountStage("Stage_Lose_Count_", stageId, GetStageLoseCount(stageId));
}

int RunStatistics::GetStageWinCount(int stageId) {
    return PlayerPrefs::GetInt(StageKey("Stage_Win_Count_", stageId), 0);
}
int RunStatistics::GetStageLoseCount(int stageId) {
    return PlayerPrefs::GetInt(StageKey("Stage_Lose_Count_", stageId), 0);
}

// Uses the same fallback as RecordStageStart but writes nothing. A stored 0 reads as no count: the
// record's current stage then gives its attempt number, at least 1, and other stages give 0.
int RunStatistics::GetStageStartCount(int stageId) {
    int stored = PlayerPrefs::GetInt(StageKey("Stage_Start_Count_", stageId), 0);
    if (stored != 0) return std::max(0, stored);
    const auto& record = DataManager::PlayerData;
    if (record && stageId == record->LevelProgress) return std::max(1, record->StageAttempt);
    return 0;
}

void RunStatistics::ResetSessionRunsCounter() {
    SessionRunsStarted = 0;
    SessionPlayerDeaths = 0;
}

// Each setter saves on its own. The per-stage counts are left as they are.
void RunStatistics::ResetTotalRunsCounter() {
    SetTotalRunsStarted(0);
    SetTotalAutoPlayRunsStarted(0);
    SetTotalPlayerDeaths(0);
    SetTotalAutoPlayPlayerDeaths(0);
    ResetSessionRunsCounter();
}

}  // namespace game
