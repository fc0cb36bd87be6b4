#pragma once

// The auto-play bot's rule book: a class whose operations live in four files.
//   auto_play_service.cpp             the stored settings, the switch, the frame-rate protection, the offer
//                                     notices and the runner link
//   auto_play_card_scoring.cpp        card kinds, names, rarities, scores and the best pick
//   auto_play_upgrades.cpp            mastery and main-menu upgrades, the bot's counters and summaries
//   auto_play_run_statistics.cpp      run and death counting, counter queries and resets, milestone snapshots

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/multicast_delegate.h"
#include "core/rarity_type.h"
#include "roguelike/roguelike_card.h"
#include "run/auto_play/auto_card_pick_strategy.h"
#include "run/auto_play/auto_play_run_tracking.h"
#include "run/auto_play/milestone_unlock_cache_entry.h"

namespace game {

class AutoPlayRunnerLink;
class ProgressionBarConfigSO;
class RoguelikeOfferPopup;
struct ProgressionMilestoneConfig;

// The auto-play bot's stored settings, its card choice, its upgrades and the run statistics. It owns no
// per-frame loop: the runner (on the screens floor, reached through the link it registers) calls it each
// frame and at each decision.
//
// Settings are stored preferences with keys beginning "AutoPlay_": each is read once, then kept for the
// process; a write updates the cache, stores the value and saves the preferences at once. A flag is stored
// as 1 or 0 and reads as on only when the stored integer is exactly 1. The two delays are clamped when
// written, never when read. The counters and summaries live for the process. Every boot starts afresh
// (static-reset registry). Main thread only; its texts are literal development texts.
class AutoPlayService {
public:
    static constexpr const char* kEnabledKey = "AutoPlay_Enabled";
    static constexpr const char* kPickDelayKey = "AutoPlay_PickDelay";
    static constexpr const char* kPickStrategyKey = "AutoPlay_PickStrategy";
    static constexpr const char* kAutoContinueEndGameKey = "AutoPlay_AutoContinue";
    static constexpr const char* kAutoUpgradeMasteryKey = "AutoPlay_AutoUpgradeMastery";
    static constexpr const char* kAutoUpgradeMainMenuKey = "AutoPlay_AutoUpgradeMainMenu";
    static constexpr const char* kAutoStartFromMainMenuKey = "AutoPlay_AutoStartMainMenu";
    static constexpr const char* kMainMenuStartDelayKey = "AutoPlay_MainMenuStartDelay";
    static constexpr const char* kAutoRefillEnergyKey = "AutoPlay_AutoRefillEnergy";
    static constexpr const char* kAutoCloseMainMenuPopupsKey = "AutoPlay_AutoCloseMainMenuPopups";
    static constexpr const char* kLimitGpuWorkloadKey = "AutoPlay_LimitGpuWorkload";

    static constexpr float kDefaultPickDelay = 0.2f;
    static constexpr float kMaxPickDelay = 2.0f;
    static constexpr float kDefaultMainMenuStartDelay = 1.5f;
    static constexpr float kMinMainMenuStartDelay = 0.5f;
    static constexpr float kMaxMainMenuStartDelay = 10.0f;
    // Caps that bound one upgrade call even when a service keeps accepting.
    static constexpr int kMaxMasteryLevelsPerHero = 100;
    static constexpr int kMaxMainMenuUpgradesPerCall = 200;
    // A critical chance at or below this many percent counts as none.
    static constexpr float kNoCriticalChance = 0.01f;

    static constexpr const char* kNoPickSummary = "Chưa có lượt pick nào.";
    static constexpr const char* kNoMainMenuSummary = "Chưa có nâng cấp Main Menu nào.";

    AutoPlayService() = delete;

    // ---- Settings --------------------------------------------------------------------------------------

    // Raised with the new value whenever the switch is written.
    static inline MulticastDelegate<bool> OnAutoPlayStateChanged;

    static bool IsAutoPlayEnabled();
    // Stores the switch, applies the frame-rate protection and raises OnAutoPlayStateChanged; turned on it
    // makes sure the runner exists and hands it the offer the level-up popup shows, turned off it stops
    // the pick loop.
    static void SetAutoPlayEnabled(bool enabled);
    // Writes the inverse of the switch; message "Auto Play: ĐÃ BẬT" or "Auto Play: ĐÃ TẮT". The new value.
    static bool ToggleAutoPlay(std::string& message);

    // Seconds between the popup's readiness and a pick; written within 0 .. 2.
    static float PickDelay();
    static void SetPickDelay(float seconds);
    static AutoCardPickStrategy PickStrategy();
    static void SetPickStrategy(AutoCardPickStrategy strategy);
    static bool AutoContinueEndGame();
    static void SetAutoContinueEndGame(bool value);
    static bool AutoUpgradeMastery();
    static void SetAutoUpgradeMastery(bool value);
    static bool AutoUpgradeMainMenu();
    static void SetAutoUpgradeMainMenu(bool value);
    static bool AutoStartFromMainMenu();
    static void SetAutoStartFromMainMenu(bool value);
    // Seconds on the settled main menu before a run starts; written within 0.5 .. 10.
    static float MainMenuStartDelay();
    static void SetMainMenuStartDelay(float seconds);
    static bool AutoRefillEnergy();
    static void SetAutoRefillEnergy(bool value);
    static bool AutoCloseMainMenuPopups();
    static void SetAutoCloseMainMenuPopups(bool value);
    // Writing it applies the frame-rate protection again.
    static bool LimitGpuWorkload();
    static void SetLimitGpuWorkload(bool value);

    // Bot on with the workload limit: 60 frames a second with vertical sync; otherwise a target of 120,
    // vertical sync unchanged. Nothing without a running game or under a fixed-step loop.
    static void ApplyGpuProtectionSettings();

    // ---- Runner and offers -----------------------------------------------------------------------------

    // The runner registers itself here; none set: the calls below that reach it do nothing. The link must
    // outlive its registration (the runner clears it when it goes).
    static void SetRunnerLink(AutoPlayRunnerLink* link);
    static AutoPlayRunnerLink* RunnerLink() { return runnerLink_; }
    // The popup is active in the scene (and has an offer, for IsOfferOpen).
    static bool IsPopupShown(const RoguelikeOfferPopup* popup);
    static bool IsOfferOpen(const RoguelikeOfferPopup* popup);
    // With the bot on and an open offer still short of picks, starts the runner's pick loop on it.
    static void NotifyOfferChanged(RoguelikeOfferPopup* popup);
    static void NotifyOfferClosed(RoguelikeOfferPopup* popup);
    static void StopActivePickCoroutine();

    // ---- Cards -----------------------------------------------------------------------------------------

    // The hero's critical chance in percent (0 .. 100): the registered hero's in-run stats, else the
    // stored player stats, else 0; a fraction below 1 counts as a share of 100.
    static float GetCurrentCriticalChance();
    static bool IsCriticalDamageCard(const RoguelikeCard* card);
    // A card that raises damage: punch damage, skill damage bonus, critical damage while the hero can
    // crit, a skill's damage upgrade, a new skill with base damage.
    static bool IsDamageCore(const RoguelikeCard* card);
    static RarityType GetCardRarity(const RoguelikeCard* card);
    static std::string GetCardName(const RoguelikeCard* card);
    // -1 for no card; the current strategy unless one is given.
    static float EvaluateCardScore(const RoguelikeCard* card);
    static float EvaluateCardScore(const RoguelikeCard* card, AutoCardPickStrategy strategy);
    // The best unpicked card (ties: the lower index), else the first unpicked one, else 0; reason tells
    // why. An empty list gives 0 and an empty reason.
    static int PickBestCardIndex(const std::vector<RoguelikeCard>& cards, const std::set<int>* alreadyPicked,
                                 std::string& reason);
    static int PickBestCardIndex(const std::vector<RoguelikeCard>& cards, std::string& reason);
    // One more card taken by the bot, with its summary.
    static void RecordCardPicked(const std::string& summary);

    // ---- Upgrades --------------------------------------------------------------------------------------

    // Spends Diamonds on hero mastery: the selected hero first (the first owned hero becomes selected when
    // none is), then every other owned hero, up to 100 levels each. The levels bought; detailMessage says
    // what was bought or why nothing was.
    static int PerformAutoUpgradeMastery(std::string& detailMessage);
    static int PerformAutoUpgradeMastery();
    // Spends Gold on the main-menu upgrades, PowerUp before MaxHP before Income, up to 200 a call. The
    // upgrades bought.
    static int PerformAutoUpgradeMainMenu();

    // ---- The bot's counters and summaries --------------------------------------------------------------

    static const std::string& LastPickSummary() { return lastPickSummary_; }
    static void SetLastPickSummary(std::string summary) { lastPickSummary_ = std::move(summary); }
    static int TotalAutoPicksCount() { return totalAutoPicksCount_; }
    static void SetTotalAutoPicksCount(int count) { totalAutoPicksCount_ = count; }
    static int TotalMasteryUpgradesCount() { return totalMasteryUpgradesCount_; }
    static void SetTotalMasteryUpgradesCount(int count) { totalMasteryUpgradesCount_ = count; }
    static int TotalMainMenuUpgradesCount() { return totalMainMenuUpgradesCount_; }
    static void SetTotalMainMenuUpgradesCount(int count) { totalMainMenuUpgradesCount_ = count; }
    static const std::string& LastMainMenuSummary() { return lastMainMenuSummary_; }
    static void SetLastMainMenuSummary(std::string summary) { lastMainMenuSummary_ = std::move(summary); }

    // ---- Run statistics --------------------------------------------------------------------------------

    // The per-frame step: counts a run's start on its first frame in Loop or Pause, its death, and its win
    // in EndGame when no death was recorded. The one path that counts runs; it runs with the bot off too.
    static void TrackRunAndDeathLifecycle(AutoPlayRunTracking& tracking);
    // Records the run's death once when the hero has died (also on the hero's health changes).
    static void CheckAndRecordPlayerDeathIfZeroHP(AutoPlayRunTracking& tracking);
    // The run's stage: the manager's current stage, else the record's LevelProgress, else 1.
    static int CurrentStageId();

    static int SessionRunsCount();
    static int TotalRunsCount();
    static int SessionAutoPlayRunsCount();
    static int TotalAutoPlayRunsCount();
    static int SessionDeathsCount();
    static int TotalDeathsCount();
    static int SessionAutoPlayDeathsCount();
    static int TotalAutoPlayDeathsCount();
    // The bot's counters, its summaries and the runs and deaths of the process.
    static void ResetSessionCounters();
    // The same, and the four stored totals.
    static void ResetAllCounters();

    // ---- Milestone snapshots ---------------------------------------------------------------------------

    // The deaths and runs it took until the milestone unlocked; only the first unlock counts. Stored under
    // six "AutoPlay_*_{id}" preferences.
    static void RecordMilestoneActualUnlock(const ProgressionMilestoneConfig& milestone);
    static void RecordMilestoneActualUnlock(int milestoneId, const std::string& featureName,
                                            const std::string& layerName);
    static bool HasRecordedDeathsToUnlock(int milestoneId);
    static int GetTotalDeathsToUnlock(int milestoneId);
    static int GetSessionDeathsToUnlock(int milestoneId);
    static int GetActualTotalRunsToUnlock(int milestoneId);
    static int GetActualSessionRunsToUnlock(int milestoneId);
    static std::string GetActualUnlockStage(int milestoneId);
    static std::string GetActualUnlockTime(int milestoneId);
    // Deletes the snapshots of every milestone of the progression configuration and forgets the cache.
    static void ResetMilestoneDeathsTracking();
    static void ResetMilestoneActualRunsTracking() { ResetMilestoneDeathsTracking(); }
    // The live progression configuration, else the last one seen, else the built-in one (loaded once).
    static std::shared_ptr<const ProgressionBarConfigSO> GetProgressionConfigSafe();
    // Where the built-in configuration comes from; the game's set-up installs it.
    using ProgressionConfigSource = std::function<std::shared_ptr<ProgressionBarConfigSO>()>;
    static void SetBuiltInProgressionConfigSource(ProgressionConfigSource source);

    // Forgets the cached settings, the counters, the summaries and the snapshots (every boot).
    static void ResetOnPlay();

private:
    static const MilestoneUnlockCacheEntry& MilestoneEntry(int milestoneId);

    static inline std::optional<bool> enabled_;
    static inline std::optional<float> pickDelay_;
    static inline std::optional<AutoCardPickStrategy> pickStrategy_;
    static inline std::optional<bool> autoContinueEndGame_;
    static inline std::optional<bool> autoUpgradeMastery_;
    static inline std::optional<bool> autoUpgradeMainMenu_;
    static inline std::optional<bool> autoStartFromMainMenu_;
    static inline std::optional<float> mainMenuStartDelay_;
    static inline std::optional<bool> autoRefillEnergy_;
    static inline std::optional<bool> autoCloseMainMenuPopups_;
    static inline std::optional<bool> limitGpuWorkload_;

    static inline AutoPlayRunnerLink* runnerLink_ = nullptr;

    static inline std::string lastPickSummary_ = kNoPickSummary;
    static inline int totalAutoPicksCount_ = 0;
    static inline int totalMasteryUpgradesCount_ = 0;
    static inline int totalMainMenuUpgradesCount_ = 0;
    static inline std::string lastMainMenuSummary_ = kNoMainMenuSummary;

    static inline std::map<int, MilestoneUnlockCacheEntry> milestoneCache_;
    static inline std::shared_ptr<ProgressionBarConfigSO> progressionConfigFallback_;
    static inline std::shared_ptr<ProgressionBarConfigSO> builtInProgressionConfig_;
    static inline ProgressionConfigSource builtInProgressionConfigSource_;
};

}  // namespace game
