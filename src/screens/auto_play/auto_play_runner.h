#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/multicast_delegate.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "run/auto_play/auto_play_run_tracking.h"
#include "screens/auto_play/auto_pick_loop.h"

namespace game {

class AutoPlayMenuPasses;
class RoguelikeOfferPopup;
class UIEndGameLayer;
class UIPopupOpenChessEquipment;
class UIPopupRewardLayer;
class UIPopupRogueLikeLayer;
struct ProgressionMilestoneConfig;

// How the bot plays: in its own data folder (the sandbox purchases and the save choice answered) or not,
// with its player passes or not, and where its lines go (the log when nowhere).
struct AutoPlayRunnerOptions {
    bool ownFolder = false;
    // The main-menu player passes (equipment, pets, shop, events) run, one per menu visit.
    bool playerPasses = true;
    std::function<void(const std::string&)> tell;
};

// The engine object that plays the game by itself. Each frame it first counts the run statistics (also with
// the bot off); with the bot on it then picks the level-up cards, and on the main menu buys upgrades, runs
// one player pass per visit, closes popups, refills hearts and starts a run; after a run it presses through
// the end panel, the chest popup, the reward popup and the end-game screen. It acts only through the
// screens' own operations and buttons, with timers on unscaled frame time between its actions. It never
// closes the save choice or an account confirmation: it waits and says so; only in its own data folder it
// answers the save choice with "keep this device's data". One runner per process; main thread only.
class AutoPlayRunner final : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "[AutoPlayServiceRunner]";
    // Thresholds of the accumulators, in seconds of unscaled time.
    static constexpr float kOfferSearchSeconds = 0.5f;
    static constexpr float kUpgradePassSeconds = 1.5f;
    static constexpr float kPopupCloseSeconds = 0.6f;
    static constexpr float kEndPanelSeconds = 1.6f;
    static constexpr float kContinuePressSeconds = 0.8f;
    static constexpr float kScreenSearchSeconds = 0.3f;
    static constexpr float kChestPopupSeconds = 0.6f;
    static constexpr float kRewardPopupSeconds = 0.6f;
    static constexpr float kEndGameScreenSeconds = 1.0f;
    // How long the menu stays clear of popups before a visit's player pass begins (its entry checks put
    // their popups up one after another a few frames apart).
    static constexpr float kMenuClearBeforePassSeconds = 1.0f;
    // Hearts a refill adds at least.
    static constexpr int kMinimumRefill = 20;
    // The run's cost without an energy tier.
    static constexpr int kDefaultEnergyCost = 5;

    using Options = AutoPlayRunnerOptions;

    // Creates the runner, surviving scene changes, unless one exists; none while no host runs.
    static AutoPlayRunner* EnsureRunner();
    // Called once after the first scene has loaded.
    static void InitOnLoad();
    static bool HasInstance() { return static_cast<bool>(instance_); }
    static AutoPlayRunner* Instance() { return instance_.Get(); }
    // The options of the bot's player passes and lines, taken at the next main-menu visit.
    static void Configure(Options options);
    static void ResetOnPlay();

    // Stops a running pick loop and starts one on the popup.
    void StartPickLoop(UIPopupRogueLikeLayer* popup);
    void StopPickLoop();
    bool IsPicking() const { return picking_; }
    // The player passes run so far by kind name; empty before the first menu visit.
    std::map<std::string, int> PassCounts() const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateOfferDetection(float dt);
    void UpdateMainMenu(float dt);
    // False while an account popup holds the menu (nothing else happens then).
    bool CloseMenuPopup(float dt);
    void StartFromMainMenu();
    void UpdateEndPhase(float dt);
    void SearchEndScreens();
    void ServeEndPopup(float dt);
    void ResetEndTimers();
    void Tell(const std::string& line) const;
    void HandleMilestoneUnlocked(const ProgressionMilestoneConfig& milestone, int kills);
    void HandlePlayerHealthChanged();

    static inline engine::Ref<AutoPlayRunner> instance_;
    static inline Options options_;

    // The run statistics' memory of the run in progress.
    AutoPlayRunTracking tracking_;
    std::optional<AutoPickLoop> pickLoop_;
    bool picking_ = false;
    float offerSearch_ = 0;
    float upgradePass_ = 0;
    float popupClose_ = 0;
    float menuStart_ = 0;
    float endPanel_ = 0;
    float continuePress_ = 0;
    float screenSearch_ = 0;
    float popupAction_ = 0;
    float menuClear_ = 0;
    bool firstUpgradePassDone_ = false;
    // This menu visit's player pass has not begun yet.
    bool passPending_ = false;
    // The account popup the bot is waiting on, told once.
    bool accountPopupTold_ = false;
    std::unique_ptr<AutoPlayMenuPasses> passes_;
    engine::Ref<UIPopupOpenChessEquipment> chestPopup_;
    engine::Ref<UIPopupRewardLayer> rewardPopup_;
    engine::Ref<UIEndGameLayer> endGameScreen_;
    MulticastDelegate<const ProgressionMilestoneConfig&, int>::Handler milestoneHandler_;
    MulticastDelegate<>::Handler healthHandler_;
};

}  // namespace game
