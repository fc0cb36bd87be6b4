#pragma once

#include <cstdint>
#include <ostream>

#include "core/multicast_delegate.h"
#include "equipment/equipment_run_state.h"
#include "screens/run/end_game_claim_flow.h"

namespace game {
struct ProgressionMilestoneConfig;
}

namespace app {

// Follows the run the job plays: a line with the hero's starting stats, a line as each wave starts, one as
// each feature milestone unlocks, one with the run's outcome when it ends, then it presses "continue" on the
// end panel once its buttons take presses, tells what the claim granted and, back on the main menu, the saved
// stage and balances. Main thread only; lives while the job steps frames.
class RunReport {
public:
    explicit RunReport(std::ostream& out);
    ~RunReport();
    RunReport(const RunReport&) = delete;
    RunReport& operator=(const RunReport&) = delete;

    // Once per frame: takes card 0 of a ready level-up offer, tells the outcome of a run that has just
    // ended, claims its end panel and tells the menu it returns to.
    void Update();
    // A run has ended, was claimed and the main menu is back.
    bool RunEnded() const { return ended_; }

private:
    void OnRunStarted(const game::EquipmentRunState::Snapshot& snapshot);
    void OnWaveStarted(int wave);
    void OnMilestoneUnlocked(const game::ProgressionMilestoneConfig& milestone, int targetEnemyKills);
    void OnEndGameClaimed(const game::EndGameClaimFlow::ClaimReport& report);
    void ClaimEndPanel();

    std::ostream& out_;
    game::ActionSealed<game::EquipmentRunState::Snapshot>::Handler runStartHandler_;
    game::MulticastDelegate<int>::Handler waveHandler_;
    game::MulticastDelegate<const game::ProgressionMilestoneConfig&, int>::Handler unlockHandler_;
    game::MulticastDelegate<const game::EndGameClaimFlow::ClaimReport&>::Handler claimHandler_;
    bool inRun_ = false;
    // The run has ended: its panel is to be claimed.
    bool claimPending_ = false;
    bool pressRefusalTold_ = false;
    // The claim was told: the main menu is awaited.
    bool claimed_ = false;
    bool ended_ = false;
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

// Presses the main menu's start button; true when a run started.
bool PressStartButton();

}  // namespace app
