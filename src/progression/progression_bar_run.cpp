#include <algorithm>
#include <cstddef>
#include <optional>

#include "data/data_manager.h"
#include "engine/platform/static_resets.h"
#include "progression/progression_bar_service.h"

namespace game {

namespace {

// What a run can change of the progression bar.
struct ProgressionSnapshot {
    int32_t killHighScore = 0;
    size_t unlockedMilestones = 0;
    size_t unlockedLayers = 0;

    friend bool operator==(const ProgressionSnapshot&, const ProgressionSnapshot&) = default;
};

template <class T>
size_t CountOf(const List<T>& list) {
    return list ? list->size() : 0;
}

std::optional<ProgressionSnapshot> TakeSnapshot() {
    const auto& player = DataManager::PlayerData;
    if (!player) return std::nullopt;
    return ProgressionSnapshot{player->EnemyKillHighScore, CountOf(player->UnlockedProgressionMilestoneIds),
                               CountOf(player->UnlockedProgressionLayers)};
}

std::optional<ProgressionSnapshot> runStart;
int currentScore = 0;

const engine::StaticResetRegistration kProgressionBarRunReset{"ProgressionBarService run", [] {
                                                                  runStart.reset();
                                                                  currentScore = 0;
                                                              }};

}  // namespace

void ProgressionBarService::BeginRun() {
    currentScore = 0;
    runStart = TakeSnapshot();
}

void ProgressionBarService::RecordEnemyKill(int confirmedRunKillCount) {
    const int kills = std::max(confirmedRunKillCount, 0);
    if (kills <= currentScore) return;  // the score never goes down
    currentScore = kills;
    auto& player = DataManager::PlayerData;
    if (player && player->EnemyKillHighScore < kills) player->EnemyKillHighScore = kills;
}

int ProgressionBarService::CurrentScore() {
    return currentScore;
}

void ProgressionBarService::CommitRun() {
    const std::optional<ProgressionSnapshot> now = TakeSnapshot();
    const bool changed = runStart && now && *now != *runStart;
    runStart.reset();
    if (changed) DataManager::SavePlayerData().Forget();
}

}  // namespace game
