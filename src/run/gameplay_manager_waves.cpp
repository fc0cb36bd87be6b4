// The run's waves: the wave list, the order in which waves start and complete, the spawn tasks that put
// each entry's enemies into the arena, and the enemies other enemies create during combat. Main thread;
// the spawn tasks resume in the task phase of later frames. While the stage spawn debug tracker records
// (development builds), each spawning step of the stage's waves is reported to it.
// Index: the tracker's reporting helpers; the wave list, its start and its progression; cancellation and wave
// queries; run scaling and the campaign's wave record; summoned and replacement enemies; stage enemies; the
// spawn tasks and their gameplay-time waits.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "config/config_holder.h"
#include "config/enemy_config.h"
#include "core/pool/pool_manager.h"
#include "data/data_manager.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "engine/content/template_library.h"
#include "engine/platform/log.h"
#include "engine/scene/transform.h"
#include "engine/time.h"
#include "run/debug/stage_spawn_debug_tracker.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"
#include "run/modes/campaign_run_mode.h"

namespace game {

namespace {

// Used while the run has no stage configuration to take the distance from.
constexpr float kDefaultEnemyAttackDistance = 1.5f;

// Gives null for a wave without configuration, an index outside the list and an empty slot. The
// negative check comes before the cast, which would turn -1 into a huge position. The pointer
// leads into the wave's configuration, so the wave must outlive its use.
const WayEnemy* EntryOf(const GameplayManager::WaveRuntime& wave, int entryIndex) {
    if (!wave.Config || entryIndex < 0) return nullptr;
    const auto& entries = wave.Config->WayEnemies;
    const auto position = static_cast<size_t>(entryIndex);
    return position < entries.size() && entries[position] ? &*entries[position] : nullptr;
}

// Folds "no entry" and "entry without extra stats" into one null, which the callers pass on to
// ApplyStatsExtra.
const EnemyStatsExtra* StatsExtraOf(const WayEnemy* entry) {
    return entry != nullptr && entry->StatsExtra ? &*entry->StatsExtra : nullptr;
}

// What spawning an enemy id needs of the configuration: its object template and its configuration.
struct EnemyKind {
    engine::Ref<engine::GameObject> enemyTemplate;
    std::shared_ptr<EnemyConfigs> config;

    bool IsComplete() const { return enemyTemplate && config; }
};

// Leaves whatever cannot be found empty instead of failing, so callers must ask IsComplete before
// using either part.
EnemyKind ResolveEnemyKind(const engine::TemplateLibrary* templates, int enemyId) {
    EnemyKind kind;
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder) return kind;
    kind.config = holder->GetEnemyConfig(enemyId);
    const std::optional<std::string> name = holder->GetEnemyPrefab(enemyId);
    if (templates != nullptr && name) kind.enemyTemplate = templates->Find(*name);
    return kind;
}

// StartMovingPosition is set to the same point, so a reused enemy does not keep the one from its
// previous place.
void Place(BaseEnemyControl& enemy, engine::Vector3 position, engine::Quaternion rotation) {
    EnemiesController::PlaceEnemy(enemy, position);
    enemy.transform()->SetRotation(rotation);
    enemy.StartMovingPosition = position;
}

// Whether the spawn debug tracker hears of this wave's steps: only while it records, and only for a wave of
// the manager's current list (a spawner of a replaced list, or of a bot test, reports nothing).
bool TracksSpawning(const GameplayManager* manager, const GameplayManager::WaveRuntime& wave) {
    if (!StageSpawnDebugTracker::IsRecording() || manager == nullptr || wave.Index < 0) return false;
    const GameplayManager::WaveList& waves = manager->Waves();
    const auto position = static_cast<size_t>(wave.Index);
    // Compares the object and not just the index: after a stage change, wave 2 of the old list and
    // wave 2 of the new one share an index but are different waves.
    return position < waves.size() && waves[position].get() == &wave;
}

// Ends an entry's spawner however it ends: the tracker hears that the entry is done (of an entry with a
// configuration), then the wave's pending entries go down, and the tracker hears when none is left.
class EntrySpawnerEnd {
public:
    // Holds its own share of the wave, so the count can still be lowered when the list has dropped
    // that wave or the manager is gone.
    EntrySpawnerEnd(engine::Ref<GameplayManager> manager, std::shared_ptr<GameplayManager::WaveRuntime> wave,
                    int entryIndex, bool reportsEntry)
        : manager_(std::move(manager)),
          wave_(std::move(wave)),
          entryIndex_(entryIndex),
          reportsEntry_(reportsEntry) {}
    EntrySpawnerEnd(const EntrySpawnerEnd&) = delete;
    EntrySpawnerEnd& operator=(const EntrySpawnerEnd&) = delete;
    ~EntrySpawnerEnd() {
        const bool tracked = TracksSpawning(manager_.Get(), *wave_);
        if (tracked && reportsEntry_) StageSpawnDebugTracker::EntryCompleted(wave_->Index, entryIndex_);
        // Kept from going below zero, because closing or jumping over waves zeroes the count while
        // cancelled spawners are still to end.
        wave_->PendingEntries = std::max(0, wave_->PendingEntries - 1);
        if (tracked && wave_->PendingEntries == 0)
            StageSpawnDebugTracker::WaveSpawnQueueCompleted(wave_->Index);
    }

private:
    engine::Ref<GameplayManager> manager_;
    std::shared_ptr<GameplayManager::WaveRuntime> wave_;
    int entryIndex_;
    bool reportsEntry_;
};

// A wave without entries has nothing left to spawn once it would start them.
void ReportEmptySpawnQueue(const GameplayManager* manager, const GameplayManager::WaveRuntime& wave,
                           int entries) {
    // Otherwise the last EntrySpawnerEnd reports the finished queue; with no entries there is none
    // to do it.
    if (entries == 0 && TracksSpawning(manager, wave))
        StageSpawnDebugTracker::WaveSpawnQueueCompleted(wave.Index);
}

// In these states the spawners' waits give up. In other states outside Loop, such as Pause, they
// go on waiting.
bool IsRunClosed(GameplayState state) {
    return state == GameplayState::MainMenu || state == GameplayState::EndGame;
}

}  // namespace

// Replaces the whole list. Spawners of the old list keep their waves through shared pointers, so
// they need cancelling separately, as TryChangeStageForTest does first.
void GameplayManager::BuildWaveList(const StageConfigSO& stage) {
    waves_.clear();
    waves_.reserve(stage.StageEnemyConfigs.size());
    for (const std::optional<StageEnemyConfig>& config : stage.StageEnemyConfigs) {
        auto wave = std::make_shared<WaveRuntime>();
        // The size before insertion is the wave's own position. TracksSpawning relies on index and
        // position being equal, which is why an empty configuration also gets a wave instead of
        // being skipped.
        wave->Index = static_cast<int>(waves_.size());
        wave->Config = config;
        waves_.push_back(std::move(wave));
    }
    nextWaveIndex_ = 0;
    if (StageSpawnDebugTracker::IsRecording()) StageSpawnDebugTracker::BeginSession(&stage);
}

// Starts the next wave only when its predecessor is completed: with nextWaveIndex_ at 2, waves_[1]
// must be done. The first wave has no predecessor, and an index past the end means there is
// nothing left.
void GameplayManager::ActivateNextWave() {
    if (nextWaveIndex_ < 0 || nextWaveIndex_ >= static_cast<int>(waves_.size())) return;
    if (nextWaveIndex_ >= 1 && !waves_[static_cast<size_t>(nextWaveIndex_ - 1)]->IsCompleted) return;
    std::shared_ptr<WaveRuntime> wave = waves_[static_cast<size_t>(nextWaveIndex_)];
    // Advanced before StartWave, whose listeners may read the wave position or ask for the next
    // wave themselves.
    ++nextWaveIndex_;
    wave->IsActive = true;
    StartWave(wave);
}

// Announces the wave, then launches one spawner per entry, at once or after the wave's delay. The
// caller must have set IsActive, which this method does not touch.
void GameplayManager::StartWave(const std::shared_ptr<WaveRuntime>& wave) {
    if (!wave) return;
    if (!wave->Config) {
        // Nothing will be spawned, so nothing may stay pending; UpdateWaveProgression can then
        // complete the wave by the enemy count alone.
        wave->PendingEntries = 0;
        return;
    }
    // The listeners may change the run; the wave is kept by its own pointer.
    const std::shared_ptr<WaveRuntime> started = wave;
    OnWaveStarted(started->Index + 1);
    if (started->Config->WaveType == WaveType::Boss) TrackBossWaveStarted();
    const StageEnemyConfig& config = *started->Config;
    // Counted before any delay begins: a wave with three entries holds 3 throughout its delay and
    // so cannot be completed before its enemies have come.
    started->PendingEntries = static_cast<int>(config.WayEnemies.size());
    const engine::CancellationToken cancellation = SpawnCancellationToken();
    float delay = config.WaveDelay;
    // Written as a negation so that a NaN delay also falls back. A WaveDelay of 0 with a stage
    // default of 2.5 waits 2.5; without a stage the entries start immediately.
    if (!(delay > 0)) delay = runStageConfig_ ? runStageConfig_->DefaultWaveDelay : 0.0f;
    if (TracksSpawning(this, *started))
        StageSpawnDebugTracker::WaveTriggered(started->Index, std::max(delay, 0.0f));
    if (delay > 0) {
        SpawnWaveDelayedAsync(started, delay, cancellation).Forget();
        return;
    }
    // An entry's spawner may finish at once: the entries are counted from the configuration.
    const int entries = static_cast<int>(config.WayEnemies.size());
    ReportEmptySpawnQueue(this, *started, entries);
    for (int entry = 0; entry < entries; ++entry) SpawnWayEnemyAsync(started, entry, cancellation).Forget();
}

// Completes each active wave whose spawners have all ended and whose remaining enemies are few
// enough, then starts the next one. The test modes return before that loop.
void GameplayManager::UpdateWaveProgression() {
    EnemiesController* enemies = Enemies();
    if (StageSpawnDebugTracker::IsRecording() && enemies != nullptr)
        StageSpawnDebugTracker::UpdateCounters(enemies->EnemyRemain, enemies->TotalKill);
    if (IsBotTestMode) {
        // The bot test ends only when no spawner is pending and the arena is empty. Checking the
        // enemies alone would end it before the first bot appears.
        if (pendingBotEntries_ == 0 && (enemies == nullptr || enemies->EnemyRemain == 0))
            IsBotTestMode = false;
        return;
    }
    if (IsBossTestMode) return;
    // Completing a wave starts the next, whose listeners may change the list: it is re-read each turn.
    for (size_t position = 0; position < waves_.size(); ++position) {
        const std::shared_ptr<WaveRuntime> wave = waves_[position];
        if (!wave->IsActive || wave->IsCompleted || wave->PendingEntries >= 1) continue;
        // The wave may finish with this many enemies alive: at 2, three remaining enemies hold it
        // back and two let it through. Negative settings count as 0.
        const int remain = wave->Config ? std::max(wave->Config->EnemyCountRemain, 0) : 0;
        if (enemies != nullptr && remain < enemies->EnemyRemain) continue;
        // Both flags must be set before ActivateNextWave, which refuses to go on while the
        // preceding wave is not completed.
        wave->IsActive = false;
        wave->IsCompleted = true;
        if (StageSpawnDebugTracker::IsRecording()) StageSpawnDebugTracker::WaveCompleted(wave->Index);
        RecordCampaignWaveCompleted(wave->Index);
        // The wave started here lies further on in the loop, so one that has no entries can be
        // completed in the same pass.
        ActivateNextWave();
        // Fetched again, because the listeners of the new wave may have changed what the old
        // pointer referred to.
        enemies = Enemies();
    }
}

// Can be called repeatedly: the source is gone after the first call. No new one is created, so
// starting cancellable spawners again is up to RestartSpawning or whoever sets a source.
void GameplayManager::CancelSpawnTasks() {
    if (!spawnCancellation_) return;
    // Taken first: a spawner resumed by the cancellation sees no source.
    std::unique_ptr<engine::CancellationTokenSource> source = std::move(spawnCancellation_);
    if (!source->IsCancellationRequested()) source->Cancel();
    source->Dispose();
}

// Without a source the spawners are tied to the manager's destruction instead, and
// CancelSpawnTasks has no hold on them.
engine::CancellationToken GameplayManager::SpawnCancellationToken() {
    return spawnCancellation_ ? spawnCancellation_->Token() : GetCancellationTokenOnDestroy();
}

// Closes the list without recording progress or starting anything. It does not stop spawners, so
// the callers cancel them first; otherwise they would go on filling closed waves.
void GameplayManager::MarkStageWavesCompleted() {
    for (const std::shared_ptr<WaveRuntime>& wave : waves_) {
        wave->IsActive = false;
        wave->IsCompleted = true;
        wave->PendingEntries = 0;
    }
    // One past the last wave, where ActivateNextWave returns at once.
    nextWaveIndex_ = static_cast<int>(waves_.size());
}

// Leaves the waves' flags and nextWaveIndex_ alone, so the wave queries still tell how far the run
// came. Unlike RestartSpawning it provides no new cancellation source.
void GameplayManager::StopWaveSpawningForRunEnd() {
    CancelSpawnTasks();
    awaitingInitialWave_ = false;
    IsBotTestMode = false;
    stageSpawningStopped_ = false;
    pendingBotEntries_ = 0;
}

// Searches from the back, so the latest active wave wins. Between waves it names the last one
// started: nextWaveIndex_ 3 gives 2, and 0 gives 0 instead of -1.
int GameplayManager::GetCurrentCombatWaveIndex() const {
    for (auto wave = waves_.rbegin(); wave != waves_.rend(); ++wave) {
        if ((*wave)->IsActive) return std::max((*wave)->Index, 0);
    }
    return std::max(nextWaveIndex_ - 1, 0);
}

// Negative counts add nothing, so entries of 5, -1 and 7 make 12. The sum is built in 64 bits and
// capped at the largest int instead of wrapping.
int GameplayManager::CountPlannedEnemies(const StageConfigSO* stage) {
    if (stage == nullptr) return 0;
    int64_t total = 0;
    for (const std::optional<StageEnemyConfig>& wave : stage->StageEnemyConfigs) {
        if (!wave) continue;
        for (const std::optional<WayEnemy>& entry : wave->WayEnemies) {
            if (entry) total += std::max(entry->EnemyCount, 0);
        }
    }
    return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

// Before the list is built the number comes from the current stage's configuration, and it is 0
// without a stage.
int GameplayManager::WaveCount() const {
    if (!waves_.empty()) return static_cast<int>(waves_.size());
    const std::shared_ptr<StageConfigSO> stage = CurrentStage();
    return stage ? static_cast<int>(stage->StageEnemyConfigs.size()) : 0;
}

// Differs from GetCurrentCombatWaveIndex in two ways: it searches from the front, and it gives -1
// for an empty list.
int GameplayManager::CurrentActiveWaveIndex() const {
    if (waves_.empty()) return -1;
    for (size_t position = 0; position < waves_.size(); ++position) {
        if (waves_[position]->IsActive) return static_cast<int>(position);
    }
    // With five waves, nextWaveIndex_ 5 gives 4, the last wave; before the first start, 0 gives 0.
    return std::clamp(nextWaveIndex_ - 1, 0, static_cast<int>(waves_.size()) - 1);
}

float GameplayManager::EnemyAttackDistance() const {
    return runStageConfig_ ? runStageConfig_->AttackDistance : kDefaultEnemyAttackDistance;
}

// Asks the run mode for the multipliers of the wave and hands them to the enemy. In the campaign,
// MiniBoss and Boss waves are scaled from wave 0 plus a separate bonus instead of by their place
// in the stage.
void GameplayManager::ApplyRunScaling(BaseEnemyControl* enemy, int waveIndex) {
    if (enemy == nullptr) return;
    auto* campaign = dynamic_cast<CampaignRunMode*>(&RunMode());
    bool isBossWave = false;
    if (campaign != nullptr) {
        // Looked up by the stored index, so an index that no wave carries simply counts as an
        // ordinary wave.
        const auto wave = std::find_if(waves_.begin(), waves_.end(),
                                       [waveIndex](const auto& each) { return each->Index == waveIndex; });
        isBossWave =
            wave != waves_.end() && (*wave)->Config &&
            ((*wave)->Config->WaveType == WaveType::MiniBoss || (*wave)->Config->WaveType == WaveType::Boss);
    }
    EnemyScaling scaling = RunMode().GetEnemyScaling(isBossWave ? 0 : waveIndex);
    if (isBossWave) {
        // The campaign pointer is not null here, because isBossWave can become true only inside
        // the campaign branch.
        const EnemyScaling bonus = campaign->GetBossScalingBonus();
        // The bonus multiplies health and attack, so 1.2 with a bonus of 2.5 becomes 3.0. The base
        // values are replaced instead, and only by a positive bonus; zero keeps the mode's own
        // base.
        scaling.Health *= bonus.Health;
        scaling.Attack *= bonus.Attack;
        if (bonus.BaseHealth > 0) scaling.BaseHealth = bonus.BaseHealth;
        if (bonus.BaseAttack > 0) scaling.BaseAttack = bonus.BaseAttack;
    }
    enemy->ApplyStatScaling(scaling.Health, scaling.Attack, scaling.BaseHealth, scaling.BaseAttack);
}

// Keeps the number of waves completed in the player's current campaign stage. Other run modes and
// a missing player record leave it untouched.
void GameplayManager::RecordCampaignWaveCompleted(int waveIndex) {
    if (RunMode().type != RunModeType::Campaign || !DataManager::PlayerData) return;
    PlayerData& record = *DataManager::PlayerData;
    // The count belongs to one stage, so it starts again from 0 when LevelDisplay has moved on.
    if (record.CampaignWaveProgressStage != record.LevelDisplay) {
        record.CampaignWaveProgressStage = record.LevelDisplay;
        record.CampaignWaveProgressCount = 0;
    }
    // The count cannot drop within a stage: with 5 recorded, completing index 2 offers 3 and the 5
    // stays.
    record.CampaignWaveProgressCount = std::max(record.CampaignWaveProgressCount, waveIndex + 1);
}

// Finds the first entry of the stage that lists this enemy, in wave order, whether or not that
// wave is active. On failure the outputs are null and 0, which the replacement spawn uses as they
// are. The entry points into the stage configuration and does not keep it alive.
bool GameplayManager::TryGetActiveStageEntry(int enemyId, const WayEnemy*& entry, int& waveIndex) const {
    entry = nullptr;
    waveIndex = 0;
    const std::shared_ptr<StageConfigSO> stage = CurrentStage();
    if (!stage) return false;
    for (size_t position = 0; position < stage->StageEnemyConfigs.size(); ++position) {
        const std::optional<StageEnemyConfig>& wave = stage->StageEnemyConfigs[position];
        if (!wave) continue;
        for (const std::optional<WayEnemy>& candidate : wave->WayEnemies) {
            if (!candidate || candidate->EnemyID != enemyId) continue;
            entry = &*candidate;
            waveIndex = static_cast<int>(position);
            return true;
        }
    }
    return false;
}

// Looks through the active waves only, latest first. An enemy that none of them lists gets a null
// entry and the current combat wave's index, so it is still scaled like the fight it joins.
void GameplayManager::TryGetSummonScaling(int enemyId, const WayEnemy*& entry, int& waveIndex) const {
    entry = nullptr;
    waveIndex = GetCurrentCombatWaveIndex();
    for (auto wave = waves_.rbegin(); wave != waves_.rend(); ++wave) {
        if (!(*wave)->IsActive || !(*wave)->Config) continue;
        for (const std::optional<WayEnemy>& candidate : (*wave)->Config->WayEnemies) {
            if (!candidate || candidate->EnemyID != enemyId) continue;
            entry = &*candidate;
            waveIndex = (*wave)->Index;
            return;
        }
    }
}

// Brings in an enemy on top of the planned ones, and only in live combat: in the Loop state,
// outside the player's death sequence and with gameplay time running. On every refusal, spawned is
// null and the counters are unchanged.
bool GameplayManager::TrySpawnSummonedEnemy(int enemyId, engine::Vector3 position,
                                            engine::Quaternion rotation, BaseEnemyControl*& spawned) {
    spawned = nullptr;
    if (enemyId < 1 || state_ != GameplayState::Loop || isPlayerDeathSequenceRunning_ || timeMulti_ <= 0)
        return false;
    EnemiesController* enemies = Enemies();
    const engine::Ref<PoolManager> pool = PoolManager::Instance();
    if (enemies == nullptr || !pool) return false;
    const EnemyKind kind = ResolveEnemyKind(enemyTemplates.get(), enemyId);
    if (!kind.IsComplete()) return false;

    engine::GameObject* instance = nullptr;
    BaseEnemyControl* enemy = nullptr;
    // With the registry full, only an instance the pool already has is considered, and
    // CanRegisterEnemy decides about it below; no new object is created just to be refused.
    if (enemies->HasRegistrationCapacity()) {
        instance = pool->Get(kind.enemyTemplate.Get(), enemy);
    } else if (!pool->TryGetExisting(kind.enemyTemplate.Get(), instance, enemy)) {
        return false;
    }
    if (instance == nullptr) return false;
    if (enemy != nullptr && enemies->CanRegisterEnemy(enemy)) {
        enemy->Init(kind.config.get(), EnemyAttackDistance());
        enemy->ResetToBase();
        // Tested after Init and ResetToBase, since passing CanRegisterEnemy beforehand does not
        // prove that the enemy ended up registered.
        if (enemies->IsEnemyRegistered(enemy)) {
            const WayEnemy* entry = nullptr;
            int waveIndex = 0;
            TryGetSummonScaling(enemyId, entry, waveIndex);
            ScaleAndPlaceCombatEnemy(*instance, *enemy, waveIndex, entry, position, rotation);
            enemies->AddEnemyRemain(1);
            // The stage total is raised too, because CountPlannedEnemies knew nothing of a
            // summoned enemy. SpawnStageEnemy raises only the remaining count.
            enemies->AddTotalStageEnemies(1);
            spawned = enemy;
            return true;
        }
    }
    // Reached when the instance has no enemy component or the registry did not take it; it goes
    // back to the pool.
    pool->Release(instance);
    return false;
}

// Activation comes last, so the object does not become active with the stats or position of its
// previous use. Run scaling precedes the entry's extra stats, the same order as in
// SpawnStageEnemy.
void GameplayManager::ScaleAndPlaceCombatEnemy(engine::GameObject& instance, BaseEnemyControl& enemy,
                                               int waveIndex, const WayEnemy* entry, engine::Vector3 position,
                                               engine::Quaternion rotation) {
    ApplyRunScaling(&enemy, waveIndex);
    enemy.ApplyStatsExtra(StatsExtraOf(entry));
    Place(enemy, position, rotation);
    if (!instance.activeSelf()) instance.SetActive(true);
}

// Neither the remaining count nor the stage total is raised here, unlike for a summoned enemy, so
// the caller has to account for the enemy being replaced.
bool GameplayManager::TrySpawnStageEnemyReplacement(int enemyId, engine::Vector3 position,
                                                    engine::Quaternion rotation,
                                                    BaseEnemyControl*& replacement) {
    replacement = nullptr;
    const engine::Ref<PoolManager> pool = PoolManager::Instance();
    if (!pool) return false;
    const EnemyKind kind = ResolveEnemyKind(enemyTemplates.get(), enemyId);
    if (!kind.IsComplete()) return false;
    BaseEnemyControl* enemy = nullptr;
    engine::GameObject* instance = pool->Get(kind.enemyTemplate.Get(), enemy);
    if (instance == nullptr) return false;
    if (enemy == nullptr) {
        instance->SetActive(false);
        return false;
    }
    enemy->Init(kind.config.get(), EnemyAttackDistance());
    enemy->ResetToBase();
    // Unregistered it would never move nor die, and the run it stands in for would never end.
    EnemiesController* enemies = Enemies();
    if (enemies == nullptr || !enemies->IsEnemyRegistered(enemy)) {
        engine::Log::Warning("GameplayManager: the registry refused replacement enemy {}; it is released",
                             enemyId);
        pool->Release(instance);
        return false;
    }
    const WayEnemy* entry = nullptr;
    int waveIndex = 0;
    // The result is ignored on purpose of the defaults: an enemy the stage does not list is scaled
    // as in wave 0 and gets no extra stats.
    TryGetActiveStageEntry(enemyId, entry, waveIndex);
    ScaleAndPlaceCombatEnemy(*instance, *enemy, waveIndex, entry, position, rotation);
    replacement = enemy;
    return true;
}

// Takes one enemy from the pool, prepares it and counts it. True means registered, active and
// counted; on false the remaining count has not moved, so a failed spawn cannot hold a wave open.
bool GameplayManager::SpawnStageEnemy(engine::GameObject* enemyTemplate, const EnemyConfigs& config,
                                      const WayEnemy& entry, int waveIndex, bool applyStageScaling,
                                      engine::Vector3 position) {
    const engine::Ref<PoolManager> pool = PoolManager::Instance();
    if (!pool) return false;
    BaseEnemyControl* enemy = nullptr;
    engine::GameObject* instance = pool->Get(enemyTemplate, enemy);
    if (instance == nullptr) return false;
    if (enemy == nullptr) {
        instance->SetActive(false);
        return false;
    }
    enemy->Init(&config, EnemyAttackDistance());
    enemy->ResetToBase();
    // Counted but unregistered, it would never be targeted, moved or finished: the run would never end.
    EnemiesController* enemies = Enemies();
    if (enemies == nullptr || !enemies->IsEnemyRegistered(enemy)) {
        engine::Log::Warning(
            "GameplayManager: the registry refused enemy {} of wave {}; it is released uncounted",
            entry.EnemyID, waveIndex + 1);
        pool->Release(instance);
        return false;
    }
    // Test bots skip the run scaling but still receive the extra stats of their own entry.
    if (applyStageScaling) ApplyRunScaling(enemy, waveIndex);
    enemy->ApplyStatsExtra(StatsExtraOf(&entry));
    EnemiesController::PlaceEnemy(*enemy, position);
    if (!instance->activeSelf()) instance->SetActive(true);
    // Counted after the last step that can refuse. The stage total is left alone because it was
    // set from the plan beforehand.
    enemies->AddEnemyRemain(1);
    return true;
}

// Waits out the wave's delay, then starts the entries' spawners. The wave is held by shared
// pointer, so it stays valid even if the list is replaced during the wait.
engine::Task<void> GameplayManager::SpawnWaveDelayedAsync(std::shared_ptr<WaveRuntime> wave, float delay,
                                                          engine::CancellationToken cancellation) {
    const engine::Ref<GameplayManager> self(this);
    engine::Task<bool> waiting = WaitForGameplayDelayAsync(delay, cancellation);
    const bool waited = co_await std::move(waiting);
    if (!waited || !self) co_return;
    const int entries = wave->Config ? static_cast<int>(wave->Config->WayEnemies.size()) : 0;
    if (TracksSpawning(self.Get(), *wave)) StageSpawnDebugTracker::WaveDelayCompleted(wave->Index);
    ReportEmptySpawnQueue(self.Get(), *wave, entries);
    for (int entry = 0; entry < entries; ++entry) {
        // Asked before each entry, because a spawner started in the previous turn, or the wait
        // below, may have changed the run.
        if (cancellation.IsCancellationRequested() || !self) co_return;
        if (self->state_ != GameplayState::Loop) {
            engine::Task<bool> resuming = self->WaitUntilLoopStateAsync(cancellation);
            const bool inLoop = co_await std::move(resuming);
            if (!inLoop || !self) co_return;
        }
        self->SpawnWayEnemyAsync(wave, entry, cancellation).Forget();
    }
}

// Spawns one entry: its own delay first, then the wait for Loop, then the enemies one after
// another. The entry pointer stays usable across the waits because the coroutine holds the wave.
engine::Task<void> GameplayManager::SpawnWayEnemyAsync(std::shared_ptr<WaveRuntime> wave, int entryIndex,
                                                       engine::CancellationToken cancellation) {
    const engine::Ref<GameplayManager> self(this);
    const WayEnemy* entry = EntryOf(*wave, entryIndex);
    // Created before the first exit, so even a missing entry or one with a count of 0 lowers
    // PendingEntries. Otherwise the wave would wait for it forever.
    const EntrySpawnerEnd end(self, wave, entryIndex, entry != nullptr);
    if (entry == nullptr || entry->EnemyCount < 1) co_return;
    const bool delaying = entry->DelaySpawn > 0;
    if (TracksSpawning(this, *wave)) StageSpawnDebugTracker::EntryStarted(wave->Index, entryIndex, delaying);
    if (delaying) {
        engine::Task<bool> waiting = WaitForGameplayDelayAsync(entry->DelaySpawn, cancellation);
        const bool waited = co_await std::move(waiting);
        if (!waited || !self) co_return;
        if (TracksSpawning(self.Get(), *wave))
            StageSpawnDebugTracker::EntryDelayCompleted(wave->Index, entryIndex);
    }
    // An entry without a delay has not looked at the token yet, so it is checked here before
    // anything is spawned.
    if (cancellation.IsCancellationRequested()) co_return;
    if (self->state_ != GameplayState::Loop) {
        engine::Task<bool> resuming = self->WaitUntilLoopStateAsync(cancellation);
        const bool inLoop = co_await std::move(resuming);
        if (!inLoop || !self) co_return;
    }
    engine::Task<void> spawning = self->SpawnWayEnemyDirectlyAsync(wave, entryIndex, cancellation, {});
    co_await std::move(spawning);
}

// The shared spawning loop of stage waves and test bots; the options switch off scaling and
// reports or fix the position. Problems that concern the whole entry end it at once, while a
// single failed enemy does not.
engine::Task<void> GameplayManager::SpawnWayEnemyDirectlyAsync(std::shared_ptr<WaveRuntime> wave,
                                                               int entryIndex,
                                                               engine::CancellationToken cancellation,
                                                               DirectSpawnOptions options) {
    const engine::Ref<GameplayManager> self(this);
    const WayEnemy* entry = EntryOf(*wave, entryIndex);
    if (entry == nullptr) co_return;
    // Asked again after each wait: the wave list may have been replaced meanwhile.
    const auto reporting = [&self, &wave, &options] {
        return options.reportStageDebug && TracksSpawning(self.Get(), *wave);
    };
    // Resolved once for the entry, so all its enemies share the same template and configuration.
    const EnemyKind kind = ResolveEnemyKind(enemyTemplates.get(), entry->EnemyID);
    if (!kind.IsComplete()) {
        if (options.reportStageDebug)
            engine::Log::Warning(
                "GameplayManager: enemy {} has no template or configuration; wave {} spawns none",
                entry->EnemyID, wave->Index + 1);
        if (reporting())
            StageSpawnDebugTracker::SpawnFailed(
                wave->Index, entryIndex,
                fmt::format("Enemy {} has no template or configuration.", entry->EnemyID), entry->EnemyCount);
        co_return;
    }
    if (!environmentControl || !PoolManager::Instance()) {
        if (options.reportStageDebug)
            engine::Log::Warning(
                "GameplayManager: no arena or object pool; enemy {} of wave {} is not spawned",
                entry->EnemyID, wave->Index + 1);
        if (reporting())
            StageSpawnDebugTracker::SpawnFailed(wave->Index, entryIndex,
                                                "No arena or object pool to spawn into.", entry->EnemyCount);
        co_return;
    }
    for (int spawned = 0; spawned < entry->EnemyCount; ++spawned) {
        // Repeated for each enemy, as spawning the previous one or waiting after it may have ended
        // the run or the manager.
        if (cancellation.IsCancellationRequested() || !self) co_return;
        if (self->state_ != GameplayState::Loop) {
            engine::Task<bool> resuming = self->WaitUntilLoopStateAsync(cancellation);
            const bool inLoop = co_await std::move(resuming);
            if (!inLoop || !self) co_return;
        }
        engine::Vector3 position(0.0f);
        if (options.spawnPositionOverride) {
            position = *options.spawnPositionOverride;
        } else if (!self->environmentControl || !self->environmentControl->TryGetEnemySpawnPoint(position)) {
            if (options.reportStageDebug)
                engine::Log::Warning(
                    "GameplayManager: the arena has no spawn point; enemy {} of wave {} stops",
                    entry->EnemyID, wave->Index + 1);
            // The enemies not yet spawned are reported together: with a count of 10 and 4 turns
            // done, 6 are failed.
            if (reporting())
                StageSpawnDebugTracker::SpawnFailed(wave->Index, entryIndex, "The arena has no spawn point.",
                                                    entry->EnemyCount - spawned);
            co_return;
        }
        // The template is tested again because it may have been destroyed during a wait. A failed
        // enemy is not retried; the loop goes on with the next.
        const bool placed =
            kind.enemyTemplate && self->SpawnStageEnemy(kind.enemyTemplate.Get(), *kind.config, *entry,
                                                        wave->Index, options.applyStageScaling, position);
        if (reporting()) {
            if (placed) {
                StageSpawnDebugTracker::EnemySpawned(wave->Index, entryIndex);
            } else {
                StageSpawnDebugTracker::SpawnFailed(
                    wave->Index, entryIndex,
                    fmt::format("Enemy {} was not taken from the pool or registered.", entry->EnemyID), 1);
            }
        }
        // Leaves before the interval, so no time is waited after the last enemy. Three enemies at
        // an interval of 2 come at 0, 2 and 4, and the entry ends at 4.
        if (spawned + 1 >= entry->EnemyCount) break;
        if (entry->SpawnInterval > 0) {
            engine::Task<bool> waiting = self->WaitForGameplayDelayAsync(entry->SpawnInterval, cancellation);
            const bool waited = co_await std::move(waiting);
            if (!waited || !self) co_return;
        } else {
            // Without an interval the enemies still come one per frame, which spreads the work of
            // a large entry.
            const bool stepped = co_await engine::NextFrame(cancellation).SuppressCancellation();
            if (!stepped || !self) co_return;
        }
    }
}

// Waits in gameplay time, not real time, and tells whether the full delay has passed. A zero or
// negative duration gives true without waiting a frame; cancellation, a closed run or a destroyed
// manager during the wait gives false.
engine::Task<bool> GameplayManager::WaitForGameplayDelayAsync(float duration,
                                                              engine::CancellationToken cancellation) {
    const engine::Ref<GameplayManager> self(this);
    float remaining = std::max(duration, 0.0f);
    while (remaining > 0 && !cancellation.IsCancellationRequested()) {
        if (!self || IsRunClosed(self->state_)) co_return false;
        const bool stepped = co_await engine::NextFrame(cancellation).SuppressCancellation();
        if (!stepped || cancellation.IsCancellationRequested() || !self) co_return false;
        // Only Loop frames count, so a pause holds the delay. The frame time is multiplied by
        // timeMulti_: at 2, a delay of 3 is over after 1.5 seconds of engine time, and at 0 it
        // stands still.
        if (self->state_ == GameplayState::Loop) remaining -= engine::Time::deltaTime() * self->timeMulti_;
    }
    co_return remaining <= 0;
}

// Returns true at once when the state is already Loop, otherwise checks again every frame. False
// means the wait is pointless, so the callers end their spawning.
engine::Task<bool> GameplayManager::WaitUntilLoopStateAsync(engine::CancellationToken cancellation) {
    const engine::Ref<GameplayManager> self(this);
    for (;;) {
        if (!self) co_return false;
        // Asked before the cancellation, so a true result says nothing about the token on an
        // immediate return; the callers check that themselves.
        if (self->state_ == GameplayState::Loop) co_return true;
        if (IsRunClosed(self->state_) || cancellation.IsCancellationRequested()) co_return false;
        const bool stepped = co_await engine::NextFrame(cancellation).SuppressCancellation();
        if (!stepped || cancellation.IsCancellationRequested()) co_return false;
    }
}

}  // namespace game
