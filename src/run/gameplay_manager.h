#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/stage_config.h"
#include "core/mono_singleton.h"
#include "core/multicast_delegate.h"
#include "engine/frame_time.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task.h"
#include "run/gameplay_state.h"
#include "run/run_update_groups.h"

namespace engine {
class TemplateLibrary;
}

namespace game {

class BaseEnemyControl;
class EconomyControl;
class EnemiesController;
class EnvironmentControl;
class EquipmentRunSnapshot;
class PlayerControl;
class PlayerGameplayStats;
class UIAbilityHUDController;
class RunModeBase;
class HeroConfig;

// Owner of the run: its state, its gameplay clock and speed multiplier, its run mode. Exists once the main
// scene is loaded; callers skip it when it does not exist. Main thread only.
class GameplayManager : public MonoSingleton<GameplayManager> {
public:
    static constexpr int kUpdateGroup = kGameplayManagerUpdateGroup;

    // Raised once per combat frame with the gameplay delta (pets, billboards, the in-run skill bar).
    static inline MulticastDelegate<float> OnUpdateEvent;
    // Raised when a wave starts, with its 1-based number.
    static inline MulticastDelegate<int> OnWaveStarted;
    // Raised with the new multiplier whenever TimeMulti changes.
    static inline MulticastDelegate<float> OnTimeMultiChanged;
    // Raised with the play id once the run's start was logged.
    static inline MulticastDelegate<std::string> OnRunGameStartLogged;
    // The stage the next run plays; the start-up sequence sets it to the player's current stage.
    static inline std::shared_ptr<StageConfigSO> CurrentStageConfig;

    // The arena; may be unset.
    engine::Ref<EnvironmentControl> environmentControl;
    // The enemy registry; when unset the registry singleton serves.
    engine::Ref<EnemiesController> enemiesController;

    GameplayManager();
    ~GameplayManager() override;

    GameplayState CurrentState() const { return state_; }
    // Enters a state and runs its entry action. A request for the current state (while a change is under
    // way: for the state being entered) is ignored; Pause and Loop are refused, and logged, in MainMenu
    // and EndGame, so that no late request reopens a finished run. Entry actions may request other
    // states (nested calls); a failing entry action restores the bookkeeping and propagates.
    void ChangeState(GameplayState state);
    // Loop → Pause; true when the state is Pause afterwards.
    bool PauseGameplay();
    // Pause → Loop; true when the state is Loop afterwards.
    bool ResumeGameplay();
    // Pause → Loop, or stays in Loop; false in any other state or when Loop did not stick.
    bool ResumeGameplayAfterCombatInterruption();
    // The level-up offer closed: as ResumeGameplayAfterCombatInterruption.
    bool ResumeGameplayFromRoguelikeOffer();
    // Pause and Reviving; Loop at a multiplier of 0.
    bool IsGameplayPaused() const;

    float TimeMulti() const { return timeMulti_; }
    // Negative values count as 0; values that are not finite are refused (logged); a value approximately
    // equal to the current one changes nothing. Otherwise stores it, re-synchronises the animation pause
    // and raises OnTimeMultiChanged.
    void SetTimeMulti(float value);
    void AdjustTimeScale(float amount) { SetTimeMulti(timeMulti_ + amount); }
    // Gameplay seconds since the run became ready, and of the current frame.
    float TotalTime() const { return totalTime_; }
    float TimeDelta() const { return timeDelta_; }
    // Real seconds spent in Loop while the application was in front and no advert showed.
    float RunGameplaySeconds() const { return runGameplaySeconds_; }

    // The instance's multiplier; 1 without an instance.
    static float CurrentTimeMulti();
    // The engine's frame time × CurrentTimeMulti; 0 while the gameplay is paused, so skill timers and boss
    // waits stand still in Pause and Reviving.
    static float GameplayDeltaTime();
    // The instance's TotalTime; the engine's time since start without an instance.
    static double GameplayTime();

    // Ends at the first step (a task phase) at which GameplayTime has reached its value when the wait began
    // plus `seconds` (negative counts as 0). A zero wait ends at once.
    struct GameplaySecondsCondition {
        double seconds;
        double end = 0;

        bool IsDueAtOnce() const { return !(seconds > 0); }
        void Start(const engine::TaskScheduler&);
        bool IsDue(const engine::FrameTime&, int64_t) const;
    };
    using GameplaySecondsWait = engine::FrameWait<GameplaySecondsCondition>;
    static GameplaySecondsWait WaitGameplaySeconds(float seconds, engine::CancellationToken token = {});

    // Whether the hero's animator and the enemy registry are paused; they take this when they join the run.
    struct AnimationPause {
        bool hero = false;
        bool enemies = false;
        friend bool operator==(const AnimationPause&, const AnimationPause&) = default;
    };
    const AnimationPause& RunAnimationPause() const { return animationPause_; }
    // Loop and Pause: both paused unless in Loop above a multiplier of 0; Reviving: the hero plays, the
    // enemies are paused; other states: unchanged.
    void SyncAnimationPauseForTimeScale();

    // The run mode; a campaign mode is made and kept when none is set.
    RunModeBase& RunMode();
    // Stores the mode for the next run and forgets the chosen stage.
    void SetRunMode(std::unique_ptr<RunModeBase> runMode);
    // Hands the current mode to the caller (the end screen, which shows its return screen after the run
    // has left); the next run makes its own. None when no mode was set.
    std::unique_ptr<RunModeBase> ReleaseRunMode();
    // Opens the end of the run on the in-run screen with the outcome; wired by the game's set-up. Called as
    // the last step of entering EndGame.
    static inline std::function<void(bool isLoss)> ShowEndGame;
    // The running run's stage, else the stage chosen for the next run.
    std::shared_ptr<StageConfigSO> CurrentStage() const;

    // Run end
    bool IsPlayerDeathSequenceRunning() const { return isPlayerDeathSequenceRunning_; }
    // The hero died: enemies stop fighting, the camera turns to its lost-run pose, and after
    // presentationDuration real seconds (negative counts as 0; 0 ends within this call) the run ends in
    // EndGame. Ignored while one runs, and in MainMenu and EndGame. The state stays Loop meanwhile.
    void BeginPlayerDeathSequence(float presentationDuration);
    void CancelPlayerDeathSequence();
    // The undying effect saved the hero: in Loop the run passes through Reviving (death animation, revive
    // effect and push) back to Loop, on real time; in any other state the revive completes at once.
    // Ignored without stats. The stats must outlive the sequence or cancel it (leaving Reviving does).
    void BeginUndyingReviveSequence(PlayerGameplayStats* stats);
    void CancelUndyingReviveSequence();
    bool IsUndyingReviveSequenceRunning() const { return reviveSequenceCancellation_ != nullptr; }
    // Settles the enemies and drops at the run's end: those dying finish at once; on a win every drop is
    // collected, on a loss only the persistent run rewards and the rest go back to the pool.
    void FinalizeRunRewards(bool isLoss);
    // Numbers and logs the run's start with a new play id; a failure leaves the run untracked.
    void StartRunTracking();
    // result "win", "lose" or "quit"; once per tracked run. A won or lost run announces its kills and its
    // completion on the event bus; a quit announces nothing.
    void FinishRunTracking(const std::string& result);
    // Once per tracked and logged run.
    void TrackBossWaveStarted();
    // The run's real seconds in milliseconds, rounded half to even.
    int GetRunDurationMilliseconds() const;
    // A run on stage 1 (or without stage and save) unlocks the main-menu upgrades.
    void MarkCurrentStageRunCompleted();
    // One more run lost or abandoned, unless the player bought the removal of adverts.
    void RecordLossStreak();
    // A run left for the main menu before its end was tracked counts as quit: tracked, committed, counted
    // as lost, its collected gold revoked, and saved.
    void FinalizeAbandonedRun();
    // Empty between runs.
    const std::string& ActivePlayId() const { return activePlayId_; }
    const std::string& ActivePlayType() const { return activePlayType_; }
    int ActiveStagePlayNumber() const { return activeStagePlayNumber_; }
    bool IsBossBattleStarted() const { return bossBattleStarted_; }
    // The outcome of the last run that reached EndGame.
    bool LastRunIsLoss() const { return lastRunIsLoss_; }
    static constexpr const char* LoseStreakKey = "LoseStreakKey";
    // The manager's own registry, else the registry singleton; nullptr when neither exists.
    EnemiesController* Enemies() const;

    // Drops and prewarm
    // Every active drop goes back to its pool uncollected.
    void ClearRunDrops();
    // The menu's prewarm of the next run (started on every MainMenu entry, not awaited): the player's
    // stage (at least 1) has its enemy pools trimmed and filled, then the hero's projectiles and the drops.
    // Cancelled quietly as soon as the manager leaves MainMenu.
    engine::Task<void> PrewarmNextRunAsync();

    // The run's end rules, asked once per combat frame (Loop only).
    void CheckGameRules();

    // In MainMenu the token of a source made on first request; in any other state an already-cancelled one.
    engine::CancellationToken PrewarmCancellationToken();

    // Run start
    // A PlayerControl object template: the hero when no hero database is configured.
    engine::Ref<engine::GameObject> playerPrefab;
    // Energy spent for the running run, and its reward multiplier (the end screens and drop collection
    // multiply by it).
    int ActiveRunEnergyCost = 0;
    float ActiveRunRewardMultiplier = 1.0f;

    // The spawned hero; none before the first spawn and after he is removed.
    PlayerControl* CurrentPlayer() const { return currentPlayer_.Get(); }
    // The hero's stats frozen for the running run; none outside a run.
    const std::shared_ptr<const EquipmentRunSnapshot>& ActiveEquipmentRunSnapshot() const {
        return activeEquipmentRunSnapshot_;
    }
    // StartNewRun accepted a run whose energy is not spent yet.
    bool HasPendingRunStart() const { return hasPendingRunStart_; }
    int PendingEnergyCost() const { return pendingEnergyCost_; }
    float PendingRewardMultiplier() const { return pendingRewardMultiplier_; }
    // The play type the last StartNewRun was given ("home" for none).
    const std::string& PendingPlayType() const { return pendingPlayType_; }
    // The level is loaded and the first wave has not started.
    bool AwaitingInitialWave() const { return awaitingInitialWave_; }

    // Starts a run from the main menu (from EndGame it first returns there): prepares the energy cost and
    // reward multiplier, freezes the hero's stats and passes LoadLevel, Ready and Loop within the call.
    // False, the snapshot ended, when the run cannot start or its set-up sends the manager back to the
    // main menu. The first wave waits for the camera's in-game transition.
    bool StartNewRun(const std::string& playType);
    // Freezes the selected hero's stats for the run (main-menu upgrades, the mode's damage factor and the
    // pets' bonus as the run mode wants them) and locks the equipment; false while a run holds the lock.
    bool TryBeginEquipmentRunSnapshot();
    // Ends the pets' run, the set effects and the equipment lock, and forgets the snapshot.
    void EndEquipmentRunSnapshot();
    // The chosen stage; else the run mode's, which becomes the chosen stage.
    std::shared_ptr<StageConfigSO> ResolveStageConfig();
    // Clears what a previous run left: sequences, clock, waves, enemies, skills, offers, the arena's run
    // state.
    void ResetRunState();
    // The run mode's own map, else the map of the player's level progress.
    void LoadRunMap();
    // Puts the hero in the arena: the given one, else the player's playable selection (from the hero
    // database's templates; playerPrefab without a database). The hero already there stays and is placed
    // again when he has the same id; another one is removed first. The hero starts with the run's frozen
    // stats, else his preview stats.
    void SpawnPlayerInstance(const HeroConfig* heroOverride = nullptr);
    // False for no or an unplayable configuration; true, changing nothing, for the current hero's id;
    // otherwise spawns that hero and answers whether he replaced the one standing (false when his template
    // cannot be found and the old hero stays).
    bool ReplaceHero(const HeroConfig* config);
    // Every enabled skill bar forgets its owner and slots.
    void ResetAbilityHud();
    // The Ready entry's step: spends the pending energy (reported to analytics) and makes the pending
    // multiplier active; false, nothing spent, when the energy cannot be spent. True with no run pending.
    bool TryActivatePendingMainMenuRun();
    // The camera reached the run pose: in Loop with the first wave awaited, the pre-run offer (when the
    // mode has one) runs first, then the first wave.
    void StartInitialWaveAfterCameraTransition();
    // The first wave, once per run.
    void StartInitialWave();
    // The registered instance listens for the camera's in-game transition (until destroyed), then
    // requests MainMenu.
    void Awake() override;

    // Waves
    // One wave of the running stage. Spawn tasks hold their wave by shared pointer: a list rebuilt for
    // another run never receives an older task's bookkeeping.
    struct WaveRuntime {
        // Position in the stage (0 first); -1 for the temporary waves of the bot test.
        int Index = 0;
        // Missing: the wave spawns nothing and completes as soon as no enemy is alive.
        std::optional<StageEnemyConfig> Config;
        bool IsActive = false;
        bool IsCompleted = false;
        // Spawn entries whose spawner has not finished yet.
        int PendingEntries = 0;
    };
    using WaveList = std::vector<std::shared_ptr<WaveRuntime>>;

    // The enemy object templates, by the names the enemy database gives; without them nothing spawns.
    std::shared_ptr<const engine::TemplateLibrary> enemyTemplates;
    // The development test modes; the stage's waves stand aside while one runs.
    bool IsBossTestMode = false;
    bool IsBotTestMode = false;

    // Replaces the wave list with one inactive wave per wave configuration of the stage, in order, and
    // starts again from its first wave.
    void BuildWaveList(const StageConfigSO& stage);
    const WaveList& Waves() const { return waves_; }
    // Waves activated so far: the list position of the next wave to activate.
    int NextWaveIndex() const { return nextWaveIndex_; }
    // Starts the next wave, unless every wave was started or the one before it is not completed.
    void ActivateNextWave();
    // Raises OnWaveStarted and starts the wave's spawners (after the wave delay, in gameplay seconds).
    void StartWave(const std::shared_ptr<WaveRuntime>& wave);
    // Once per combat frame: completes every active wave whose spawners have finished and whose
    // EnemyCountRemain (0 when negative or without configuration) covers the live enemies of the run,
    // then starts the next.
    void UpdateWaveProgression();
    // Cancels and forgets the run's spawn cancellation; a spawner waiting on it ends without spawning.
    void CancelSpawnTasks();
    // Every wave completed with nothing pending; no further wave starts.
    void MarkStageWavesCompleted();
    // An enemy made by another during combat (summoner, splitter), counted as alive and planned. Refused
    // outside combat (not Loop, death sequence, multiplier 0), for ids below 1, without configuration,
    // template, registry or pool, and when the registry is full and no idle pooled instance is left.
    bool TrySpawnSummonedEnemy(int enemyId, engine::Vector3 position, engine::Quaternion rotation,
                               BaseEnemyControl*& spawned);
    // A stage enemy standing in for another (the mimic's reveal); the live-enemy count stays as it is.
    // False without configuration, template or pool, or when the registry refuses the instance.
    bool TrySpawnStageEnemyReplacement(int enemyId, engine::Vector3 position, engine::Quaternion rotation,
                                       BaseEnemyControl*& replacement);
    // The first entry of CurrentStage, in wave and entry order, spawning enemyId; false, no entry and index
    // 0 when none does. The entry lives as long as that stage configuration.
    bool TryGetActiveStageEntry(int enemyId, const WayEnemy*& entry, int& waveIndex) const;
    // The entry of the latest active wave that spawns enemyId, with that wave's Index; without one, no
    // entry and GetCurrentCombatWaveIndex. The entry lives as long as the wave list.
    void TryGetSummonScaling(int enemyId, const WayEnemy*& entry, int& waveIndex) const;
    // Index of the last active wave (at least 0); with none active, the last started one (at least 0).
    int GetCurrentCombatWaveIndex() const;
    // The enemies a stage plans: the entries' counts, negative ones as 0; 0 without a stage.
    static int CountPlannedEnemies(const StageConfigSO* stage);
    // The wave list's size, else CurrentStage's wave configurations, else 0.
    int WaveCount() const;
    // -1 without waves; the first active wave's position; with none active the last started one, within
    // the list.
    int CurrentActiveWaveIndex() const;
    // The run stage's AttackDistance; 1.5 without a run stage.
    float EnemyAttackDistance() const;
    // Scales the enemy as the run mode does for the wave; a campaign boss wave takes the wave-0 scaling
    // times the boss bonus, with the bosses' base stats.
    void ApplyRunScaling(BaseEnemyControl* enemy, int waveIndex);
    // In a campaign run with a save record: the stage's completed-wave progress reaches waveIndex + 1
    // (restarting for a new stage). The record is not written here.
    void RecordCampaignWaveCompleted(int waveIndex);

    // Test modes
    // Development operations on the running run: each answers whether it acted and a text for the tool.
    // A refusal changes nothing.
    // One enemy kind a bot test spawns, and how many.
    struct BotTestEntry {
        int EnemyID = 0;
        int EnemyCount = 1;
    };
    // The stage's waves were stopped and no test mode runs.
    bool IsStageSpawningStopped() const { return stageSpawningStopped_ && !IsBossTestMode && !IsBotTestMode; }
    // Bot entries whose spawner has not finished.
    int PendingBotEntries() const { return pendingBotEntries_; }
    // The stage's waves stop and only these bots spawn, unscaled, at the arena's spawn points.
    bool TryStartBotTest(const std::vector<BotTestEntry>& entries, std::string& message);
    // The bots join the run as it stands, unscaled, at the position (else the arena's spawn points).
    bool TrySpawnTestBots(const std::vector<BotTestEntry>& entries, std::optional<engine::Vector3> position,
                          std::string& message);
    // Only the stage's first Boss wave runs; no wave completes.
    bool TryStartBossTest(std::string& message);
    // The configured stage replaces the running one and starts from its first wave.
    bool TryChangeStageForTest(int stageId, std::string& message);
    bool TryStopStageSpawning(bool clearActiveEnemies, std::string& message);
    // 0-based target; the waves from it on run again.
    bool TryJumpToWave(int targetWaveIndex, std::string& message);
    // Spawns one entry's bots, one per frame; PendingBotEntries falls by one however it ends.
    engine::Task<void> SpawnBotTestEntryAsync(BotTestEntry entry, engine::CancellationToken cancellation,
                                              std::optional<engine::Vector3> position = std::nullopt);

    // The frame loop; see gameplay_manager.cpp for the frame order.
    void Update() override;
    void OnApplicationFocus(bool focused) override { hasApplicationFocus_ = focused; }
    void OnApplicationPause(bool paused) override { isApplicationPaused_ = paused; }
    void OnDestroy() override;

private:
    void EnterState(GameplayState state);
    void EnterMainMenu();
    void EnterReady();
    void EnterLoop();
    void EnterPause();
    void EnterEndGame();
    void EnterReviving();
    // Run start (private)
    // The entry action of LoadLevel: stage, reset, map, waves and hero, then Ready (MainMenu on failure).
    void LoadLevel();
    // The skills and object of the current hero go; currentPlayer is cleared.
    void RemoveCurrentPlayer();
    void FreezeEnemiesForExternalDisplacement();
    // Drops and prewarm (private)
    void CancelMenuPrewarm();
    std::unique_ptr<engine::CancellationTokenSource> menuPrewarmCancellation_;
    static inline std::vector<EconomyControl*> activeDropsScratch_;
    // Pause and Reviving advance only the queued knockbacks.
    void UpdateQueuedKnockbacksOutsideLoop();

    // Run end
    using SharedSource = std::shared_ptr<engine::CancellationTokenSource>;
    SharedSource NewSequenceSource();
    engine::Task<> CompleteDeathSequence(float duration, SharedSource source);
    engine::Task<> RunUndyingReviveSequence(PlayerGameplayStats* stats, SharedSource source);
    // The source is still the one stored and not cancelled; the revive also needs Reviving.
    bool IsCurrentDeathSequence(const SharedSource& source) const;
    bool IsCurrentReviveSequence(const SharedSource& source) const;
    SharedSource deathSequenceCancellation_;
    SharedSource reviveSequenceCancellation_;
    std::string activePlayId_;
    std::string activePlayType_ = "home";
    int activeStagePlayNumber_ = 0;
    bool runTrackingFinished_ = false;
    bool runStartLogged_ = false;
    bool bossBattleStarted_ = false;
    std::optional<int> bossBattleStartMilliseconds_;
    bool lastRunIsLoss_ = false;
    static inline std::vector<BaseEnemyControl*> activeEnemiesScratch_;

    // Waves (private)
    // A summoned or replacement enemy (on its pooled instance) takes the run scaling and stats of its wave
    // entry, then stands, active, where it was asked for.
    void ScaleAndPlaceCombatEnemy(engine::GameObject& instance, BaseEnemyControl& enemy, int waveIndex,
                                  const WayEnemy* entry, engine::Vector3 position,
                                  engine::Quaternion rotation);
    // How SpawnWayEnemyDirectlyAsync spawns: the stage's spawners scale and report; others may not.
    struct DirectSpawnOptions {
        bool applyStageScaling = true;
        bool reportStageDebug = true;
        std::optional<engine::Vector3> spawnPositionOverride;
    };
    engine::Task<void> SpawnWaveDelayedAsync(std::shared_ptr<WaveRuntime> wave, float delay,
                                             engine::CancellationToken cancellation);
    engine::Task<void> SpawnWayEnemyAsync(std::shared_ptr<WaveRuntime> wave, int entryIndex,
                                          engine::CancellationToken cancellation);
    engine::Task<void> SpawnWayEnemyDirectlyAsync(std::shared_ptr<WaveRuntime> wave, int entryIndex,
                                                  engine::CancellationToken cancellation,
                                                  DirectSpawnOptions options);
    // Counts gameplay seconds in Loop only; false once cancelled or in MainMenu or EndGame.
    engine::Task<bool> WaitForGameplayDelayAsync(float duration, engine::CancellationToken cancellation);
    // True once in Loop; false once cancelled or in MainMenu or EndGame.
    engine::Task<bool> WaitUntilLoopStateAsync(engine::CancellationToken cancellation);
    // The spawn cancellation's token; the manager's end-of-life token without one.
    engine::CancellationToken SpawnCancellationToken();
    // One stage enemy of the entry at position: false when no instance could be had or the registry
    // refused it (released uncounted).
    bool SpawnStageEnemy(engine::GameObject* enemyTemplate, const EnemyConfigs& config, const WayEnemy& entry,
                         int waveIndex, bool applyStageScaling, engine::Vector3 position);
    // The run's wave step of the EndGame entry: spawning stops and the test modes end.
    void StopWaveSpawningForRunEnd();
    // Test modes (private)
    class PendingBotEntryRelease;
    // Cancels the spawners under a new cancellation and, when asked, removes every live enemy silently.
    void RestartSpawning(bool clearActiveEnemies);
    // The first refusal text for the entries; empty when all are fit.
    static std::string ValidateBotEntries(const std::vector<BotTestEntry>& entries);

    WaveList waves_;
    int nextWaveIndex_ = 0;
    std::unique_ptr<engine::CancellationTokenSource> spawnCancellation_;
    bool stageSpawningStopped_ = false;
    int pendingBotEntries_ = 0;

    GameplayState state_ = GameplayState::MainMenu;
    bool isChangingState_ = false;
    GameplayState stateBeingEntered_ = GameplayState::MainMenu;
    float timeMulti_ = 1.0f;
    float totalTime_ = 0.0f;
    float timeDelta_ = 0.0f;
    float runGameplaySeconds_ = 0.0f;
    bool hasForcedOutcome_ = false;
    bool forcedOutcomeIsLoss_ = false;
    bool isPlayerDeathSequenceRunning_ = false;
    bool hasApplicationFocus_ = true;
    bool isApplicationPaused_ = false;
    AnimationPause animationPause_;
    std::unique_ptr<RunModeBase> runMode_;
    std::shared_ptr<StageConfigSO> runStageConfig_;
    // Run start (fields)
    engine::Ref<PlayerControl> currentPlayer_;
    bool hasPendingRunStart_ = false;
    int pendingEnergyCost_ = 0;
    float pendingRewardMultiplier_ = 1.0f;
    std::string pendingPlayType_ = "home";
    bool awaitingInitialWave_ = false;
    std::shared_ptr<const EquipmentRunSnapshot> activeEquipmentRunSnapshot_;
    // Reused by ResetAbilityHud.
    std::vector<UIAbilityHUDController*> abilityHudControllers_;
};

}  // namespace game
