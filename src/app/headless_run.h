#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <set>

#include "app/interstitial_report.h"
#include "app/menu_offer_popups.h"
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
// balances. In the menu loop the auto-play bot plays the runs and the report presses nothing: it tells each
// step of the loop with its frame ("loop: frame F menu shown", "run started", "cards shown", "end panel
// ready", "claimed"), each card the bot picks, each offer popup over the menu ("offers: <layer> shown"),
// which the bot then closes, and each interstitial's end ("ads: interstitial P closed (shown)"). Main thread
// only; lives while the job steps frames.
class RunReport {
public:
    // The menu's entry checks put up their popups one after another, the next a few frames after the last
    // closed: the menu counts as shown once nothing has covered it this long.
    static constexpr int64_t kFramesMenuClear = 30;
    // Frames a screen opened above the end panel stays up before its control is pressed, so that a picture
    // of the frame told plus 60 still shows it.
    static constexpr int64_t kAbovePanelHoldFrames = 120;

    // runs: the runs to follow; menuLoop: the bot plays them, those not started by the start-up started from
    // the menu; without it the report plays the one run the start-up or the job began.
    explicit RunReport(std::ostream& out, int runs = 1, bool menuLoop = false);
    ~RunReport();
    RunReport(const RunReport&) = delete;
    RunReport& operator=(const RunReport&) = delete;

    // Once per stepped frame (frame: the frames stepped so far); menuReachable once the start-up has left
    // the player in the main menu or a run. Outside the menu loop takes card 0 of a ready level-up offer and
    // claims the end panel; tells the outcome of a run that has just ended, its claim and the menu it
    // returns to and, in the menu loop, the loop's steps.
    void Update(int64_t frame, bool menuReachable);
    // Every run asked for has ended, was claimed and the main menu is back.
    bool RunEnded() const { return runsEnded_ >= runs_; }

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
    // The cards the bot has picked on the offer showing since the last frame.
    void TellBotPicks();
    void WatchMenu(int64_t frame);
    void Loop(int64_t frame, const char* step);

    std::ostream& out_;
    const int runs_;
    const bool menuLoop_;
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
    // The offer (by its version) whose picks by the bot were told, and the cards told.
    int pickedOfferVersion_ = -1;
    std::set<int> picksTold_;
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
    bool menuTold_ = false;
    MenuOfferPopupReport menuOffers_;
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

// Outside the menu loop: when the level-up offer popup is ready for a pick, picks card 0 and tells it to out
// ("card: level L shown at frame F, picked K": the hero's level, the frame the offer was laid out, the
// card's offer content key). True when a card was picked.
bool PickFirstOfferedCard(std::ostream& out);

// "menu: stage S, gold G, gems M, diamonds D, rubies R, runs N" of the loaded save; nothing without one.
void PrintMenuLine(std::ostream& out);

// Starts a run as the main menu's start button does; true when a run started.
bool PressStartButton();

}  // namespace app
