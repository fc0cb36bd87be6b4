// The HUD's end-of-run claims and the return to the main menu.
#include <utility>

#include "engine/platform/log.h"
#include "engine/tasks/frame_waits.h"
#include "engine/time.h"
#include "offers/energy/heart_system.h"
#include "progression/end_game/end_game_collected_items_utility.h"
#include "progression/end_game/end_game_rewarded_ad_quota.h"
#include "run/modes/run_mode_base.h"
#include "screens/equipment/ui_hero_equipment_tut_layer.h"
#include "screens/hero/ui_hero_layer_tut_layer.h"
#include "screens/pets/ui_pet_tut_layer.h"
#include "screens/run/end_game_claim_flow.h"
#include "screens/run/end_game_video_claim.h"
#include "screens/run/ui_game_play_layer.h"

namespace game {

// Presses before the presentation has made the buttons live are ignored like those during a claim.
void UIGamePlayLayer::OnNormalEndGameClaimButtonClick() {
    if (isClaiming_ || !endGameReady_) return;
    // Set before the claim starts, so another press on either button is ignored while the
    // coroutine runs.
    isClaiming_ = true;
    SetEndGameButtonsInteractable(false);
    ClaimEndGameAndReturnToMenu(1).Forget();
}

void UIGamePlayLayer::OnX2EndGameClaimButtonClick() {
    // A refused press still refreshes the quota, so the shown count and the button match the state
    // that refused it.
    if (isClaiming_ || !endGameReady_ || !EndGameRewardedAdQuota::CanWatch()) {
        RefreshAdsQuota();
        return;
    }
    isClaiming_ = true;
    SetEndGameButtonsInteractable(false);
    const engine::Ref<UIGamePlayLayer> self(this);
    // The session is stored with the request. A reset or a new opening raises claimSession_, after
    // which IsCurrent answers false and the video no longer belongs to the open panel.
    const int session = claimSession_;
    EndGameVideoClaim::Request(
        {.IsCurrent = [self, session] { return self && self->claimSession_ == session && self->isClaiming_; },
         .ClaimDoubled = [self] { self->ClaimEndGameAndReturnToMenu(2).Forget(); },
         .GiveUp =
             [self] {
                 // The claim flag must be cleared first, because RefreshAdsQuota reads it to
                 // decide whether the x2 button is usable. The player can then continue normally
                 // or try the video again.
                 self->isClaiming_ = false;
                 self->RefreshAdsQuota();
                 self->SetEndGameButtonsInteractable(true);
             }});
}

// Each step is guarded: a failing one is logged and the claim goes on to the return, keeping what was
// already granted. The waits run on unscaled time; the HUD going away ends the flow at its next wait.
engine::Task<> UIGamePlayLayer::ClaimEndGameAndReturnToMenu(float claimMultiplier) {
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    const engine::Ref<UIGamePlayLayer> self(this);
    // The multiplier is not applied to amounts here; anything above 1 selects the x2 plan, which
    // was built when the panel opened.
    const bool doubled = claimMultiplier > 1;
    const bool isLoss = isLoss_;
    RunModeBase* mode = EndGameClaimFlow::CurrentRunMode();

    // Filled before the grant and passed to Claim with the plan. If opening fails, the list stays
    // empty and the claim still runs.
    std::vector<KeyType> opened;
    EndGameClaimFlow::RunGuarded("open the key chests", [&] {
        opened =
            EndGameClaimFlow::OpenCollectedKeyChests(EndGameClaimFlow::RunCombatStats(), rolledChestBatches_);
    });
    // The bars are awaited before the grant and the gold flight. False means the HUD went away
    // while waiting; a mere timeout returns true.
    if (!co_await WaitForEndGameRewardLayers(token) || !self) co_return;
    const EndGameRewardPlanPtr plan = doubled ? planX2_ : planX1_;
    // Claim hands these notifications back instead of raising them; they are held until the menu
    // delay has passed. If the grant fails, the action stays empty and is skipped.
    engine::Action convertedRewardEvents;
    EndGameClaimFlow::RunGuarded("grant the plan", [&] {
        const EndGameClaimFlow::ClaimPlacement placement = EndGameClaimFlow::PlacementOf(isLoss, doubled);
        EndGameClaimResult claimed =
            EndGameCollectedItemsUtility::Claim(plan.get(), placement.Source, placement.Placement, stageId_,
                                                stageNumber_, endGameRewardContainer.Get(), &opened);
        convertedRewardEvents = std::move(claimed.ConvertedRewardEvents);
        // Shares a guard with the grant, so listeners are told of a claim only when Claim returned
        // without throwing.
        EndGameClaimFlow::OnClaimed.Invoke(EndGameClaimFlow::ClaimReport{plan, doubled});
    });
    EndGameClaimFlow::RunGuarded("the gold flight", [&] {
        EndGameCollectedItemsUtility::PlayDisplayedRewardFlyAnimation(endGameRewardContainer.Get(),
                                                                      ResourceTypes::Gold);
    });
    EndGameClaimFlow::RunGuarded("the run mode's claim", [&] {
        if (mode != nullptr) mode->OnRunClaimed(isLoss);
    });
    EndGameClaimFlow::RunGuarded("the run mode's reward flights", [&] {
        EndGameCollectedItemsUtility::PlayRunModeRewardFlyAnimations(endGameRewardContainer.Get());
    });
    // The stage advances after a win only, and only if the mode is part of the campaign; no mode
    // counts as campaign. It follows the grant, which uses the captured stageId_.
    if (!isLoss && (mode == nullptr || mode->AdvancesCampaignStage()))
        EndGameClaimFlow::RunGuarded("advance the stage", EndGameClaimFlow::AdvanceToNextStage);
    EndGameClaimFlow::RunGuarded("record the run", [] {
        if (const engine::Ref<HeartSystem> hearts = HeartSystem::Instance()) hearts->RecordCompletedRun();
    });

    // Gives the reward flights time to play before the menu returns. A delay of zero or less skips
    // the loop.
    float waited = 0;
    while (waited < returnToMenuDelay) {
        if (!co_await engine::NextFrame(token).SuppressCancellation() || !self) co_return;
        waited += engine::Time::unscaledDeltaTime();
    }
    EndGameClaimFlow::RunGuarded("the converted rewards' notifications", [&] {
        if (convertedRewardEvents) convertedRewardEvents();
    });
    // The batches are moved into a local because the reveal takes ownership of them. A moved-from
    // vector has no guaranteed contents, so the member is cleared explicitly.
    std::vector<RolledChestBatch> batches = std::move(rolledChestBatches_);
    rolledChestBatches_.clear();
    // RunGuarded takes a plain callable, which cannot contain this function's co_await, so this
    // step has its own handler.
    try {
        co_await EndGameClaimFlow::ShowRolledChestPopupsAsync(std::move(batches));
    } catch (const std::exception& failure) {
        engine::Log::Error("UIGamePlayLayer: the chest reveal failed ({}); the claim goes on",
                           failure.what());
    }
    if (!self) co_return;
    ReturnToMenuAfterEndGameClaim();
}

// Waits until the currency bars report that they are shown, for kCurrencyBarsWaitSeconds at most,
// so bars that fail to appear cannot hold up the claim. Returns false only when the wait is
// cancelled or the HUD is gone.
engine::Task<bool> UIGamePlayLayer::WaitForEndGameRewardLayers(engine::CancellationToken token) {
    // Holds its own reference to the flag, since a reset may drop the member during the wait.
    const std::shared_ptr<bool> shown = currencyLayersShown_;
    if (!shown) co_return true;
    const engine::Ref<UIGamePlayLayer> self(this);
    float waited = 0;
    while (!*shown && waited < kCurrencyBarsWaitSeconds) {
        if (!co_await engine::NextFrame(token).SuppressCancellation() || !self) co_return false;
        waited += engine::Time::unscaledDeltaTime();
    }
    if (!*shown)
        engine::Log::Error("UIGamePlayLayer: the currency bars did not show within {} s; the claim goes on",
                           kCurrencyBarsWaitSeconds);
    co_return true;
}

void UIGamePlayLayer::ReturnToMenuAfterEndGameClaim() {
    // The outcome, the first loss and the stage gold decision are all read before ReturnToMenu is
    // called, as the reset passed to it changes the panel's state.
    const bool firstLoss = EndGameClaimFlow::RecordFirstLoss(isLoss_);
    const bool clearsStageGold = ClearsStageGoldOnClaim();
    const engine::Ref<UIGamePlayLayer> self(this);
    EndGameClaimFlow::ReturnToMenu(!isLoss_, clearsStageGold, engine::Action::Closure([self] {
        if (self) self->ResetEndGamePresentation();
    }));
    const bool tutorialStarting = ShowPendingTutorials();
    // A starting tutorial suppresses the menu hint, except after the first loss, when the hint is
    // shown either way.
    if (firstLoss || !tutorialStarting) EndGameClaimFlow::ShowMenuHint(firstLoss);
}

bool UIGamePlayLayer::ShowPendingTutorials() {
    // Reading and clearing the flag in one step means that each unlock triggers its tutorial once,
    // not on every later return to the menu.
    const bool heroTutorialStarted = std::exchange(pendingHeroLayerTutorial_, false);
    if (heroTutorialStarted) UIHeroLayerTutLayer::ShowForNewHeroLayerUnlock();
    // The pet tutorial follows the hero screen's when both screens opened in this run.
    const bool petTutorialStarted =
        std::exchange(pendingPetLayerTutorial_, false) && UIPetTutLayer::ShowForNewPetLayerUnlock();
    if (std::exchange(pendingHeroEquipmentTutorial_, false))
        UIHeroEquipmentTutLayer::RequestForNewHeroEquipmentLayerUnlock();
    const bool otherTutorialStarted = heroTutorialStarted || petTutorialStarted;
    // Called on each return, whether or not a request was made just now, and told if another
    // tutorial has already started. The result is true if at least one of the three started, which
    // ReturnToMenuAfterEndGameClaim uses to hold back the hint.
    const bool equipmentTutorialStarted = UIHeroEquipmentTutLayer::TryShowPending(otherTutorialStarted);
    return otherTutorialStarted || equipmentTutorialStarted;
}

}  // namespace game
