// The run's analytics tracking: its start, boss battle and end, their timing and identifiers, and the
// bus notices of a finished run.
#include <algorithm>
#include <cmath>
#include <exception>

#include "core/event_manager.h"
#include "core/utils/gp_utitlities.h"
#include "data/data_manager.h"
#include "enemies/enemies_controller.h"
#include "engine/platform/guid.h"
#include "engine/scene/guarded_call.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "run/gameplay_manager.h"
#include "run/modes/run_mode_base.h"
#include "services/playtime_tracker.h"
#include "services/user_behavior_tracker.h"

namespace game {

namespace {

// Without a hero, or without its combat stats, the result is a default-initialized record, so the
// boss and end events can be sent without either check at the call.
TrackedHeroStats RunHeroStats() {
    PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    const CombatStats* stats = hero != nullptr ? hero->GetCombatStats() : nullptr;
    if (stats == nullptr) return {};
    return {.Health = stats->Health(),
            .DamagePunch = stats->DamagePunch(),
            .RangePunch = stats->RangePunch(),
            .RatePunch = stats->RatePunch(),
            .CriticalChance = stats->CriticalChange(),
            .CriticalDamage = stats->CriticalDamage(),
            .KnockBack = stats->KnockBack(),
            .LifeSteal = stats->LifeSteal(),
            .Level = stats->Level()};
}

}  // namespace

// Opens a new play: a fresh identifier, all flags cleared and the gameplay clock at zero, before
// anything is sent. The reset comes ahead of the try block, so a failing tracker still leaves a
// consistent untracked run.
void GameplayManager::StartRunTracking() {
    activePlayId_ = engine::Guid::NewGuid().ToString();
    // A run started without a pending play type is tracked as "home".
    activePlayType_ = pendingPlayType_.empty() ? "home" : pendingPlayType_;
    runTrackingFinished_ = false;
    runStartLogged_ = false;
    bossBattleStarted_ = false;
    bossBattleStartMilliseconds_.reset();
    runGameplaySeconds_ = 0.0f;
    try {
        activeStagePlayNumber_ = DataManager::IncrementStageAttempt();
        if (engine::Ref<PlaytimeTracker> playtime = PlaytimeTracker::Instance()) playtime->SetGameStart();
        runStartLogged_ = UserBehaviorTracker::SendStartGameTracking(activePlayId_, activePlayType_,
                                                                     activeStagePlayNumber_);
        // Follow-up work on the logged start happens only once the tracker has accepted it.
        if (runStartLogged_) OnRunGameStartLogged(activePlayId_);
    } catch (...) {
        engine::LogCaughtFailure(
            "GameplayManager: numbering or logging the run's start (the run goes on "
            "untracked)");
        // The exception may come after the start was accepted, so the flag is withdrawn here. With
        // it false no boss or end event is sent, while activePlayId_ stays set and
        // FinishRunTracking still emits its bus notices.
        runStartLogged_ = false;
    }
    // TrackBossWaveStarted does nothing until the start is logged, so a boss wave that became
    // active earlier is caught up here.
    const bool bossWaveActive = std::any_of(waves_.begin(), waves_.end(), [](const auto& wave) {
        return wave->IsActive && wave->Config && wave->Config->WaveType == WaveType::Boss;
    });
    if (bossWaveActive) TrackBossWaveStarted();
}

// Sends the battle start at most once per run, and only after a logged start, so that no battle
// event lacks its run.
void GameplayManager::TrackBossWaveStarted() {
    if (bossBattleStarted_ || activePlayId_.empty() || !runStartLogged_) return;
    bossBattleStarted_ = true;
    bossBattleStartMilliseconds_ = GetRunDurationMilliseconds();
    UserBehaviorTracker::SendBattleStartTracking(activePlayId_, activeStagePlayNumber_, RunHeroStats(),
                                                 *bossBattleStartMilliseconds_);
}

// Closes the tracking once: the cleared activePlayId_ and runTrackingFinished_ turn a second call
// into nothing. A "quit" result emits no bus notices, yet its end event is still sent if the start
// was logged.
void GameplayManager::FinishRunTracking(const std::string& result) {
    if (runTrackingFinished_ || activePlayId_.empty()) return;
    const bool quit = result == "quit";
    const EnemiesController* enemies = Enemies();
    const int kills = enemies != nullptr ? enemies->TotalKill : 0;
    if (kills > 0 && !quit) {
        EventManager::EmitData("RunEnemiesKilled", kills);
        // Kills go out twice, once under the general name and once under the challenge or main
        // name, depending on whether the mode's context has a challenge type.
        const bool challenge = RunMode().GetTrackingContext().ChallengeType().has_value();
        EventManager::EmitData(challenge ? "RunEnemiesKilledChallenge" : "RunEnemiesKilledMain", kills);
    }
    if (!quit) EventManager::Emit("RunCompleted");
    if (runStartLogged_) {
        const int duration = GetRunDurationMilliseconds();
        std::optional<int> battleDuration;
        // The battle lasts from its start mark to the run's end: a boss begun at 42000 ms in a run
        // of 60500 ms gives 18500. Without a boss battle the value stays empty rather than zero.
        if (bossBattleStarted_ && bossBattleStartMilliseconds_)
            battleDuration = std::max(0, duration - *bossBattleStartMilliseconds_);
        UserBehaviorTracker::SendEndGameTracking(activePlayId_, activePlayType_, activeStagePlayNumber_,
                                                 result, duration, bossBattleStarted_, battleDuration,
                                                 RunHeroStats());
    }
    if (engine::Ref<PlaytimeTracker> playtime = PlaytimeTracker::Instance()) playtime->SetGameEnd();
    runTrackingFinished_ = true;
    runStartLogged_ = false;
    // Cleared last, because the end event above still needs the identifier.
    activePlayId_.clear();
}

// Converts the accumulated gameplay seconds, widened to double before the multiplication. For
// example 0.0625 s is 62.5 ms and gives 62, while 0.1875 s is 187.5 ms and gives 188.
int GameplayManager::GetRunDurationMilliseconds() const {
    // nearbyint rounds half to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(static_cast<double>(runGameplaySeconds_) * 1000.0));
}

}  // namespace game
