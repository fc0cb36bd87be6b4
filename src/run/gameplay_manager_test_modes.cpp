// The development test modes: bot tests, the boss test, changing the stage, stopping the stage's spawning
// and jumping to a wave, all inside the running run. Main thread; the bot spawners resume in the task
// phase of later frames.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "config/config_holder.h"
#include "enemies/enemies_controller.h"
#include "enemies/enemy_pool_prewarm.h"
#include "engine/platform/log.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"

namespace game {
namespace {

// A paused run counts as running, so the test commands work during a pause; the spawners they
// start then wait for the Loop state.
bool IsRunning(GameplayState state) {
    return state == GameplayState::Loop || state == GameplayState::Pause;
}

// Jumping is also allowed while the level loads or stands ready, since the spawn tasks it starts
// hold back until the state is Loop.
bool CanJumpToWave(GameplayState state) {
    return state == GameplayState::LoadLevel || state == GameplayState::Ready || IsRunning(state);
}

// Stores the reason and yields false, so that a command can refuse in a single return statement;
// Accept is its counterpart for success.
bool Refuse(std::string& message, std::string text) {
    message = std::move(text);
    return false;
}

bool Accept(std::string& message, std::string text) {
    message = std::move(text);
    return true;
}

}  // namespace

// Lowers the manager's pending bot entries when a bot spawner ends, however it ends; nothing once the
// manager is gone.
class GameplayManager::PendingBotEntryRelease {
public:
    explicit PendingBotEntryRelease(GameplayManager* manager) : manager_(manager) {}
    PendingBotEntryRelease(const PendingBotEntryRelease&) = delete;
    PendingBotEntryRelease& operator=(const PendingBotEntryRelease&) = delete;
    ~PendingBotEntryRelease() {
        // Held at zero because the test commands reset the counter while cancelled spawners may
        // still be ending: after a reset to 0, a late spawner leaves 0 and not -1.
        if (manager_) manager_->pendingBotEntries_ = std::max(0, manager_->pendingBotEntries_ - 1);
    }

private:
    engine::Ref<GameplayManager> manager_;
};

// Returns the first problem found, or an empty string when every entry can be used. The callers
// run it before they change anything, so one bad entry refuses the whole list.
std::string GameplayManager::ValidateBotEntries(const std::vector<BotTestEntry>& entries) {
    if (entries.empty()) return "Add at least one bot entry.";
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    for (const BotTestEntry& entry : entries) {
        if (entry.EnemyCount <= 0) return "Every bot entry needs a quantity greater than zero.";
        // A missing ConfigHolder is reported with the same text as an unknown enemy.
        if (!holder || !holder->GetEnemyConfig(entry.EnemyID) || !holder->GetEnemyPrefab(entry.EnemyID))
            return fmt::format("Enemy ID {} has no prefab or config.", entry.EnemyID);
    }
    return {};
}

// Cancels the present spawners and puts a new source in place, so that spawners started afterwards
// get a token the old cancellation does not touch. Cancelling precedes clearing, so the old
// spawners are already told to stop when the arena is emptied.
void GameplayManager::RestartSpawning(bool clearActiveEnemies) {
    CancelSpawnTasks();
    spawnCancellation_ = std::make_unique<engine::CancellationTokenSource>();
    EnemiesController* enemies = Enemies();
    if (enemies != nullptr && clearActiveEnemies) enemies->ClearAllActiveEnemiesSilent();
}

// Replaces the stage's fight with the given bots. Both refusals come before RestartSpawning, so a
// refused request leaves the current run as it was.
bool GameplayManager::TryStartBotTest(const std::vector<BotTestEntry>& entries, std::string& message) {
    if (!IsRunning(state_)) return Refuse(message, "Bot test is only available while gameplay is running.");
    if (std::string refusal = ValidateBotEntries(entries); !refusal.empty())
        return Refuse(message, std::move(refusal));
    RestartSpawning(true);
    // With each stage wave closed, nothing is left for the wave progression to start once the bot
    // test ends.
    MarkStageWavesCompleted();
    IsBossTestMode = false;
    IsBotTestMode = true;
    stageSpawningStopped_ = true;
    // Set before the spawners start, because each one lowers it on ending and may end at once.
    // Three entries give 3, and the test can finish only when it is back at 0.
    pendingBotEntries_ = static_cast<int>(entries.size());
    // Must be taken after RestartSpawning, or the bots would hold the token that has just been
    // cancelled.
    const engine::CancellationToken cancellation = SpawnCancellationToken();
    for (const BotTestEntry& entry : entries) SpawnBotTestEntryAsync(entry, cancellation).Forget();
    return Accept(message, fmt::format("Bot test started: {} bot type(s).", entries.size()));
}

// Adds bots to whatever is going on: no spawner is cancelled, no enemy is cleared, and the stage's
// waves and the test mode flags stay as they are.
bool GameplayManager::TrySpawnTestBots(const std::vector<BotTestEntry>& entries,
                                       std::optional<engine::Vector3> position, std::string& message) {
    if (!IsRunning(state_))
        return Refuse(message, "Spawning test bots is only available while gameplay is running.");
    if (std::string refusal = ValidateBotEntries(entries); !refusal.empty())
        return Refuse(message, std::move(refusal));
    // Without a source the token would be the manager's destruction token, and a later
    // CancelSpawnTasks could not stop these bots.
    if (!spawnCancellation_) spawnCancellation_ = std::make_unique<engine::CancellationTokenSource>();
    const engine::CancellationToken cancellation = SpawnCancellationToken();
    for (const BotTestEntry& entry : entries) {
        // Raised per entry, on top of bots still being spawned, and ahead of the call because the
        // spawner lowers it when it ends.
        ++pendingBotEntries_;
        SpawnBotTestEntryAsync(entry, cancellation, position).Forget();
    }
    return Accept(message, fmt::format("Spawned {} bot type(s).", entries.size()));
}

// The entry is taken by value, since the coroutine can outlive the list it was started from. It
// wraps the entry in a one-entry wave and so reuses the stage's spawning loop.
engine::Task<void> GameplayManager::SpawnBotTestEntryAsync(BotTestEntry entry,
                                                           engine::CancellationToken cancellation,
                                                           std::optional<engine::Vector3> position) {
    const PendingBotEntryRelease release(this);
    // A wave of its own that no list holds: the stage's bookkeeping never sees the bots.
    auto wave = std::make_shared<WaveRuntime>();
    // An index of -1 matches no listed wave, which keeps the spawn debug tracker silent.
    wave->Index = -1;
    StageEnemyConfig config;
    WayEnemy spawned;
    spawned.EnemyID = entry.EnemyID;
    spawned.EnemyCount = entry.EnemyCount;
    config.WayEnemies.emplace_back(std::move(spawned));
    wave->Config = std::move(config);
    // Bots get no run scaling. An empty position makes each bot use a spawn point of the arena; a
    // given one puts them all on the same spot.
    engine::Task<void> spawning = SpawnWayEnemyDirectlyAsync(
        wave, 0, cancellation,
        {.applyStageScaling = false, .reportStageDebug = false, .spawnPositionOverride = position});
    co_await std::move(spawning);
}

// Plays the first Boss wave of the current list on its own. The search comes before any change, so
// a stage without such a wave carries on undisturbed.
bool GameplayManager::TryStartBossTest(std::string& message) {
    if (!IsRunning(state_)) return Refuse(message, "Boss test is only available while gameplay is running.");
    const auto boss = std::find_if(waves_.begin(), waves_.end(), [](const auto& wave) {
        return wave->Config && wave->Config->WaveType == WaveType::Boss;
    });
    if (boss == waves_.end()) return Refuse(message, "Current stage does not contain a Boss wave.");
    // An own pointer keeps the wave alive even if a listener called by StartWave replaces the
    // list.
    const std::shared_ptr<WaveRuntime> wave = *boss;
    RestartSpawning(true);
    IsBotTestMode = false;
    stageSpawningStopped_ = false;
    pendingBotEntries_ = 0;
    // Must precede the two lines that reopen the boss wave, as it marks the whole list completed,
    // this wave included.
    MarkStageWavesCompleted();
    wave->IsActive = true;
    wave->IsCompleted = false;
    // While this is set, UpdateWaveProgression returns before its wave loop, so the boss wave is
    // not completed there and no next wave follows.
    IsBossTestMode = true;
    nextWaveIndex_ = static_cast<int>(waves_.size());
    StartWave(wave);
    return Accept(message, fmt::format("Boss test started: {}.", wave->Config->WaveID));
}

// Swaps the stage inside the running run. The new stage is looked up and checked for waves first,
// so a refusal keeps the old one playing.
bool GameplayManager::TryChangeStageForTest(int stageId, std::string& message) {
    if (!IsRunning(state_))
        return Refuse(message, "Change stage is only available while gameplay is running.");
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    std::shared_ptr<StageConfigSO> stage = holder ? holder->GetStageConfig(stageId) : nullptr;
    if (!stage || stage->StageEnemyConfigs.empty())
        return Refuse(message, fmt::format("Stage {} has no config or no waves.", stageId));
    RestartSpawning(true);
    // Set before the first wave starts, because StartWave reads the default wave delay from it and
    // spawned enemies take their attack distance from it.
    runStageConfig_ = stage;
    CurrentStageConfig = stage;
    IsBossTestMode = false;
    IsBotTestMode = false;
    stageSpawningStopped_ = false;
    awaitingInitialWave_ = false;
    pendingBotEntries_ = 0;
    if (environmentControl) environmentControl->ChangeMapBG(stage->StageID);
    // A few instances only: the rest come from the pools as the waves spawn (the prewarm itself refuses
    // while combat runs).
    EnemyPoolPrewarm::Prewarm(stage, EnemyPoolPrewarm::NewInstancesPerFrame);
    // Also puts nextWaveIndex_ back to 0, which makes the ActivateNextWave call below start the
    // new stage's first wave.
    BuildWaveList(*stage);
    if (EnemiesController* enemies = Enemies())
        enemies->SetTotalStageEnemies(CountPlannedEnemies(stage.get()));
    ActivateNextWave();
    return Accept(message, fmt::format("Stage {} loaded: {} wave(s).", stageId, waves_.size()));
}

// Ends the stage's spawning for good by closing its waves. Without the clear flag the enemies
// already in the arena stay and can still be fought.
bool GameplayManager::TryStopStageSpawning(bool clearActiveEnemies, std::string& message) {
    if (!IsRunning(state_))
        return Refuse(message, "Stop spawning is only available while gameplay is running.");
    RestartSpawning(clearActiveEnemies);
    MarkStageWavesCompleted();
    IsBossTestMode = false;
    IsBotTestMode = false;
    stageSpawningStopped_ = true;
    pendingBotEntries_ = 0;
    return Accept(message, clearActiveEnemies ? "Stage spawning stopped and active enemies cleared."
                                              : "Stage spawning stopped.");
}

// The index counts from zero while the messages count from one: target 4 is reported as wave 5.
bool GameplayManager::TryJumpToWave(int targetWaveIndex, std::string& message) {
    if (!CanJumpToWave(state_))
        return Refuse(
            message, fmt::format("Khong the nhay wave khi dang o trang thai {}.", GameplayStateName(state_)));
    if (waves_.empty()) return Refuse(message, "Chua co danh sach Wave nao duoc khoi tao trong Stage.");
    const int count = static_cast<int>(waves_.size());
    // The message widens the index before adding one, so that the largest int does not overflow.
    if (targetWaveIndex < 0 || targetWaveIndex >= count)
        return Refuse(message, fmt::format("Wave muc tieu ({}) vuot qua pham vi Stage (1 - {}).",
                                           static_cast<int64_t>(targetWaveIndex) + 1, count));
    RestartSpawning(true);
    IsBotTestMode = false;
    stageSpawningStopped_ = false;
    pendingBotEntries_ = 0;
    // Rewrites the list as if the run had reached the target in order: with target 3 of 6 waves, 0
    // to 2 become completed and 3 to 5 open. Pending entries are zeroed because their spawners
    // were cancelled above.
    for (int position = 0; position < count; ++position) {
        WaveRuntime& wave = *waves_[static_cast<size_t>(position)];
        wave.IsActive = false;
        wave.IsCompleted = position < targetWaveIndex;
        wave.PendingEntries = 0;
    }
    const std::shared_ptr<WaveRuntime> target = waves_[static_cast<size_t>(targetWaveIndex)];
    target->IsActive = true;
    // The wave after the target is next, and ActivateNextWave holds it back until the target is
    // completed.
    nextWaveIndex_ = targetWaveIndex + 1;
    StartWave(target);
    const std::string waveId = target->Config ? target->Config->WaveID : std::string();
    return Accept(message, fmt::format("Da chuyen den Wave {} (WaveID: {}).", targetWaveIndex + 1, waveId));
}

}  // namespace game
