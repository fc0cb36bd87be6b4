#pragma once

#include "engine/delegate.h"

namespace game {

// Counts of runs started and player deaths: totals and per-stage counts kept in the preferences, and
// counts of this process. Main thread, except the callback lists (safe to add and remove from any thread).
class RunStatistics {
public:
    RunStatistics() = delete;

    // Told (total count, count of this process, stage id).
    using RunCountCallback = engine::Delegate<int, int, int>;
    static void AddOnRunStartedEvent(const RunCountCallback& callback);
    static void RemoveOnRunStartedEvent(const RunCountCallback& callback);
    static void AddOnPlayerDeathRecordedEvent(const RunCountCallback& callback);
    static void RemoveOnPlayerDeathRecordedEvent(const RunCountCallback& callback);

    // This process's counts, 0 at start.
    static inline int SessionRunsStarted = 0;
    static inline int SessionAutoPlayRunsStarted = 0;
    static inline int SessionPlayerDeaths = 0;
    static inline int SessionAutoPlayPlayerDeaths = 0;

    static void RecordRunStarted(int stageId, bool isAutoPlay);
    static void RecordPlayerDeath(int stageId, bool isAutoPlay);
    static void RecordStageStart(int stageId);
    static void RecordStageWin(int stageId);
    static void RecordStageLose(int stageId);
    // Without a stored count, the record's current stage counts its attempts.
    static int GetStageStartCount(int stageId);
    static int GetStageWinCount(int stageId);
    static int GetStageLoseCount(int stageId);
    static int TotalRunsStarted();
    static void SetTotalRunsStarted(int value);
    static int TotalAutoPlayRunsStarted();
    static void SetTotalAutoPlayRunsStarted(int value);
    static int TotalPlayerDeaths();
    static void SetTotalPlayerDeaths(int value);
    static int TotalAutoPlayPlayerDeaths();
    static void SetTotalAutoPlayPlayerDeaths(int value);
    static void ResetSessionRunsCounter();
    static void ResetTotalRunsCounter();
};

}  // namespace game
