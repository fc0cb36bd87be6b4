/*
 * Counts attempts, deaths and wins per stage in one in-memory list that is created on first use.
 * Each record call goes through GetOrCreate, which keeps the list sorted with one entry per stage
 * id. RecordWin copies the counters as they stand, so a run's attempt has to be recorded before
 * its win.
 */
#include "run/auto_play/auto_play_stage_death_stats.h"

#include <algorithm>
#include <utility>

#include "engine/platform/static_resets.h"
#include "run/auto_play/auto_play_clock_text.h"

namespace game {
namespace {

// Every boot starts with no stage entries.
const engine::StaticResetRegistration kStageDeathStatsReset{"AutoPlayStageDeathStats",
                                                            &AutoPlayStageDeathStats::ResetRuntime};

}  // namespace

StageDeathStatsData& AutoPlayStageDeathStats::Load() {
    if (!data_) data_ = std::make_unique<StageDeathStatsData>();
    return *data_;
}

std::vector<StageDeathStatsEntry>& AutoPlayStageDeathStats::Entries() {
    return Load().Stages;
}

StageDeathStatsEntry& AutoPlayStageDeathStats::GetOrCreate(int stageId) {
    std::vector<StageDeathStatsEntry>& stages = Entries();
    const auto found = std::ranges::find(stages, stageId, &StageDeathStatsEntry::StageID);
    if (found != stages.end()) return *found;
    StageDeathStatsEntry entry;
    entry.StageID = stageId;
    stages.push_back(std::move(entry));
    // Sorting moves entries about, so the new one is looked up again by id instead of being taken
    // from the back.
    std::ranges::stable_sort(stages, {}, &StageDeathStatsEntry::StageID);
    return *std::ranges::find(stages, stageId, &StageDeathStatsEntry::StageID);
}

void AutoPlayStageDeathStats::RecordAttempt(int stageId) {
    GetOrCreate(stageId).Attempts += 1;
}

void AutoPlayStageDeathStats::RecordDeath(int stageId) {
    GetOrCreate(stageId).Deaths += 1;
}

void AutoPlayStageDeathStats::RecordWin(int stageId) {
    StageDeathStatsEntry& entry = GetOrCreate(stageId);
    entry.Wins += 1;
    // Later wins raise only Wins. Setting DeathsBeforeFirstWin, even to 0, is what makes
    // HasFirstWin true.
    if (entry.HasFirstWin()) return;
    entry.DeathsBeforeFirstWin = entry.Deaths;
    // After 3 attempts and 2 deaths the first win notes 2 and 3. A win with no recorded attempt
    // still counts as 1.
    entry.AttemptsToFirstWin = std::max(1, entry.Attempts);
    entry.FirstWinAt = AutoPlayLocalTimeText();
}

void AutoPlayStageDeathStats::Save() {}

void AutoPlayStageDeathStats::ResetAll() {
    data_ = std::make_unique<StageDeathStatsData>();
}

void AutoPlayStageDeathStats::ResetRuntime() {
    data_.reset();
}

}  // namespace game
