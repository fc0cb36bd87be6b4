// The HUD's end-of-run claims and the return to the main menu.
#include <utility>

#include "engine/platform/log.h"
#include "engine/tasks/frame_waits.h"
#include "engine/time.h"
#include "offers/energy/heart_system.h"
#include "progression/end_game/end_game_collected_items_utility.h"
#include "progression/end_game/end_game_rewarded_ad_quota.h"
#include "run/modes/run_mode_base.h"
#include "screens/main_menu/ui_main_menu_layer.h"
#include "screens/run/end_game_claim_flow.h"
#include "screens/run/ui_game_play_layer.h"
#include "services/ad_mediation_manager.h"

namespace game {

// Presses before the presentation has made the buttons live are ignored like those during a claim.
void UIGamePlayLayer::OnNormalEndGameClaimButtonClick() {
    if (isClaiming_ || !endGameReady_) return;
    isClaiming_ = true;
    SetEndGameButtonsInteractable(false);
    ClaimEndGameAndReturnToMenu(1).Forget();
}

void UIGamePlayLayer::OnX2EndGameClaimButtonClick() {
    if (isClaiming_ || !endGameReady_ || !EndGameRewardedAdQuota::CanWatch()) {
        RefreshAdsQuota();
        return;
    }
    isClaiming_ = true;
    SetEndGameButtonsInteractable(false);
    x2RewardGranted_ = false;
    const int session = claimSession_;
    const engine::Ref<UIGamePlayLayer> self(this);
    const engine::Action onRewarded = engine::Action::Closure([self, session] {
        if (self) self->OnX2EndGameRewarded(session);
    });
    const engine::Action onClosed = engine::Action::Closure([self, session] {
        if (self) self->OnX2EndGameClosed(session);
    });
    BaseAdManager* ads = AdMediationManager::Instance();
    if (ads != nullptr && ads->TryRequestShowRewardedVideo("ad_reward_endgame", onRewarded, onClosed)) return;
    onClosed();
}

void UIGamePlayLayer::OnX2EndGameRewarded(int session) {
    if (session != claimSession_ || !isClaiming_ || x2RewardGranted_) return;
    x2RewardGranted_ = true;
    EndGameRewardedAdQuota::RecordCompletedView();
}

void UIGamePlayLayer::OnX2EndGameClosed(int session) {
    if (session != claimSession_ || !isClaiming_) return;
    if (x2RewardGranted_) {
        ClaimEndGameAndReturnToMenu(2).Forget();
        return;
    }
    isClaiming_ = false;
    RefreshAdsQuota();
    SetEndGameButtonsInteractable(true);
}

// Each step is guarded: a failing one is logged and the claim goes on to the return, keeping what was
// already granted. The waits run on unscaled time; the HUD going away ends the flow at its next wait.
engine::Task<> UIGamePlayLayer::ClaimEndGameAndReturnToMenu(float claimMultiplier) {
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    const engine::Ref<UIGamePlayLayer> self(this);
    const bool doubled = claimMultiplier > 1;
    const bool isLoss = isLoss_;
    RunModeBase* mode = EndGameClaimFlow::CurrentRunMode();

    std::vector<KeyType> opened;
    EndGameClaimFlow::RunGuarded("open the key chests", [&] {
        opened =
            EndGameClaimFlow::OpenCollectedKeyChests(EndGameClaimFlow::RunCombatStats(), rolledChestBatches_);
    });
    if (!co_await WaitForEndGameRewardLayers(token) || !self) co_return;
    const EndGameRewardPlanPtr plan = doubled ? planX2_ : planX1_;
    engine::Action convertedRewardEvents;
    EndGameClaimFlow::RunGuarded("grant the plan", [&] {
        const EndGameClaimFlow::ClaimPlacement placement = EndGameClaimFlow::PlacementOf(isLoss, doubled);
        EndGameClaimResult claimed =
            EndGameCollectedItemsUtility::Claim(plan.get(), placement.Source, placement.Placement, stageId_,
                                                stageNumber_, endGameRewardContainer.Get(), &opened);
        convertedRewardEvents = std::move(claimed.ConvertedRewardEvents);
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
    if (!isLoss && (mode == nullptr || mode->AdvancesCampaignStage()))
        EndGameClaimFlow::RunGuarded("advance the stage", EndGameClaimFlow::AdvanceToNextStage);
    EndGameClaimFlow::RunGuarded("record the run", [] {
        if (const engine::Ref<HeartSystem> hearts = HeartSystem::Instance()) hearts->RecordCompletedRun();
    });

    float waited = 0;
    while (waited < returnToMenuDelay) {
        if (!co_await engine::NextFrame(token).SuppressCancellation() || !self) co_return;
        waited += engine::Time::unscaledDeltaTime();
    }
    EndGameClaimFlow::RunGuarded("the converted rewards' notifications", [&] {
        if (convertedRewardEvents) convertedRewardEvents();
    });
    std::vector<RolledChestBatch> batches = std::move(rolledChestBatches_);
    rolledChestBatches_.clear();
    try {
        co_await EndGameClaimFlow::ShowRolledChestPopupsAsync(std::move(batches));
    } catch (const std::exception& failure) {
        engine::Log::Error("UIGamePlayLayer: the chest reveal failed ({}); the claim goes on",
                           failure.what());
    }
    if (!self) co_return;
    ReturnToMenuAfterEndGameClaim();
}

engine::Task<bool> UIGamePlayLayer::WaitForEndGameRewardLayers(engine::CancellationToken token) {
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
    const bool firstLoss = EndGameClaimFlow::RecordFirstLoss(isLoss_);
    const bool clearsStageGold = ClearsStageGoldOnClaim();
    const engine::Ref<UIGamePlayLayer> self(this);
    EndGameClaimFlow::ReturnToMenu(isLoss_, clearsStageGold, engine::Action::Closure([self] {
                                       if (self) self->ResetEndGamePresentation();
                                   }));
    if (const engine::Ref<UIMainMenuLayer> menu = UIMainMenuLayer::ActiveInstance()) {
        if (firstLoss) {
            menu->ShowFirstLossUpgradeHint();
        } else {
            menu->TryShowPendingPowerUpHint();
        }
    }
}

}  // namespace game
