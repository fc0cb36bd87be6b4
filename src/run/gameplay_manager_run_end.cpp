// The run's end: the hero's death sequence, the undying revive, the settling of enemies at the end, and the
// record-keeping of a finished or abandoned run.
#include <algorithm>
#include <cmath>

#include "config/stage_config.h"
#include "core/utils/gp_utitlities.h"
#include "data/data_manager.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "enemies/states/enemy_reaction_states.h"
#include "engine/platform/player_prefs.h"
#include "engine/time.h"
#include "hero/combat_stats.h"
#include "hero/player_animator.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "offers/energy/heart_system.h"
#include "progression/main_menu_upgrade_manager.h"
#include "progression/progression_bar_service.h"
#include "run/camera/camera_control.h"
#include "run/economy_control.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"
#include "run/modes/run_mode_base.h"
#include "ui/widgets/animation_lib_hash.h"

namespace game {

namespace {

// Empties the given member, then cancels and disposes the source it held; a null member is
// ignored. A sequence keeps its own shared pointer, so it can still ask its source about
// cancellation after the member has been cleared.
void DisposeSource(std::shared_ptr<engine::CancellationTokenSource>& source) {
    if (!source) return;
    // Cleared first: a task resumed by the cancellation sees its source replaced.
    const std::shared_ptr<engine::CancellationTokenSource> cancelled = std::move(source);
    source.reset();
    cancelled->Cancel();
    cancelled->Dispose();
}

// The revive without an effect animation report ends after this many real seconds.
constexpr float kReviveEffectFallbackSeconds = 1.0f;

}  // namespace

// Linked to the manager's destroy token, so a sequence ends when its own source is cancelled or
// when the manager is destroyed.
GameplayManager::SharedSource GameplayManager::NewSequenceSource() {
    return std::make_shared<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource(GetCancellationTokenOnDestroy()));
}

// The order of the two tests matters. The source is held by the sequence itself and can be read at
// any time, while the member belongs to the manager, which may be gone once the source is
// cancelled. The pointer comparison turns away a sequence that a newer one has replaced.
bool GameplayManager::IsCurrentDeathSequence(const SharedSource& source) const {
    return !source->IsCancellationRequested() && deathSequenceCancellation_ == source;
}

bool GameplayManager::IsCurrentReviveSequence(const SharedSource& source) const {
    return !source->IsCancellationRequested() && reviveSequenceCancellation_ == source &&
           state_ == GameplayState::Reviving;
}

// --- Death ---

void GameplayManager::BeginPlayerDeathSequence(float presentationDuration) {
    if (isPlayerDeathSequenceRunning_ || state_ == GameplayState::MainMenu ||
        state_ == GameplayState::EndGame)
        return;
    // Set before the calls below, so a death reported again from inside them meets the guard
    // above.
    isPlayerDeathSequenceRunning_ = true;
    if (EnemiesController* enemies = Enemies()) enemies->FreezeCombatForPlayerDeath();
    DisposeSource(deathSequenceCancellation_);
    deathSequenceCancellation_ = NewSequenceSource();
    // NaN, infinite and negative durations all become 0; an infinite one would keep the wait loop
    // in CompleteDeathSequence from ending.
    const float duration = std::isfinite(presentationDuration) ? std::max(presentationDuration, 0.0f) : 0.0f;
    if (engine::Ref<CameraControl> camera = CameraControl::Instance())
        camera->TransitionToLoseGamePose(duration);
    CompleteDeathSequence(duration, deathSequenceCancellation_).Forget();
}

// `this` is touched only while the source is uncancelled: the manager's destruction cancels it first.
engine::Task<> GameplayManager::CompleteDeathSequence(float duration, SharedSource source) {
    const engine::CancellationToken token = source->Token();
    float elapsed = 0.0f;
    // Each pass adds the frame's time before it waits. With a duration of 0.05 and frames of 0.02
    // seconds the sum goes 0.02, 0.04, 0.06, so three frames are awaited; a duration of 0 awaits
    // none.
    while (elapsed < duration) {
        if (!IsCurrentDeathSequence(source)) co_return;
        elapsed += engine::Time::unscaledDeltaTime();
        const bool waited = co_await engine::NextFrame(token).SuppressCancellation();
        if (!waited || source->IsCancellationRequested()) co_return;
    }
    if (!IsCurrentDeathSequence(source)) co_return;
    // EndGame's entry cancels the sequence; should it fail, the sequence still ends here.
    struct EndOnExit {
        GameplayManager& manager;
        const SharedSource& source;
        ~EndOnExit() {
            // If EndGame's entry has already cancelled the source, this does nothing. Otherwise it
            // clears the running flag, which would block the next death sequence.
            if (manager.IsCurrentDeathSequence(source)) manager.CancelPlayerDeathSequence();
        }
    } endOnExit{*this, source};
    ChangeState(GameplayState::EndGame);
}

void GameplayManager::CancelPlayerDeathSequence() {
    DisposeSource(deathSequenceCancellation_);
    isPlayerDeathSequenceRunning_ = false;
}

// --- Undying revive ---

void GameplayManager::BeginUndyingReviveSequence(PlayerGameplayStats* stats) {
    if (stats == nullptr) return;
    // Outside Loop there is no presentation, so the revive is completed at once instead of waiting
    // for a sequence that never starts.
    if (state_ != GameplayState::Loop) {
        stats->CompleteUndyingRevive();
        return;
    }
    DisposeSource(reviveSequenceCancellation_);
    // The state changes before the new source is made: the sequence gives up unless it finds
    // Reviving, and a cancellation during the change cannot hit a source that does not exist yet.
    ChangeState(GameplayState::Reviving);
    reviveSequenceCancellation_ = NewSequenceSource();
    RunUndyingReviveSequence(stats, reviveSequenceCancellation_).Forget();
}

// Two phases on real time: the death animation (or the hero's death presentation when it has no "Die"
// state), then the revive effect while the enemies are pushed away. `this` is touched only while the
// source is uncancelled.
engine::Task<> GameplayManager::RunUndyingReviveSequence(PlayerGameplayStats* stats, SharedSource source) {
    const engine::CancellationToken token = source->Token();
    // Tested after each awaited frame, so the sequence stops if the stats object is destroyed
    // meanwhile.
    const engine::Ref<PlayerGameplayStats> revived(stats);
    const auto waitFrame = [&token]() { return engine::NextFrame(token).SuppressCancellation(); };
    // Looked up anew on each call, since the hero may be replaced or removed between frames.
    const auto heroAnimator = [] {
        PlayerControl* hero = GP_Utitlities::GetPlayerControl();
        return hero != nullptr ? hero->GetPlayerAnimator() : nullptr;
    };

    PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    const bool hasDieState = heroAnimator() != nullptr && heroAnimator()->HasState(AnimationLibHash::Die);
    const float deathFallback = std::max(hero != nullptr ? hero->DeathPresentationDuration() : 1.0f, 0.0f);
    float deathElapsed = 0.0f;
    bool dieObserved = false;
    for (;;) {
        const bool waited = co_await waitFrame();
        if (!waited || !IsCurrentReviveSequence(source) || !revived) co_return;
        deathElapsed += engine::Time::unscaledDeltaTime();
        PlayerAnimator* animator = heroAnimator();
        float t = 0.0f;
        // The phase ends when Die has played through once (normalized time 1) or was seen and then
        // left early. The fallback counts only while Die is not playing: at 1.5 seconds, a Die
        // state that never begins ends the phase on the first frame at or past 1.5, but a longer
        // Die animation is not cut short.
        if (hasDieState && animator != nullptr &&
            animator->TryGetStateNormalizedTime(AnimationLibHash::Die, t)) {
            dieObserved = true;
            if (t >= 1.0f) break;
        } else if (dieObserved || deathElapsed >= deathFallback) {
            break;
        }
    }

    hero = GP_Utitlities::GetPlayerControl();
    if (environmentControl) {
        environmentControl->PlayHeroReviveVfx(hero != nullptr ? hero->transform()->position()
                                                              : revived->transform()->position());
    }
    const bool started = hero != nullptr && hero->PlayLevelUpAnimation();
    const int32_t levelUpState = hero != nullptr ? hero->LevelUpAnimationStateHash() : 0;
    const float pushDuration = revived->PushEnemiesForUndyingRevive();
    float effectElapsed = 0.0f;
    bool levelUpObserved = false;
    // Without a level-up animation only the push is left to wait for.
    bool finished = !started;
    for (;;) {
        const bool waited = co_await waitFrame();
        if (!waited || !IsCurrentReviveSequence(source) || !revived) co_return;
        effectElapsed += engine::Time::unscaledDeltaTime();
        if (!finished) {
            PlayerAnimator* animator = heroAnimator();
            float t = 0.0f;
            // A state hash of 0 cannot be followed, so a started animation then counts as finished
            // after kReviveEffectFallbackSeconds.
            if (levelUpState != 0 && animator != nullptr &&
                animator->TryGetStateNormalizedTime(levelUpState, t)) {
                levelUpObserved = true;
                finished = t >= 1.0f;
            } else {
                finished = levelUpObserved || effectElapsed >= kReviveEffectFallbackSeconds;
            }
        }
        // Both parts must be over: if the animation is done at 0.4 seconds and the push lasts 0.6,
        // the loop runs on to the first frame at or past 0.6.
        if (finished && effectElapsed >= pushDuration) break;
    }
    // Leaving Reviving cancels the sequence; should the change fail, the sequence still ends here.
    struct EndOnExit {
        GameplayManager& manager;
        const SharedSource& source;
        ~EndOnExit() {
            if (!source->IsCancellationRequested() && manager.reviveSequenceCancellation_ == source)
                DisposeSource(manager.reviveSequenceCancellation_);
        }
    } endOnExit{*this, source};
    if (EnemiesController* enemies = Enemies()) enemies->UpdateQueuedKnockbacks(pushDuration);
    // Completed before the state changes, because leaving Reviving cancels the sequence and would
    // find the revive still open.
    revived->CompleteUndyingRevive();
    ChangeState(GameplayState::Loop);
}

void GameplayManager::CancelUndyingReviveSequence() {
    // No source means no revive in progress, so the hero's stats are left alone when ResetRunState
    // calls this for a new run.
    if (!reviveSequenceCancellation_) return;
    DisposeSource(reviveSequenceCancellation_);
    PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    if (PlayerGameplayStats* stats = hero != nullptr ? hero->GameplayStats() : nullptr)
        stats->CancelUndyingRevive();
}

// --- Settling ---

void GameplayManager::FinalizeRunRewards(bool isLoss) {
    // The loop walks a copy, as finishing a death may change the active list. Deaths are finished
    // before the drops are listed, so any drop they release is settled too.
    BaseEnemyControl::CopyActiveTo(activeEnemiesScratch_);
    for (BaseEnemyControl* enemy : activeEnemiesScratch_) {
        EnemyDieState* dying = enemy->DieState();
        if (dying != nullptr && enemy->CurrentState() == dying) dying->CompleteImmediately();
    }
    activeEnemiesScratch_.clear();

    // A win also credits the experience still flying; its level-ups wait unplayed, as Pause and Loop are
    // refused in EndGame, and go with the run.
    EconomyControl::CopyActiveTo(activeDropsScratch_);
    // Destruction waits for the frame's end, so every listed drop stays usable here.
    for (EconomyControl* drop : activeDropsScratch_) {
        // A loss collects only the persistent run rewards and sends the other drops back
        // uncollected; a win tries to collect each one. A drop that refuses collection also goes
        // back to its pool, so none stays in the scene.
        if (isLoss && !drop->IsPersistentRunReward()) {
            drop->ReturnToPool();
        } else if (!drop->Collect(true)) {
            drop->ReturnToPool();
        }
    }
    activeDropsScratch_.clear();
}

// Unlike FinalizeRunRewards, this credits nothing: leftover drops go straight back to their pools.
void GameplayManager::ClearRunDrops() {
    EconomyControl::CopyActiveTo(activeDropsScratch_);
    for (EconomyControl* drop : activeDropsScratch_) drop->ReturnToPool();
    activeDropsScratch_.clear();
}

void GameplayManager::MarkCurrentStageRunCompleted() {
    // The run's own stage decides, then the saved progress, then 1. With neither stage nor player
    // data the run therefore counts as stage 1, while a run of stage 3 records nothing.
    const int stageId = runStageConfig_           ? runStageConfig_->StageID
                        : DataManager::PlayerData ? DataManager::PlayerData->LevelProgress
                                                  : 1;
    if (stageId == 1) MainMenuUpgradeManager::MarkFirstStageRunCompleted();
}

void GameplayManager::RecordLossStreak() {
    if (DataManager::HadRemoveImperativeAds()) return;
    // A missing key reads as 0, so the first recorded loss stores 1.
    engine::PlayerPrefs::SetInt(LoseStreakKey, engine::PlayerPrefs::GetInt(LoseStreakKey, 0) + 1);
}

// Settles a run that was quit. It needs a play id whose tracking is not finished yet, so a run
// that was already settled is not counted again. Quitting raises the loss streak and discards the
// collected rewards.
void GameplayManager::FinalizeAbandonedRun() {
    if (runTrackingFinished_ || activePlayId_.empty()) return;
    FinishRunTracking("quit");
    ProgressionBarService::CommitRun();
    MarkCurrentStageRunCompleted();
    RecordLossStreak();
    RunMode().OnRunFinished(true);
    PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    if (CombatStats* stats = hero != nullptr ? hero->GetCombatStats() : nullptr)
        stats->DiscardCollectedRewards(true);
    if (const engine::Ref<HeartSystem> hearts = HeartSystem::Instance()) hearts->RecordCompletedRun();
    // Started last, after the progress and reward changes above, and not awaited.
    DataManager::SavePlayerData().Forget();
}

}  // namespace game
