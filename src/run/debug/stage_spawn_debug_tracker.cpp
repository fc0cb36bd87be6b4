/*
 * Keeps one process-wide record of a stage's waves and spawn entries. BeginSession rebuilds the
 * record from the stage configuration; later reports find their wave or entry by index, change it
 * and raise Changed. Entry reports also settle the wave: when the last entry ends, EntryCompleted
 * moves the wave on. Readers get references, spans and pointers straight into the record, so those
 * into waves and entries hold only until the next BeginSession or ResetStatics. Nothing here tests
 * the recording flag; that is left to the reporter.
 */
#include "run/debug/stage_spawn_debug_tracker.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/static_resets.h"
#include "run/gameplay_manager.h"

namespace game {
namespace {

const engine::StaticResetRegistration kStageSpawnDebugTrackerReset{"StageSpawnDebugTracker",
                                                                   &StageSpawnDebugTracker::ResetStatics};

// The session the tracker shows; one per process.
struct SpawnDebugSession {
    int sessionId = 0;
    int stageId = 0;
    std::string stageName;
    float sessionStartedAt = 0;
    int enemyRemain = 0;
    int totalKill = 0;
    std::string lastGlobalError;
    std::vector<StageSpawnWaveDebugState> waves;
};

SpawnDebugSession& Session() {
    // Built on first use, so it is there for any caller, whatever order the static initialisers
    // run in.
    static SpawnDebugSession session;
    return session;
}

// Null for an index the session does not have, which the reports below take as nothing to do.
StageSpawnWaveDebugState* FindSpawnWave(int index) {
    std::vector<StageSpawnWaveDebugState>& waves = Session().waves;
    if (index < 0 || static_cast<size_t>(index) >= waves.size()) return nullptr;
    return &waves[static_cast<size_t>(index)];
}

StageSpawnEntryDebugState* FindSpawnEntry(int waveIndex, int entryIndex) {
    StageSpawnWaveDebugState* wave = FindSpawnWave(waveIndex);
    if (wave == nullptr || entryIndex < 0 || static_cast<size_t>(entryIndex) >= wave->Entries.size())
        return nullptr;
    return &wave->Entries[static_cast<size_t>(entryIndex)];
}

// Status and start time change together, so Clock() minus StatusStartedAt is the time spent in the
// current state. Reporting the same status again restarts that time.
template <class State>
void SetSpawnStatus(State& state, StageSpawnDebugStatus status) {
    state.Status = status;
    state.StatusStartedAt = StageSpawnDebugTracker::Clock();
}

// Failed counts as done as well as Completed, so a failed entry does not keep its wave from moving
// on in EntryCompleted.
bool IsSpawnEntryDone(const StageSpawnEntryDebugState& entry) {
    return entry.Status == StageSpawnDebugStatus::Completed || entry.Status == StageSpawnDebugStatus::Failed;
}

// A missing configuration still gives an entry, already Failed and with a target of 0. Entry
// indices thus stay in step with the configuration, and the wave need not wait for a report on it.
StageSpawnEntryDebugState SpawnEntryStateOf(int index, const std::optional<WayEnemy>& config, float now) {
    StageSpawnEntryDebugState entry;
    entry.EntryIndex = index;
    entry.StatusStartedAt = now;
    if (!config) {
        entry.Status = StageSpawnDebugStatus::Failed;
        entry.LastError = "WayEnemy config is null.";
        return entry;
    }
    entry.EnemyID = config->EnemyID;
    // A negative count becomes 0, so such an entry has nothing pending and can end as Completed
    // with nothing spawned.
    entry.TargetCount = std::max(0, config->EnemyCount);
    entry.Delay = config->DelaySpawn;
    entry.SpawnInterval = config->SpawnInterval;
    return entry;
}

}  // namespace

std::string_view StageSpawnDebugStatusName(StageSpawnDebugStatus status) {
    switch (status) {
        case StageSpawnDebugStatus::Waiting:
            return "Waiting";
        case StageSpawnDebugStatus::Delaying:
            return "Delaying";
        case StageSpawnDebugStatus::Spawning:
            return "Spawning";
        case StageSpawnDebugStatus::WaitingForClear:
            return "WaitingForClear";
        case StageSpawnDebugStatus::Completed:
            return "Completed";
        case StageSpawnDebugStatus::Failed:
            return "Failed";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

int StageSpawnDebugTracker::SessionId() {
    return Session().sessionId;
}

int StageSpawnDebugTracker::StageID() {
    return Session().stageId;
}

const std::string& StageSpawnDebugTracker::StageName() {
    return Session().stageName;
}

float StageSpawnDebugTracker::SessionStartedAt() {
    return Session().sessionStartedAt;
}

int StageSpawnDebugTracker::EnemyRemain() {
    return Session().enemyRemain;
}

int StageSpawnDebugTracker::TotalKill() {
    return Session().totalKill;
}

const std::string& StageSpawnDebugTracker::LastGlobalError() {
    return Session().lastGlobalError;
}

std::span<const StageSpawnWaveDebugState> StageSpawnDebugTracker::Waves() {
    return Session().waves;
}

// Failures count as dealt with: a target of 10 with 6 spawned and 1 failed leaves 3. With 9
// spawned and 3 failed the result is 0, not -2, so one entry cannot lower the sum in
// PendingSpawnCount.
int StageSpawnEntryDebugState::PendingCount() const {
    return std::max(0, TargetCount - SpawnedCount - FailedCount);
}

// Unlike BeginSession, this also takes the session id back to 0 and raises nothing: the listeners
// are dropped without a last call.
void StageSpawnDebugTracker::ResetStatics() {
    Session() = {};
    recording_ = false;
    Changed.DisconnectAll();
}

int StageSpawnDebugTracker::PendingSpawnCount() {
    int pending = 0;
    for (const StageSpawnWaveDebugState& wave : Session().waves) {
        // Waves not yet triggered are left out: with two waves of 5, the first triggered and 2 of
        // its enemies spawned, the answer is 3, not 8.
        if (wave.Status == StageSpawnDebugStatus::Waiting) continue;
        for (const StageSpawnEntryDebugState& entry : wave.Entries) pending += entry.PendingCount();
    }
    return pending;
}

float StageSpawnDebugTracker::Clock() {
    return static_cast<float>(GameplayManager::GameplayTime());
}

void StageSpawnDebugTracker::BeginSession(const StageConfigSO* stage) {
    SpawnDebugSession& session = Session();
    const float now = Clock();
    // Taken before the record is wiped, so ids keep rising and a viewer can tell a new session
    // from the old one.
    const int sessionId = session.sessionId + 1;
    session = {};
    session.sessionId = sessionId;
    session.sessionStartedAt = now;
    // Still a new session, but without waves: later wave reports find nothing to change, and the
    // global error tells why.
    if (stage == nullptr) {
        session.stageName = "Missing StageConfig";
        session.lastGlobalError = "StageConfig is null.";
        Changed.Raise();
        return;
    }
    session.stageId = stage->StageID;
    session.stageName = stage->StageName;
    for (size_t index = 0; index < stage->StageEnemyConfigs.size(); ++index) {
        const std::optional<StageEnemyConfig>& config = stage->StageEnemyConfigs[index];
        // Added before the null check, so a wave's position matches its configuration index even
        // after an empty slot. The reference is good for this pass only, since the next
        // emplace_back may move the waves.
        StageSpawnWaveDebugState& wave = session.waves.emplace_back();
        wave.WaveIndex = static_cast<int>(index);
        wave.StatusStartedAt = now;
        if (!config) {
            // The slot's index stands in for the absent id, counted from 0: the third slot reads
            // "Wave 2".
            wave.WaveID = fmt::format("Wave {}", index);
            wave.Status = StageSpawnDebugStatus::Failed;
            session.lastGlobalError = "A StageEnemyConfig entry is null.";
            continue;
        }
        wave.WaveID = config->WaveID;
        wave.WaveType = config->WaveType;
        wave.EnemyCountRemainCondition = config->EnemyCountRemain;
        for (size_t entry = 0; entry < config->WayEnemies.size(); ++entry)
            wave.Entries.push_back(
                SpawnEntryStateOf(static_cast<int>(entry), config->WayEnemies[entry], now));
    }
    // Raised once, after the last wave is filled in, so a listener does not see a half-built
    // session.
    Changed.Raise();
}

void StageSpawnDebugTracker::UpdateCounters(int enemyRemain, int totalKill) {
    SpawnDebugSession& session = Session();
    if (enemyRemain == session.enemyRemain && totalKill == session.totalKill) return;
    session.enemyRemain = enemyRemain;
    session.totalKill = totalKill;
    Changed.Raise();
}

void StageSpawnDebugTracker::WaveTriggered(int waveIndex, float delay) {
    StageSpawnWaveDebugState* wave = FindSpawnWave(waveIndex);
    if (wave == nullptr) return;
    wave->Delay = delay;
    // A delay of 0 or less goes straight to Spawning, with no WaveDelayCompleted needed. The
    // entries keep their own states until they are reported.
    SetSpawnStatus(*wave, delay > 0 ? StageSpawnDebugStatus::Delaying : StageSpawnDebugStatus::Spawning);
    Changed.Raise();
}

void StageSpawnDebugTracker::WaveDelayCompleted(int waveIndex) {
    StageSpawnWaveDebugState* wave = FindSpawnWave(waveIndex);
    if (wave == nullptr) return;
    SetSpawnStatus(*wave, StageSpawnDebugStatus::Spawning);
    Changed.Raise();
}

void StageSpawnDebugTracker::WaveSpawnQueueCompleted(int waveIndex) {
    StageSpawnWaveDebugState* wave = FindSpawnWave(waveIndex);
    // A failure found by EntryCompleted must outlast the end of the queue, or the viewer would
    // lose it.
    if (wave == nullptr || wave->Status == StageSpawnDebugStatus::Failed) return;
    SetSpawnStatus(*wave, StageSpawnDebugStatus::WaitingForClear);
    Changed.Raise();
}

// Taken from any state, Failed included; the entries keep their own status and errors.
void StageSpawnDebugTracker::WaveCompleted(int waveIndex) {
    StageSpawnWaveDebugState* wave = FindSpawnWave(waveIndex);
    if (wave == nullptr) return;
    SetSpawnStatus(*wave, StageSpawnDebugStatus::Completed);
    Changed.Raise();
}

void StageSpawnDebugTracker::EntryStarted(int waveIndex, int entryIndex, bool isDelaying) {
    StageSpawnEntryDebugState* entry = FindSpawnEntry(waveIndex, entryIndex);
    if (entry == nullptr) return;
    SetSpawnStatus(*entry, isDelaying ? StageSpawnDebugStatus::Delaying : StageSpawnDebugStatus::Spawning);
    Changed.Raise();
}

void StageSpawnDebugTracker::EntryDelayCompleted(int waveIndex, int entryIndex) {
    StageSpawnEntryDebugState* entry = FindSpawnEntry(waveIndex, entryIndex);
    if (entry == nullptr) return;
    SetSpawnStatus(*entry, StageSpawnDebugStatus::Spawning);
    Changed.Raise();
}

void StageSpawnDebugTracker::EnemySpawned(int waveIndex, int entryIndex) {
    StageSpawnEntryDebugState* entry = FindSpawnEntry(waveIndex, entryIndex);
    if (entry == nullptr) return;
    // Only the count moves: reaching the target does not end the entry, EntryCompleted does.
    ++entry->SpawnedCount;
    Changed.Raise();
}

void StageSpawnDebugTracker::SpawnFailed(int waveIndex, int entryIndex, const std::string& message,
                                         int count) {
    if (StageSpawnEntryDebugState* entry = FindSpawnEntry(waveIndex, entryIndex)) {
        entry->LastError = message;
        // A count of 0 or less still adds one failure, so an entry reported here ends as Failed in
        // EntryCompleted.
        entry->FailedCount += std::max(1, count);
    } else {
        Session().lastGlobalError = message;
    }
    Changed.Raise();
}

void StageSpawnDebugTracker::EntryCompleted(int waveIndex, int entryIndex) {
    StageSpawnEntryDebugState* entry = FindSpawnEntry(waveIndex, entryIndex);
    if (entry == nullptr) return;
    const int processed = entry->SpawnedCount + entry->FailedCount;
    const bool endedShort = processed < entry->TargetCount;
    // An error already reported is kept, as it says more than the count. Otherwise, 3 spawned of 5
    // with none failed gives "processed 3/5 (2 still pending)."
    if (endedShort && entry->LastError.empty())
        entry->LastError =
            fmt::format("Spawn task ended early: processed {}/{} ", processed, entry->TargetCount) +
            fmt::format("({} still pending).", entry->PendingCount());
    SetSpawnStatus(*entry, endedShort || entry->FailedCount > 0 ? StageSpawnDebugStatus::Failed
                                                                : StageSpawnDebugStatus::Completed);
    // Not tested for null: the entry was found through this same wave index.
    StageSpawnWaveDebugState& wave = *FindSpawnWave(waveIndex);
    // Has to follow the status change above, so that this entry counts as done as well. The last
    // entry to end decides for the wave: one Completed and one Failed make it Failed.
    if (std::ranges::all_of(wave.Entries, IsSpawnEntryDone)) {
        const bool anyFailed = std::ranges::any_of(wave.Entries, [](const StageSpawnEntryDebugState& each) {
            return each.Status == StageSpawnDebugStatus::Failed;
        });
        SetSpawnStatus(wave,
                       anyFailed ? StageSpawnDebugStatus::Failed : StageSpawnDebugStatus::WaitingForClear);
    }
    Changed.Raise();
}

// The live state rather than a copy, so later reports show through the pointer.
const StageSpawnWaveDebugState* StageSpawnDebugTracker::GetWave(int index) {
    return FindSpawnWave(index);
}

const StageSpawnEntryDebugState* StageSpawnDebugTracker::GetEntry(int waveIndex, int entryIndex) {
    return FindSpawnEntry(waveIndex, entryIndex);
}

}  // namespace game
