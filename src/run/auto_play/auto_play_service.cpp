// The bot's stored settings, its switch, the frame-rate protection, the offer notices and the runner link.
#include "run/auto_play/auto_play_service.h"

#include <algorithm>

#include "engine/frame_rate.h"
#include "engine/host.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"
#include "roguelike/roguelike_offer_popup.h"
#include "run/auto_play/auto_play_runner_link.h"

namespace game {
namespace {

using engine::PlayerPrefs;

constexpr int kLimitedFrameRate = 60;
constexpr int kUnlimitedFrameRate = 120;

// Runs through the static-reset registry. ResetOnPlay leaves the listeners of
// OnAutoPlayStateChanged alone, so they are cleared here as a second step; without it, handlers
// from an earlier boot would still be called.
const engine::StaticResetRegistration kAutoPlayServiceReset{
    "AutoPlayService", [] {
        AutoPlayService::ResetOnPlay();
        AutoPlayService::OnAutoPlayStateChanged.Clear();
    }};

// The default takes the same path as a stored value: true becomes 1 and passes the test, while a
// stored 2 reads as off even where the default is on. The default is cached but not written back,
// and a preference changed elsewhere goes unseen until the cache is reset.
bool ReadFlag(std::optional<bool>& cache, const char* key, bool defaultValue) {
    if (!cache) cache = PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
    return *cache;
}

// The cache is set along with the preference, so a getter called right after the write already
// returns the new value. The setters that go on to ApplyGpuProtectionSettings depend on this.
void WriteFlag(std::optional<bool>& cache, const char* key, bool value) {
    cache = value;
    PlayerPrefs::SetInt(key, value ? 1 : 0);
    PlayerPrefs::Save();
}

float ReadSeconds(std::optional<float>& cache, const char* key, float defaultValue) {
    if (!cache) cache = PlayerPrefs::GetFloat(key, defaultValue);
    return *cache;
}

// With the limits 0 and 2, 5 stores 2 and -1 stores 0. The test is written as value >= low because
// every ordered comparison with NaN is false, which sends NaN to the low end.
void WriteSeconds(std::optional<float>& cache, const char* key, float value, float low, float high) {
    // A value that is not a number stores the low end.
    const float clamped = value >= low ? std::min(value, high) : low;
    cache = clamped;
    PlayerPrefs::SetFloat(key, clamped);
    PlayerPrefs::Save();
}

}  // namespace

bool AutoPlayService::IsAutoPlayEnabled() {
    return ReadFlag(enabled_, kEnabledKey, false);
}

// The switch is written first because the steps after it read it back: the frame-rate choice,
// NotifyOfferChanged and any listener that asks IsAutoPlayEnabled must see the new state.
void AutoPlayService::SetAutoPlayEnabled(bool enabled) {
    WriteFlag(enabled_, kEnabledKey, enabled);
    ApplyGpuProtectionSettings();
    OnAutoPlayStateChanged(enabled);
    // Turning off ends the pick loop only; the runner itself is left in place.
    if (!enabled) {
        StopActivePickCoroutine();
        return;
    }
    if (runnerLink_ != nullptr) runnerLink_->EnsureRunner();
    RoguelikeOfferPopup* popup = RoguelikeOfferPopup::ActiveInstance();
    // An offer that opened while the bot was off was turned away by NotifyOfferChanged, so it is
    // announced again here. That call also checks that picks are still left.
    if (IsOfferOpen(popup)) NotifyOfferChanged(popup);
}

bool AutoPlayService::ToggleAutoPlay(std::string& message) {
    const bool enabled = !IsAutoPlayEnabled();
    SetAutoPlayEnabled(enabled);
    message = enabled ? "Auto Play: ĐÃ BẬT" : "Auto Play: ĐÃ TẮT";
    return enabled;
}

float AutoPlayService::PickDelay() {
    return ReadSeconds(pickDelay_, kPickDelayKey, kDefaultPickDelay);
}
void AutoPlayService::SetPickDelay(float seconds) {
    WriteSeconds(pickDelay_, kPickDelayKey, seconds, 0.0f, kMaxPickDelay);
}

AutoCardPickStrategy AutoPlayService::PickStrategy() {
    // The strategy is stored as its integer, so the enumerator values are part of the saved
    // format: renumbering them would change what existing settings mean.
    if (!pickStrategy_)
        pickStrategy_ = static_cast<AutoCardPickStrategy>(
            PlayerPrefs::GetInt(kPickStrategyKey, static_cast<int>(AutoCardPickStrategy::DamageFirst)));
    return *pickStrategy_;
}
void AutoPlayService::SetPickStrategy(AutoCardPickStrategy strategy) {
    pickStrategy_ = strategy;
    PlayerPrefs::SetInt(kPickStrategyKey, static_cast<int>(strategy));
    PlayerPrefs::Save();
}

// This flag and the ones below default to on, unlike the main switch, so a player with nothing
// stored gets all of these helpers on first enabling the bot.
bool AutoPlayService::AutoContinueEndGame() {
    return ReadFlag(autoContinueEndGame_, kAutoContinueEndGameKey, true);
}
void AutoPlayService::SetAutoContinueEndGame(bool value) {
    WriteFlag(autoContinueEndGame_, kAutoContinueEndGameKey, value);
}
bool AutoPlayService::AutoUpgradeMastery() {
    return ReadFlag(autoUpgradeMastery_, kAutoUpgradeMasteryKey, true);
}
void AutoPlayService::SetAutoUpgradeMastery(bool value) {
    WriteFlag(autoUpgradeMastery_, kAutoUpgradeMasteryKey, value);
}
bool AutoPlayService::AutoUpgradeMainMenu() {
    return ReadFlag(autoUpgradeMainMenu_, kAutoUpgradeMainMenuKey, true);
}
void AutoPlayService::SetAutoUpgradeMainMenu(bool value) {
    WriteFlag(autoUpgradeMainMenu_, kAutoUpgradeMainMenuKey, value);
}
bool AutoPlayService::AutoStartFromMainMenu() {
    return ReadFlag(autoStartFromMainMenu_, kAutoStartFromMainMenuKey, true);
}
void AutoPlayService::SetAutoStartFromMainMenu(bool value) {
    WriteFlag(autoStartFromMainMenu_, kAutoStartFromMainMenuKey, value);
}

float AutoPlayService::MainMenuStartDelay() {
    return ReadSeconds(mainMenuStartDelay_, kMainMenuStartDelayKey, kDefaultMainMenuStartDelay);
}
void AutoPlayService::SetMainMenuStartDelay(float seconds) {
    WriteSeconds(mainMenuStartDelay_, kMainMenuStartDelayKey, seconds, kMinMainMenuStartDelay,
                 kMaxMainMenuStartDelay);
}

bool AutoPlayService::AutoRefillEnergy() {
    return ReadFlag(autoRefillEnergy_, kAutoRefillEnergyKey, true);
}
void AutoPlayService::SetAutoRefillEnergy(bool value) {
    WriteFlag(autoRefillEnergy_, kAutoRefillEnergyKey, value);
}
bool AutoPlayService::AutoCloseMainMenuPopups() {
    return ReadFlag(autoCloseMainMenuPopups_, kAutoCloseMainMenuPopupsKey, true);
}
void AutoPlayService::SetAutoCloseMainMenuPopups(bool value) {
    WriteFlag(autoCloseMainMenuPopups_, kAutoCloseMainMenuPopupsKey, value);
}
bool AutoPlayService::LimitGpuWorkload() {
    return ReadFlag(limitGpuWorkload_, kLimitGpuWorkloadKey, true);
}
void AutoPlayService::SetLimitGpuWorkload(bool value) {
    WriteFlag(limitGpuWorkload_, kLimitGpuWorkloadKey, value);
    // Must follow the write, since the protection reads this flag again to choose the target.
    ApplyGpuProtectionSettings();
}

void AutoPlayService::ApplyGpuProtectionSettings() {
    if (engine::Host::Current() == nullptr || engine::FrameRate::IsFixedStep()) return;
    // Both flags are needed for the lower target: with the limit on but the bot off, the call
    // falls through to 120.
    if (IsAutoPlayEnabled() && LimitGpuWorkload()) {
        engine::FrameRate::SetVSyncCount(1);
        engine::FrameRate::SetTargetFrameRate(kLimitedFrameRate);
        return;
    }
    engine::FrameRate::SetTargetFrameRate(kUnlimitedFrameRate);
}

void AutoPlayService::SetRunnerLink(AutoPlayRunnerLink* link) {
    runnerLink_ = link;
}

bool AutoPlayService::IsPopupShown(const RoguelikeOfferPopup* popup) {
    return popup != nullptr && popup->IsActiveInScene();
}

bool AutoPlayService::IsOfferOpen(const RoguelikeOfferPopup* popup) {
    // The null check inside IsPopupShown has to come first; it is what allows popup to be
    // dereferenced on the right.
    return IsPopupShown(popup) && popup->HasActiveOffer();
}

void AutoPlayService::NotifyOfferChanged(RoguelikeOfferPopup* popup) {
    // IsOfferOpen also rejects null, so the pick counts are read only from a real popup. With 2
    // picks allowed, 0 or 1 taken starts the loop and 2 taken does not.
    if (!IsAutoPlayEnabled() || !IsOfferOpen(popup) || popup->CurrentPicksCount() >= popup->PicksPerOffer())
        return;
    if (runnerLink_ == nullptr) return;
    // The runner may not exist yet, so it is ensured before the loop is asked for. StartPickLoop
    // replaces a running loop, so repeated notices for one offer don't stack loops.
    runnerLink_->EnsureRunner();
    runnerLink_->StartPickLoop(*popup);
}

// The popup is not compared with the one being picked from: any closing offer stops the current
// loop.
void AutoPlayService::NotifyOfferClosed(RoguelikeOfferPopup* /*popup*/) {
    StopActivePickCoroutine();
}

void AutoPlayService::StopActivePickCoroutine() {
    // HasRunner is asked instead of EnsureRunner so that stopping never creates a runner just to
    // stop it.
    if (runnerLink_ != nullptr && runnerLink_->HasRunner()) runnerLink_->StopPickLoop();
}

// Empties the caches, not the stored preferences, so the next getter reads its setting again. The
// runner link and the source of the built-in configuration are kept.
void AutoPlayService::ResetOnPlay() {
    enabled_.reset();
    pickDelay_.reset();
    pickStrategy_.reset();
    autoContinueEndGame_.reset();
    autoUpgradeMastery_.reset();
    autoUpgradeMainMenu_.reset();
    autoStartFromMainMenu_.reset();
    mainMenuStartDelay_.reset();
    autoRefillEnergy_.reset();
    autoCloseMainMenuPopups_.reset();
    limitGpuWorkload_.reset();
    lastPickSummary_ = kNoPickSummary;
    totalAutoPicksCount_ = 0;
    totalMasteryUpgradesCount_ = 0;
    totalMainMenuUpgradesCount_ = 0;
    lastMainMenuSummary_ = kNoMainMenuSummary;
    milestoneCache_.clear();
    progressionConfigFallback_.reset();
    builtInProgressionConfig_.reset();
}

}  // namespace game
