#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/stage_config.h"
#include "engine/signal.h"

namespace game {

enum class StageSpawnDebugStatus : int32_t {
    Waiting = 0,
    Delaying = 1,
    Spawning = 2,
    WaitingForClear = 3,
    Completed = 4,
    Failed = 5,
};

// The member's name ("Waiting", ...).
std::string_view StageSpawnDebugStatusName(StageSpawnDebugStatus status);

// One spawn entry of a wave as the spawner last reported it. Times are the tracker's clock.
struct StageSpawnEntryDebugState {
    int EntryIndex = 0;
    int EnemyID = 0;
    int TargetCount = 0;
    int SpawnedCount = 0;
    int FailedCount = 0;
    float Delay = 0;
    float SpawnInterval = 0;
    float StatusStartedAt = 0;
    // Empty: no error.
    std::string LastError;
    StageSpawnDebugStatus Status = StageSpawnDebugStatus::Waiting;

    // Enemies neither spawned nor given up yet.
    int PendingCount() const;
};

// One wave of the stage; its entries in configuration order.
struct StageSpawnWaveDebugState {
    int WaveIndex = 0;
    std::string WaveID;
    game::WaveType WaveType = game::WaveType::Enemy;
    // The wave counts as cleared once no more enemies than this remain.
    int EnemyCountRemainCondition = 0;
    // As reported when the wave was triggered.
    float Delay = 0;
    float StatusStartedAt = 0;
    StageSpawnDebugStatus Status = StageSpawnDebugStatus::Waiting;
    std::vector<StageSpawnEntryDebugState> Entries;
};

// What the wave spawner of the run is doing, for the development tool's view: every wave and spawn entry of
// the current stage with its state, counts, the time its state began and its last error. The spawner
// reports each step; a viewer connects to Changed and reads the state. The wave runtime reports only while
// recording is on, which the development tool's installer switches on: in a build without the tool every
// report is one false check and the tracker stays as the boot's reset left it. Steps naming a wave or entry
// the session does not have change nothing (SpawnFailed excepted). Main thread only; Changed may be
// connected from any thread.
class StageSpawnDebugTracker {
public:
    StageSpawnDebugTracker() = delete;

    // Raised after each change.
    static inline engine::Signal<> Changed{"StageSpawnDebugTracker.Changed"};

    static bool IsRecording() { return recording_; }
    static void SetRecording(bool recording) { recording_ = recording; }

    // Run by the static-reset registry at boot: every value to 0 or empty, no waves, recording off and
    // nothing connected.
    static void ResetStatics();

    // Stages begun since the boot.
    static int SessionId();
    static int StageID();
    static const std::string& StageName();
    static float SessionStartedAt();
    static int EnemyRemain();
    static int TotalKill();
    static int AliveCount() { return EnemyRemain(); }
    // Empty: no error.
    static const std::string& LastGlobalError();
    static std::span<const StageSpawnWaveDebugState> Waves();
    // The pending enemies of every wave that has left Waiting.
    static int PendingSpawnCount();
    // The run's gameplay seconds, else the engine's time since start.
    static float Clock();

    // Starts over with one wave state per wave configuration of the stage (may be none).
    static void BeginSession(const StageConfigSO* stage);
    // Raises Changed only when a value differs.
    static void UpdateCounters(int enemyRemain, int totalKill);

    static void WaveTriggered(int waveIndex, float delay);
    static void WaveDelayCompleted(int waveIndex);
    // A wave already Failed stays so, and nothing is raised.
    static void WaveSpawnQueueCompleted(int waveIndex);
    static void WaveCompleted(int waveIndex);

    static void EntryStarted(int waveIndex, int entryIndex, bool isDelaying);
    static void EntryDelayCompleted(int waveIndex, int entryIndex);
    static void EnemySpawned(int waveIndex, int entryIndex);
    // Counts max(1, count) failures on the entry; without such an entry the message becomes the global error.
    static void SpawnFailed(int waveIndex, int entryIndex, const std::string& message, int count);
    // Failed when fewer enemies than the target were processed (telling how many when no error says why) or
    // any failed, else Completed; once every entry of its wave is done the wave is Failed or WaitingForClear.
    static void EntryCompleted(int waveIndex, int entryIndex);

    // None for a negative or out-of-range index.
    static const StageSpawnWaveDebugState* GetWave(int index);
    static const StageSpawnEntryDebugState* GetEntry(int waveIndex, int entryIndex);

private:
    static inline bool recording_ = false;
};

}  // namespace game
