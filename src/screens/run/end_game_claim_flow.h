#pragma once

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "challenges/rolled_chest_batch.h"
#include "core/multicast_delegate.h"
#include "data/records/key_type.h"
#include "engine/delegate.h"
#include "engine/tasks/task.h"
#include "progression/end_game/end_game_reward_plan.h"

namespace game {

class CombatStats;
class RunModeBase;

// The steps of an end-of-run claim that need no panel: what the HUD's claim runs between its
// presentation steps, and all that runs when a run ends without a panel to show. Main thread.
class EndGameClaimFlow {
public:
    EndGameClaimFlow() = delete;

    // What a claim was given.
    struct ClaimPlacement {
        std::string Source;
        std::string Placement;
    };
    static ClaimPlacement PlacementOf(bool isLoss, bool doubled);

    // A plan that was just granted.
    struct ClaimReport {
        EndGameRewardPlanPtr Plan;
        bool Doubled = false;
    };
    // Raised once per claim, after its grant.
    static inline MulticastDelegate<const ClaimReport&> OnClaimed;

    // The run's hero's statistics, or none.
    static CombatStats* RunCombatStats();
    // The current run mode, or none without the run orchestration.
    static RunModeBase* CurrentRunMode();
    // 0 after a loss; the stage's configured gold reward (negative as 0), 10 without configuration.
    static int StageWinGold(bool isLoss, int stageId);
    static float RunRewardMultiplier();
    static EndGameRewardPlanPtr BuildPlan(bool isLoss, int stageId, float claimMultiplier);

    // Opens the chests of each collected key type; the types opened, with their results appended to batches.
    static std::vector<KeyType> OpenCollectedKeyChests(const CombatStats* stats,
                                                       std::vector<RolledChestBatch>& batches);
    // The next campaign stage: progress, stage configuration, save and the event SDK's level.
    static void AdvanceToNextStage();
    // The chests' reveal: the popup, and the summary when the player skips it; completes when it is over
    // or cannot show.
    static engine::Task<> ShowRolledChestPopupsAsync(std::vector<RolledChestBatch> batches);

    // After a loss, sets the first-loss flag and starts a save; true when this was the account's first loss.
    static bool RecordFirstLoss(bool isLoss);
    // The state changes of the return: stage gold, the main menu, the return screen, the completed run
    // (which may show the stage offer when allowed). resetPanel runs first.
    static void ReturnToMenu(bool allowStageOffer, bool clearsStageGold, const engine::Action& resetPanel);
    // On the main menu, when it is up: the first-loss upgrade hint, else the pending power-up hint.
    static void ShowMenuHint(bool firstLoss);

    // The plain claim of a run whose panel cannot open: chests, plan, run mode, stage advance, completed
    // run and the return to the menu, without any presentation. It runs on the next frame, outside the
    // run's change of state, and only while the run is still at its end.
    static engine::Task<> ClaimWithoutPanel(bool isLoss);

    // Runs one step; an exception is logged under the step's name and the flow goes on.
    template <typename Step>
    static void RunGuarded(const char* stepName, Step&& step) {
        try {
            step();
        } catch (const std::exception& failure) {
            LogStepFailure(stepName, failure.what());
        } catch (...) {
            LogStepFailure(stepName, "unknown error");
        }
    }

private:
    static void LogStepFailure(const char* stepName, const char* what);
};

}  // namespace game
