#pragma once

#include <cstdint>
#include <optional>
#include <ostream>

#include "app/interstitial_report.h"
#include "app/offer_popup_closing.h"
#include "core/layer_type.h"
#include "core/multicast_delegate.h"
#include "equipment/equipment_run_state.h"
#include "screens/end_game/end_screen_choice.h"
#include "screens/run/end_game_claim_flow.h"
#include "shop/chest_shop_service.h"

namespace game {
struct ProgressionMilestoneConfig;
}

namespace app {

// Follows the runs the job plays: a line with the hero's starting stats, a line as each wave starts, one as
// each feature milestone unlocks, one with the run's outcome when it ends, then it presses "continue" on the
// end panel once its buttons take presses (or, with an end screen chosen for development, tells that screen
// shown, "end screen: <layer> shown at frame F", and presses its plain claim the frame after; a screen
// chosen to open above the panel is opened once the panel is ready, told shown the same way, and its close
// or plain claim pressed kAbovePanelHoldFrames later, after which the panel is claimed as ever, or the run
// the screen started followed), tells what the claim granted and, back on the main menu, the saved stage and
// balances. With the menu loop it also starts each run the way a player does, pressing "StartGameButton" once
// the menu shows with nothing over it, and tells each step of the loop with its frame
// ("loop: frame F menu shown", "run started", "cards shown", "end panel ready", "claimed"); every action
// waits for the frame after the one told, so a picture of frame F shows that moment. In the menu loop each
// offer popup over the menu is told, "offers: <layer> shown", and closed the frame after through its close
// control, and each interstitial's end is told ("ads: interstitial P closed (shown)"). When the auto-play
// bot plays, the report presses nothing: it tells the loop's steps, the runs, the claims and the menus.
// Main thread only; lives while the job steps frames.
class RunReport {
public:
    // Frames after a press of the start button within which the run must have started, and within which a
    // refused press must have gone through.
    static constexpr int64_t kFramesToStart = 60;
    // The menu's entry checks put up their popups one after another, the next a few frames after the last
    // closed: the menu counts as clear once nothing has covered it this long.
    static constexpr int64_t kFramesMenuClear = 30;
    // Frames a screen opened above the end panel stays up before its control is pressed, so that a picture
    // of the frame told plus 60 still shows it.
    static constexpr int64_t kAbovePanelHoldFrames = 120;

    // Who plays the runs the report follows: the report itself, or the auto-play bot, which the report
    // then only tells (the loop's steps, the outcomes, the claims and the menus).
    enum class Player { Report, Bot };

    // runs: the runs to play; menuLoop: those not started by the start-up are started from the menu.
    explicit RunReport(std::ostream& out, int runs = 1, bool menuLoop = false,
                       Player player = Player::Report);
    ~RunReport();
    RunReport(const RunReport&) = delete;
    RunReport& operator=(const RunReport&) = delete;

    // Once per stepped frame (frame: the frames stepped so far); menuReachable once the start-up has left
    // the player in the main menu or a run. Takes card 0 of a ready level-up offer, tells the outcome of a
    // run that has just ended, claims its end panel, tells the menu it returns to and, in the menu loop,
    // starts the next run.
    void Update(int64_t frame, bool menuReachable);
    // Every run asked for has ended, was claimed and the main menu is back.
    bool RunEnded() const { return runsEnded_ >= runs_; }
    // The menu loop could not start a run (told).
    bool Failed() const { return failed_; }

private:
    void OnRunStarted(const game::EquipmentRunState::Snapshot& snapshot);
    void OnWaveStarted(int wave);
    void OnMilestoneUnlocked(const game::ProgressionMilestoneConfig& milestone, int targetEnemyKills);
    void OnEndGameClaimed(const game::EndGameClaimFlow::ClaimReport& report);
    void ClaimEndPanel(int64_t frame);
    void ClaimEndScreen(int64_t frame, game::LayerType screenType);
    void TapFinishedChestReveal();
    // True while the screen above the panel holds the job's attention.
    bool UpdateAbovePanel(int64_t frame, const game::EndScreenChoice::AbovePanelScreen& screen);
    void UpdateOffer(int64_t frame);
    void StartFromMenu(int64_t frame);
    void Loop(int64_t frame, const char* step);

    std::ostream& out_;
    const int runs_;
    const bool menuLoop_;
    const Player player_;
    game::ActionSealed<game::EquipmentRunState::Snapshot>::Handler runStartHandler_;
    game::MulticastDelegate<int>::Handler waveHandler_;
    game::MulticastDelegate<const game::ProgressionMilestoneConfig&, int>::Handler unlockHandler_;
    game::MulticastDelegate<const game::EndGameClaimFlow::ClaimReport&>::Handler claimHandler_;
    // "chest: Gold x1 by Gems" for each opening of the shop's chests.
    game::MulticastDelegate<game::KeyType, game::ChestPaymentMethod, int>::Handler chestHandler_;
    bool inRun_ = false;
    // The run's start was told, once its screens were up.
    bool runTold_ = false;
    int runsStarted_ = 0;
    int runsEnded_ = 0;
    // The run's first offer was told; an offer is told before its card is taken.
    bool cardsTold_ = false;
    bool offerTold_ = false;
    // The run has ended: its panel is to be claimed once told ready.
    bool claimPending_ = false;
    bool panelTold_ = false;
    bool pressRefusalTold_ = false;
    // The screen above the panel: opened, told shown (at that frame), its control pressed, gone again.
    bool aboveOpened_ = false;
    std::optional<int64_t> aboveShownAt_;
    bool abovePressed_ = false;
    bool aboveDone_ = false;
    // The claim was told: the main menu is awaited.
    bool claimed_ = false;
    // Since when nothing has covered the menu; it is told shown kFramesMenuClear frames later.
    std::optional<int64_t> menuClearSince_;
    // The menu was told shown: the start button is pressed next frame.
    bool menuTold_ = false;
    std::optional<int64_t> pressedAt_;
    // The first frame the start button refused a press since the menu showed.
    std::optional<int64_t> firstRefusedPress_;
    bool failed_ = false;
    MenuPopupCloser menuPopups_;
    InterstitialReport interstitials_;
};

// Development stage choice.
// Whether the content lists that campaign stage.
bool StageExists(int32_t stage);
// The loaded save plays that stage next (its stage progress and display); nothing without a save.
void UseStageForNextRun(int32_t stage);
// Development hero choice.
// Whether the hero database lists a playable hero of that id.
bool HeroExists(int32_t heroId);
// The loaded save owns (at mastery level 1 when new) and selects that hero; nothing without a save.
void UseHeroForNextRun(int32_t heroId);
// Attaches the current hero's own skills to his run (the development way); one line per skill to out.
// The number attached.
int AttachHeroSkills(std::ostream& out);

// Until the auto-play bot comes: when the level-up offer popup is ready for a pick, picks card 0 and tells
// it to out ("card: level L shown at frame F, picked K": the hero's level, the frame the offer was laid
// out, the card's offer content key). True when a card was picked.
bool PickFirstOfferedCard(std::ostream& out);

// "menu: stage S, gold G, gems M, diamonds D, rubies R, runs N" of the loaded save; nothing without one.
void PrintMenuLine(std::ostream& out);

// Starts a run as the main menu's start button does; true when a run started.
bool PressStartButton();

}  // namespace app
