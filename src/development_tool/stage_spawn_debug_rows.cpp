/*
 * Turns the stage spawn tracker's state into labelled text rows and keeps a shown tab in step with
 * them. StageSpawnDebugRows builds the whole list anew on each call and holds nothing itself. The
 * refresh behaviour turns tracker signals into one flag, and its Update compares a fresh list with
 * the followed texts by position, so Follow must receive the texts in the list's own order.
 */
#include "development_tool/stage_spawn_debug_rows.h"

#include <utility>

#include <fmt/format.h>

#include "engine/delegate.h"
#include "engine/ui/text.h"
#include "run/debug/stage_spawn_debug_tracker.h"

namespace game {
namespace {

std::string_view SpawnWaveTypeName(WaveType type) {
    switch (type) {
        case WaveType::Enemy:
            return "Enemy";
        case WaveType::Elite:
            return "Elite";
        case WaveType::MiniBoss:
            return "MiniBoss";
        case WaveType::Boss:
            return "Boss";
    }
    return "Unknown";
}

std::string OrNone(const std::string& text) {
    return text.empty() ? std::string("none") : text;
}

}  // namespace

std::vector<StageSpawnDebugRow> StageSpawnDebugRows() {
    std::vector<StageSpawnDebugRow> rows;
    // Session id 0 stands for no session and gives a single row. Once a session exists there are
    // at least three, so the changed count makes Update rebuild the tab.
    if (StageSpawnDebugTracker::SessionId() == 0) {
        rows.push_back({"Stage", "no stage has begun spawning yet"});
        return rows;
    }
    rows.push_back(
        {"Stage", fmt::format("{} {} (session {}, from {:.1f} s)", StageSpawnDebugTracker::StageID(),
                              StageSpawnDebugTracker::StageName(), StageSpawnDebugTracker::SessionId(),
                              StageSpawnDebugTracker::SessionStartedAt())});
    rows.push_back(
        {"Enemies",
         fmt::format("alive {}, killed {}, pending {}", StageSpawnDebugTracker::AliveCount(),
                     StageSpawnDebugTracker::TotalKill(), StageSpawnDebugTracker::PendingSpawnCount())});
    rows.push_back({"Error", OrNone(StageSpawnDebugTracker::LastGlobalError())});
    for (const StageSpawnWaveDebugState& wave : StageSpawnDebugTracker::Waves()) {
        // Indexes are shown counted from one: WaveIndex 0 with EntryIndex 1 gives "Wave 1" and
        // "Wave 1.2".
        const std::string waveLabel = fmt::format("Wave {}", wave.WaveIndex + 1);
        const std::string named = wave.WaveID.empty() ? std::string() : wave.WaveID + " ";
        rows.push_back(
            {waveLabel, fmt::format("{}{}: {} {:.1f} s, delay {:g} s, clear at {}", named,
                                    SpawnWaveTypeName(wave.WaveType), StageSpawnDebugStatusName(wave.Status),
                                    wave.StatusStartedAt, wave.Delay, wave.EnemyCountRemainCondition)});
        for (const StageSpawnEntryDebugState& entry : wave.Entries) {
            const std::string entryLabel = fmt::format("{}.{}", waveLabel, entry.EntryIndex + 1);
            // The failures only when there are any: the row stays on one line.
            const std::string failed =
                entry.FailedCount > 0 ? fmt::format(", {} failed", entry.FailedCount) : std::string();
            rows.push_back({entryLabel, fmt::format("enemy {}: {} {:.1f} s, {}/{} spawned{}, {} pending",
                                                    entry.EnemyID, StageSpawnDebugStatusName(entry.Status),
                                                    entry.StatusStartedAt, entry.SpawnedCount,
                                                    entry.TargetCount, failed, entry.PendingCount())});
            // This row exists only while the entry has an error, so a first error changes the row
            // count and leads to a rebuild rather than a rewrite.
            if (!entry.LastError.empty()) rows.push_back({entryLabel + " error", entry.LastError});
        }
    }
    return rows;
}

void StageSpawnDebugTabRefresh::Follow(std::vector<engine::Ref<engine::Text>> rows,
                                       std::function<void()> rebuild) {
    rows_ = std::move(rows);
    rebuild_ = std::move(rebuild);
}

void StageSpawnDebugTabRefresh::OnEnable() {
    // The closure only sets a flag, so many changes within a frame cost one pass over the tracker.
    changed_ =
        StageSpawnDebugTracker::Changed.Connect(engine::Delegate<>::Closure(this, [this] { dirty_ = true; }));
}

void StageSpawnDebugTabRefresh::OnDisable() {
    changed_.Disconnect();
}

void StageSpawnDebugTabRefresh::Update() {
    if (!dirty_) return;
    dirty_ = false;
    const std::vector<StageSpawnDebugRow> rows = StageSpawnDebugRows();
    if (rows.size() != rows_.size()) {
        // Building the tab can end this object, so return follows at once and no member is touched
        // after the callback.
        if (rebuild_) rebuild_();
        return;
    }
    // Label and value are both rewritten, which stays right when one row has replaced another at
    // an equal count. Texts that are gone are skipped.
    for (size_t index = 0; index < rows.size(); ++index) {
        // As CreateReadOnlyRow writes a row.
        if (engine::Text* text = rows_[index].Get())
            text->SetText(rows[index].label + " — " + rows[index].value);
    }
}

}  // namespace game
