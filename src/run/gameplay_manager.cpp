#include "run/gameplay_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "config/config_holder.h"
#include "config/hero_database.h"
#include "config/stage_config.h"
#include "core/utils/gp_utitlities.h"
#include "data/data_manager.h"
#include "data/records/player_default_config.h"
#include "enemies/enemies_controller.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "engine/time.h"
#include "hero/combat_stats.h"
#include "hero/player_animator.h"
#include "hero/player_control.h"
#include "pets/combat/pet_combat_runtime.h"
#include "progression/progression_bar_service.h"
#include "roguelike/roguelike_system.h"
#include "run/camera/camera_control.h"
#include "run/environment_control.h"
#include "run/equipment/equipment_run_snapshot.h"
#include "run/modes/run_mode_factory.h"
#include "services/playtime_tracker.h"
#include "skills/framework/abilities_manager.h"

namespace game {

namespace {

// The run's hero's animator, when there is a hero with one.
PlayerAnimator* RunHeroAnimator() {
    PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    return hero != nullptr ? hero->GetPlayerAnimator() : nullptr;
}

void PauseRunHeroAnimation(bool paused) {
    if (PlayerAnimator* animator = RunHeroAnimator()) animator->SetGameplayPaused(paused);
}

// A hero with combat stats at 0 health or less; a hero without them counts as alive.
bool RunHeroIsDead() {
    PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    const CombatStats* stats = hero != nullptr ? hero->GetCombatStats() : nullptr;
    return stats != nullptr && stats->Health() <= 0;
}

// The health a hero killed in the last run stands with in the main menu: the saved stat, else the default
// configuration's, else 10.
float MainMenuHeroHealth() {
    if (DataManager::PlayerData && DataManager::PlayerData->PlayerStats)
        return DataManager::PlayerData->PlayerStats->Health;
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder && holder->PlayerDefaultConfig ? holder->PlayerDefaultConfig->Health : 10.0f;
}

// The run's hero stops fighting, turns back to the camera and stands again when the run killed him.
void ReturnRunHeroToMainMenu() {
    PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    if (hero == nullptr) return;
    hero->StopCombat();
    hero->RotateToDefaultSmooth(0.5f);
    if (RunHeroIsDead()) hero->GetCombatStats()->SetHealth(MainMenuHeroHealth());
}

}  // namespace

namespace {

const engine::StaticResetRegistration kGameplayManagerReset{"GameplayManager", [] {
                                                                GameplayManager::OnUpdateEvent.Clear();
                                                                GameplayManager::OnWaveStarted.Clear();
                                                                GameplayManager::OnTimeMultiChanged.Clear();
                                                                GameplayManager::OnRunGameStartLogged.Clear();
                                                                GameplayManager::CurrentStageConfig.reset();
                                                            }};

// A difference below a millionth of the larger magnitude, with a floor for values near 0.
bool ApproximatelyEqual(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

// Saves and sets the change-in-progress bookkeeping; restores it however the change ends.
class StateChangeScope {
public:
    StateChangeScope(bool& changing, GameplayState& entering, GameplayState state)
        : changing_(changing), entering_(entering), savedChanging_(changing), savedEntering_(entering) {
        changing_ = true;
        entering_ = state;
    }
    StateChangeScope(const StateChangeScope&) = delete;
    StateChangeScope& operator=(const StateChangeScope&) = delete;
    ~StateChangeScope() {
        changing_ = savedChanging_;
        entering_ = savedEntering_;
    }

private:
    bool& changing_;
    GameplayState& entering_;
    bool savedChanging_;
    GameplayState savedEntering_;
};

}  // namespace

GameplayManager::GameplayManager() = default;
GameplayManager::~GameplayManager() = default;

void GameplayManager::ChangeState(GameplayState state) {
    const GameplayState current = isChangingState_ ? stateBeingEntered_ : state_;
    if (state == current) return;
    const bool runClosed = state_ == GameplayState::MainMenu || state_ == GameplayState::EndGame;
    if (runClosed && (state == GameplayState::Pause || state == GameplayState::Loop)) {
        engine::Log::Warning("GameplayManager: {} refused in {}; no run is in progress",
                             GameplayStateName(state), GameplayStateName(state_));
        return;
    }
    if (state_ == GameplayState::Reviving) CancelUndyingReviveSequence();
    const StateChangeScope scope(isChangingState_, stateBeingEntered_, state);
    if (state != GameplayState::MainMenu) {
        CancelMenuPrewarm();
        state_ = state;
    }
    EnterState(state);
}

void GameplayManager::EnterState(GameplayState state) {
    switch (state) {
        case GameplayState::MainMenu:
            EnterMainMenu();
            return;
        case GameplayState::LoadLevel:
            LoadLevel();
            return;
        case GameplayState::Ready:
            EnterReady();
            return;
        case GameplayState::Loop:
            EnterLoop();
            return;
        case GameplayState::Pause:
            EnterPause();
            return;
        case GameplayState::EndGame:
            EnterEndGame();
            return;
        case GameplayState::Reviving:
            EnterReviving();
            return;
    }
}

void GameplayManager::EnterMainMenu() {
    state_ = GameplayState::MainMenu;
    CancelPlayerDeathSequence();
    FinalizeAbandonedRun();
    runMode_.reset();
    EndEquipmentRunSnapshot();
    if (environmentControl) {
        environmentControl->ResetPetPositions();
        environmentControl->StopRuntimeVfxForMainMenu();
        environmentControl->LoadMapForCurrentLevelProgress();
    }
    CancelSpawnTasks();
    IsBossTestMode = false;
    IsBotTestMode = false;
    stageSpawningStopped_ = false;
    pendingBotEntries_ = 0;
    hasPendingRunStart_ = false;
    awaitingInitialWave_ = false;
    pendingEnergyCost_ = 0;
    pendingRewardMultiplier_ = 1.0f;
    ActiveRunRewardMultiplier = 1.0f;
    ActiveRunEnergyCost = 0;
    waves_.clear();
    nextWaveIndex_ = 0;
    ClearRunDrops();
    if (EnemiesController* enemies = Enemies()) enemies->ClearAllActiveEnemiesSilent();
    if (engine::Ref<AbilitiesManager> abilities = AbilitiesManager::Instance()) abilities->StopAllAbilities();
    animationPause_.hero = false;
    PauseRunHeroAnimation(false);
    ReturnRunHeroToMainMenu();
    PrewarmNextRunAsync().Forget();
}

void GameplayManager::EnterReady() {
    totalTime_ = 0.0f;
    timeDelta_ = 0.0f;
    ChangeState(TryActivatePendingMainMenuRun() ? GameplayState::Loop : GameplayState::MainMenu);
}

void GameplayManager::EnterLoop() {
    if (activePlayId_.empty()) StartRunTracking();
    SyncAnimationPauseForTimeScale();
}

void GameplayManager::EnterPause() {
    animationPause_ = {.hero = true, .enemies = true};
    PauseRunHeroAnimation(true);
    FreezeEnemiesForExternalDisplacement();
}

// Paused or reviving, enemies are pushed only by queued knockbacks, which start from where they stand.
void GameplayManager::FreezeEnemiesForExternalDisplacement() {
    EnemiesController* enemies = Enemies();
    if (enemies == nullptr) return;
    enemies->SetGameplayPaused(true);
    enemies->FreezeMovementForExternalDisplacement();
}

void GameplayManager::EnterEndGame() {
    PetCombatRuntime::EndRun();
    CancelPlayerDeathSequence();
    const bool heroIsDead = RunHeroIsDead();
    const bool isLoss = hasForcedOutcome_ ? forcedOutcomeIsLoss_ : RunMode().IsLoss(heroIsDead);
    lastRunIsLoss_ = isLoss;
    FinishRunTracking(isLoss ? "lose" : "win");
    ProgressionBarService::CommitRun();
    StopWaveSpawningForRunEnd();
    MarkCurrentStageRunCompleted();
    if (EnemiesController* enemies = Enemies()) enemies->CompletePendingMovementJob();
    FinalizeRunRewards(isLoss);
    RunMode().OnRunFinished(isLoss);
    if (environmentControl) {
        // The run's frozen stats, else the saved ones.
        const PlayerData* save = DataManager::PlayerData ? &*DataManager::PlayerData : nullptr;
        std::optional<PlayerStats> stats;
        if (ActiveEquipmentRunSnapshot()) {
            stats = ActiveEquipmentRunSnapshot()->Stats();
        } else if (save != nullptr && save->PlayerStats) {
            stats = *save->PlayerStats;
        }
        environmentControl->ResetAttackRangeScale(stats ? &*stats : nullptr);
    }
    if (ShowEndGame) {
        ShowEndGame(isLoss);
    } else {
        engine::Log::Error("GameplayManager: no end screen is wired; the run stays at its end");
    }
}

void GameplayManager::EnterReviving() {
    animationPause_ = {.hero = false, .enemies = true};
    PauseRunHeroAnimation(false);
    FreezeEnemiesForExternalDisplacement();
}

bool GameplayManager::PauseGameplay() {
    if (state_ != GameplayState::Loop) return false;
    ChangeState(GameplayState::Pause);
    return state_ == GameplayState::Pause;
}

bool GameplayManager::ResumeGameplay() {
    if (state_ != GameplayState::Pause) return false;
    ChangeState(GameplayState::Loop);
    return state_ == GameplayState::Loop;
}

bool GameplayManager::ResumeGameplayAfterCombatInterruption() {
    if (state_ == GameplayState::Pause) {
        ChangeState(GameplayState::Loop);
        if (state_ != GameplayState::Loop) return false;
    } else if (state_ != GameplayState::Loop) {
        return false;
    }
    // The hero's combat interruption (InterruptCombat) joins here with the hero.
    return true;
}

bool GameplayManager::ResumeGameplayFromRoguelikeOffer() {
    if (const engine::Ref<RoguelikeSystem>& offers = RoguelikeSystem::Instance()) offers->NotifyOfferClosed();
    return ResumeGameplayAfterCombatInterruption();
}

bool GameplayManager::IsGameplayPaused() const {
    switch (state_) {
        case GameplayState::Loop:
            return timeMulti_ <= 0.0f;
        case GameplayState::Pause:
        case GameplayState::Reviving:
            return true;
        default:
            return false;
    }
}

void GameplayManager::SetTimeMulti(float value) {
    if (!std::isfinite(value)) {
        engine::Log::Warning("GameplayManager: time multiplier {} refused; it stays {}", value, timeMulti_);
        return;
    }
    value = std::max(value, 0.0f);
    if (ApproximatelyEqual(value, timeMulti_)) return;
    timeMulti_ = value;
    if (EnemiesController* enemies = Enemies()) enemies->SetGameplaySpeed(value);
    if (PlayerAnimator* animator = RunHeroAnimator()) animator->SetGameplaySpeed(value);
    SyncAnimationPauseForTimeScale();
    OnTimeMultiChanged(value);
}

float GameplayManager::CurrentTimeMulti() {
    const engine::Ref<GameplayManager>& instance = Instance();
    return instance ? instance->timeMulti_ : 1.0f;
}

float GameplayManager::GameplayDeltaTime() {
    const engine::Ref<GameplayManager>& instance = Instance();
    if (instance && instance->IsGameplayPaused()) return 0.0f;
    return engine::Time::deltaTime() * CurrentTimeMulti();
}

double GameplayManager::GameplayTime() {
    const engine::Ref<GameplayManager>& instance = Instance();
    return instance ? static_cast<double>(instance->totalTime_) : engine::Time::time();
}

void GameplayManager::GameplaySecondsCondition::Start(const engine::TaskScheduler&) {
    end = GameplayTime() + seconds;
}

bool GameplayManager::GameplaySecondsCondition::IsDue(const engine::FrameTime&, int64_t) const {
    return GameplayTime() >= end;
}

GameplayManager::GameplaySecondsWait GameplayManager::WaitGameplaySeconds(float seconds,
                                                                          engine::CancellationToken token) {
    return GameplaySecondsWait(GameplaySecondsCondition{std::max(static_cast<double>(seconds), 0.0)},
                               std::move(token));
}

void GameplayManager::SyncAnimationPauseForTimeScale() {
    if (state_ == GameplayState::Loop || state_ == GameplayState::Pause) {
        const bool paused = state_ != GameplayState::Loop || timeMulti_ <= 0.0f;
        animationPause_ = {.hero = paused, .enemies = paused};
    } else if (state_ == GameplayState::Reviving) {
        animationPause_ = {.hero = false, .enemies = true};
    } else {
        return;
    }
    if (EnemiesController* enemies = Enemies()) enemies->SetGameplayPaused(animationPause_.enemies);
    PauseRunHeroAnimation(animationPause_.hero);
}

RunModeBase& GameplayManager::RunMode() {
    if (!runMode_) runMode_ = RunModeFactory::Get(RunModeType::Campaign);
    return *runMode_;
}

void GameplayManager::SetRunMode(std::unique_ptr<RunModeBase> runMode) {
    runMode_ = std::move(runMode);
    runStageConfig_.reset();
    CurrentStageConfig.reset();
}

std::unique_ptr<RunModeBase> GameplayManager::ReleaseRunMode() {
    return std::move(runMode_);
}

std::shared_ptr<StageConfigSO> GameplayManager::CurrentStage() const {
    return runStageConfig_ ? runStageConfig_ : CurrentStageConfig;
}

// One frame, in the update group of the run manager (first of the frame's updates, see
// run/run_update_groups.h). The whole frame runs in this order:
//   host phases   time, input, first-frame hooks, task continuations (in the order their waits were
//                 registered), update, animation, late update, end of frame;
//   update        (a) this loop: GP_Utitlities::ResetCache, then steps 1 to 11 below; (b) the hero's
//                 in-run stats; (c) hero projectiles; (d) enemy projectiles; (e) every other behaviour,
//                 each group in enable order;
//   animation     particle systems and animators advance; animation events fire, animator by animator in
//                 creation order;
//   late update   the collision system (RemoveInvalidColliders, EvaluateCollisions), then presentation.
// Loop steps: 1 the run's real duration; 2 outside Loop the frame ends here, after the queued knockbacks
// in Pause (frame time) and Reviving (unscaled frame time); 3 the gameplay delta; 4 wave progression; 5 the
// run mode's OnRunUpdate; 6 its forced outcome; 7 the enemy registry completes last frame's movement job; 8
// the hero; 9 the enemies; 10 OnUpdateEvent; 11 the registry schedules this frame's movement job, then the
// rules. Steps 8 to 11 are skipped once the state leaves Loop; the movement job is pending from step 11 to
// step 7 of the next frame. The hero fills step 8 as he comes.
void GameplayManager::Update() {
    GP_Utitlities::ResetCache();
    if (state_ == GameplayState::Loop && hasApplicationFocus_ && !isApplicationPaused_ &&
        !PlaytimeTracker::IsWatchingAds) {
        runGameplaySeconds_ += engine::Time::deltaTime();
    }
    if (state_ != GameplayState::Loop) {
        UpdateQueuedKnockbacksOutsideLoop();
        return;
    }

    timeDelta_ = engine::Time::deltaTime() * timeMulti_;
    totalTime_ += timeDelta_;
    UpdateWaveProgression();
    RunMode().OnRunUpdate(timeDelta_);
    if (!hasForcedOutcome_ && !isPlayerDeathSequenceRunning_) {
        bool isLoss = false;
        if (RunMode().TryGetForcedOutcome(isLoss)) {
            hasForcedOutcome_ = true;
            forcedOutcomeIsLoss_ = isLoss;
            ChangeState(GameplayState::EndGame);
            return;
        }
    }
    if (state_ != GameplayState::Loop) return;
    EnemiesController* enemies = Enemies();
    if (enemies != nullptr) enemies->CompleteJobsAndSync(timeDelta_);
    if (state_ != GameplayState::Loop) return;
    if (PlayerControl* hero = GP_Utitlities::GetPlayerControl()) hero->OnUpdate(timeDelta_);
    if (state_ != GameplayState::Loop) return;
    if (enemies != nullptr) enemies->OnUpdate(timeDelta_);
    if (state_ != GameplayState::Loop) return;
    OnUpdateEvent(timeDelta_);
    if (state_ != GameplayState::Loop) return;
    if (enemies != nullptr) enemies->ScheduleJobs(timeDelta_);
    CheckGameRules();
}

void GameplayManager::UpdateQueuedKnockbacksOutsideLoop() {
    EnemiesController* enemies = Enemies();
    if (enemies == nullptr) return;
    if (state_ == GameplayState::Reviving) {
        enemies->UpdateQueuedKnockbacks(engine::Time::unscaledDeltaTime());
    } else if (state_ == GameplayState::Pause) {
        enemies->UpdateQueuedKnockbacks(engine::Time::deltaTime());
    }
}

EnemiesController* GameplayManager::Enemies() const {
    if (enemiesController) return enemiesController.Get();
    return EnemiesController::Instance().Get();
}

// A dead hero begins the death sequence and nothing else is tested: death beats the last kill of the same
// frame. A stage whose every wave completed ends once no enemy is left; a run without waves never ends by
// these rules.
void GameplayManager::CheckGameRules() {
    if (state_ != GameplayState::Loop) return;
    if (RunHeroIsDead()) {
        const PlayerControl* hero = GP_Utitlities::GetPlayerControl();
        BeginPlayerDeathSequence(hero->DeathPresentationDuration());
        return;
    }
    if (stageSpawningStopped_ || IsBossTestMode || waves_.empty()) return;
    const bool allCompleted =
        std::all_of(waves_.begin(), waves_.end(), [](const auto& wave) { return wave->IsCompleted; });
    const EnemiesController* enemies = Enemies();
    if (allCompleted && (enemies == nullptr || enemies->EnemyRemain == 0))
        ChangeState(GameplayState::EndGame);
}

engine::CancellationToken GameplayManager::PrewarmCancellationToken() {
    if (state_ != GameplayState::MainMenu) {
        engine::CancellationTokenSource cancelled;
        cancelled.Cancel();
        return cancelled.Token();
    }
    if (!menuPrewarmCancellation_)
        menuPrewarmCancellation_ = std::make_unique<engine::CancellationTokenSource>();
    return menuPrewarmCancellation_->Token();
}

void GameplayManager::CancelMenuPrewarm() {
    if (!menuPrewarmCancellation_) return;
    // Moved out first: a prewarm step resumed by the cancellation sees no source.
    const std::unique_ptr<engine::CancellationTokenSource> cancelled = std::move(menuPrewarmCancellation_);
    cancelled->Cancel();
    cancelled->Dispose();
}

void GameplayManager::OnDestroy() {
    // A duplicate that destroys itself on waking owns no run.
    if (IsInstance()) {
        CameraControl::OnInGameTransitionCompleted.UnRegister(
            ActionSealed<>::Handler::Bind<&GameplayManager::StartInitialWaveAfterCameraTransition>(this));
        EndEquipmentRunSnapshot();
    }
    CancelMenuPrewarm();
    CancelPlayerDeathSequence();
    CancelSpawnTasks();
}

}  // namespace game
