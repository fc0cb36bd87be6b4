#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

// The attempts, deaths and wins of one stage in this process, and what the first win took.
struct StageDeathStatsEntry {
    int StageID = 0;
    int Attempts = 0;
    int Deaths = 0;
    int Wins = 0;
    // -1 until the first win.
    int DeathsBeforeFirstWin = -1;
    int AttemptsToFirstWin = -1;
    // Local time of the first win, "HH:mm:ss dd/MM"; empty until then.
    std::string FirstWinAt;

    bool HasFirstWin() const { return DeathsBeforeFirstWin >= 0; }
    // The deaths before the first win once there is one, else all deaths.
    int DifficultyDeaths() const { return HasFirstWin() ? DeathsBeforeFirstWin : Deaths; }
};

// The stage entries, sorted by stage id.
struct StageDeathStatsData {
    std::vector<StageDeathStatsEntry> Stages;
};

// Per-stage attempts, deaths and wins of the process, kept in memory only. Every boot starts empty.
// Main thread only.
class AutoPlayStageDeathStats {
public:
    AutoPlayStageDeathStats() = delete;

    // The data, made empty on first use.
    static StageDeathStatsData& Load();
    static std::vector<StageDeathStatsEntry>& Entries();
    // The stage's entry, added (and the list sorted) when missing. The reference lasts until the next
    // entry is added or the data is reset.
    static StageDeathStatsEntry& GetOrCreate(int stageId);
    static void RecordAttempt(int stageId);
    static void RecordDeath(int stageId);
    // The first win also notes the deaths and attempts it took and its local time.
    static void RecordWin(int stageId);
    // Nothing is stored: the entries live for the process.
    static void Save();
    // Empty data from now on.
    static void ResetAll();
    // Drops the data; the next use starts empty.
    static void ResetRuntime();

private:
    static inline std::unique_ptr<StageDeathStatsData> data_;
};

}  // namespace game
