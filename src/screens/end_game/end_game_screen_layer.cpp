/*
 * Shows what a finished run earned and lets the player claim it, plain or doubled through a video.
 * InitData builds a reward plan for each choice, binds the buttons and unlocks them. A press sets
 * isClaiming_ and locks the buttons, and both routes end in ClaimAndReturnToMenu, which grants the
 * plan, advances the stage, waits and returns to the menu. claimSession_ numbers the openings so
 * that a video answer can be matched to the one that asked for it.
 */
#include "screens/end_game/end_game_screen_layer.h"

#include <utility>

#include "config/config_holder.h"
#include "core/text/text_utility.h"
#include "engine/tasks/frame_waits.h"
#include "engine/time.h"
#include "offers/energy/heart_system.h"
#include "progression/end_game/end_game_collected_items_utility.h"
#include "progression/end_game/end_game_rewarded_ad_quota.h"
#include "run/gameplay_manager.h"
#include "screens/run/end_game_claim_flow.h"
#include "screens/run/end_game_video_claim.h"

namespace game {

namespace {

void SetEndScreenNodeShown(engine::RectTransform* node, bool shown) {
    if (node != nullptr) node->gameObject()->SetActive(shown);
}

}  // namespace

void EndGameScreenLayer::InitData() {
    LayerBase::InitData();
    isClaiming_ = false;
    ++claimSession_;
    // The state is changed only when it differs, so a run already in EndGame does not enter it a
    // second time.
    if (const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
        gameplay && gameplay->CurrentState() != GameplayState::EndGame)
        gameplay->ChangeState(GameplayState::EndGame);
    // When preparation fails, the buttons, texts and lists are left as they were.
    if (!PrepareOpening()) return;
    BindButtons();
    RefreshTexts();
    ShowCollectedItems();
    SetupButtonState();
}

// The plans are those the HUD's panel builds for the same run.
void EndGameScreenLayer::ShowCollectedItems() {
    // Both plans are built on opening and the same objects are handed to Claim later, so the list
    // and the grant work from one source. Without a stage id they are built for stage 0.
    planX1_ = EndGameClaimFlow::BuildPlan(isLoss_, stageId_.value_or(0), 1);
    planX2_ = EndGameClaimFlow::BuildPlan(isLoss_, stageId_.value_or(0), 2);
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const RewardIconDatabaseSO* icons = holder ? holder->RewardIconDatabase.get() : nullptr;
    const auto list = [&](engine::RectTransform* container, const EndGameRewardPlan* plan) {
        if (container == nullptr) return;
        EndGameCollectedItemsUtility::Populate(container->transform(), itemCollectedEndGamePrefab.Get(),
                                               icons, plan, nullptr, nullptr, nullptr, nullptr, {});
    };
    list(normalCollectedItemsContainer.Get(), planX1_.get());
    list(x2CollectedItemsContainer.Get(), planX2_.get());
}

void EndGameScreenLayer::SetupButtonState() {
    SetEndScreenNodeShown(collectNormal.Get(), true);
    SetEndScreenNodeShown(collectReward.Get(), EndGameRewardedAdQuota::CanWatch());
    SetButtonsInteractable(true);
}

// Locking leaves the continue button visible, while the video button is shown only as long as the
// quota allows. The quota is asked on each call, so an unlock after the last permitted video hides
// that button instead of enabling it.
void EndGameScreenLayer::SetButtonsInteractable(bool interactable) {
    if (engine::Button* button = continueButton.Get()) {
        if (interactable) button->gameObject()->SetActive(true);
        button->SetInteractable(interactable);
    }
    if (engine::Button* button = adsX2RewardButton.Get()) {
        const bool canWatch = EndGameRewardedAdQuota::CanWatch();
        button->gameObject()->SetActive(canWatch);
        button->SetInteractable(interactable && canWatch);
    }
}

void EndGameScreenLayer::BindButtons() {
    if (engine::Button* button = continueButton.Get()) {
        const engine::Action press =
            engine::Action::Bind<&EndGameScreenLayer::OnNormalClaimButtonClick>(this);
        // Removing first keeps a single listener when InitData runs again on the same layer.
        button->onClick().RemoveListener(press);
        button->onClick().AddListener(press);
    }
    if (engine::Button* button = adsX2RewardButton.Get()) {
        const engine::Action press = engine::Action::Bind<&EndGameScreenLayer::OnX2ClaimButtonClick>(this);
        // A second listener here would run with isClaiming_ already set and treat the player's one
        // press as refused.
        button->onClick().RemoveListener(press);
        button->onClick().AddListener(press);
    }
}

void EndGameScreenLayer::RefreshTexts() {
    if (engine::Text* text = titleText.Get()) text->SetText(TextUtility::GetI2(TitleTerm()));
    if (engine::Text* text = continueButtonText.Get()) text->SetText(TextUtility::GetI2("continue"));
    if (engine::Text* text = x2ButtonText.Get()) text->SetText(TextUtility::GetI2("claim_x2"));
}

void EndGameScreenLayer::OnNormalClaimButtonClick() {
    if (isClaiming_) return;
    // Set before the task starts, so a further press on either button is turned away while the
    // claim runs.
    isClaiming_ = true;
    SetButtonsInteractable(false);
    ClaimAndReturnToMenu(1).Forget();
}

void EndGameScreenLayer::OnX2ClaimButtonClick() {
    // The quota is asked again at the press because it may have changed since the button was
    // shown.
    if (isClaiming_ || !EndGameRewardedAdQuota::CanWatch()) {
        OnVideoPressRefused();
        return;
    }
    isClaiming_ = true;
    SetButtonsInteractable(false);
    const engine::Ref<EndGameScreenLayer> self(this);
    const int session = claimSession_;
    EndGameVideoClaim::Request(
        {.IsCurrent = [self, session] { return self && self->claimSession_ == session && self->isClaiming_; },
         .ClaimDoubled = [self] { self->ClaimAndReturnToMenu(2).Forget(); },
         .GiveUp =
             [self] {
                 // Clearing the flag before unlocking gives the player both choices again,
                 // including the plain claim.
                 self->isClaiming_ = false;
                 self->SetButtonsInteractable(true);
             }});
}

// Grants made stay made whatever fails after them; the screen going away ends the flow at its wait.
engine::Task<> EndGameScreenLayer::ClaimAndReturnToMenu(float claimMultiplier) {
    // The token and reference are taken before the first wait; after each wait self is tested
    // before a member is used.
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    const engine::Ref<EndGameScreenLayer> self(this);
    const bool doubled = claimMultiplier > 1;
    engine::RectTransform* containerRect =
        doubled ? x2CollectedItemsContainer.Get() : normalCollectedItemsContainer.Get();
    engine::Transform* container = containerRect != nullptr ? containerRect->transform() : nullptr;
    const EndGameRewardPlanPtr plan = doubled ? planX2_ : planX1_;
    engine::Action convertedRewardEvents;
    // Each step has a guard of its own, so a failure in one, such as the gold flight, does not
    // keep the stage advance or the return to the menu from running.
    EndGameClaimFlow::RunGuarded("grant the plan", [&] {
        const EndGameClaimFlow::ClaimPlacement placement = EndGameClaimFlow::PlacementOf(isLoss_, doubled);
        EndGameClaimResult claimed = EndGameCollectedItemsUtility::Claim(
            plan.get(), placement.Source, placement.Placement, stageId_, stageNumber_, container, nullptr);
        // Moved out of the local result because these notifications are held back until the delay
        // is over.
        convertedRewardEvents = std::move(claimed.ConvertedRewardEvents);
        // Inside the same guard and after Claim, so a claim that throws is not reported as made.
        EndGameClaimFlow::OnClaimed.Invoke(EndGameClaimFlow::ClaimReport{plan, doubled});
    });
    EndGameClaimFlow::RunGuarded("the gold flight", [&] {
        EndGameCollectedItemsUtility::PlayDisplayedRewardFlyAnimation(container, ResourceTypes::Gold);
    });
    EndGameClaimFlow::RunGuarded("advance the stage", [this] { AdvanceToNextStage(); });
    EndGameClaimFlow::RunGuarded("the claim's listeners", [this] { OnClaimReward.Invoke(); });
    EndGameClaimFlow::RunGuarded("record the run", [] {
        if (const engine::Ref<HeartSystem> hearts = HeartSystem::Instance()) hearts->RecordCompletedRun();
    });

    float waited = 0;
    // Counts unscaled time, so a paused game clock cannot hold the player here. With a delay of 1
    // s and frames of 0.4 s it ends after the third frame, at 1.2; a delay of 0 skips the wait.
    while (waited < returnToMenuDelay) {
        if (!co_await engine::NextFrame(token).SuppressCancellation() || !self) co_return;
        waited += engine::Time::unscaledDeltaTime();
    }
    EndGameClaimFlow::RunGuarded("the converted rewards' notifications", [&] {
        // Empty when the claim failed before handing the events over, hence the test.
        if (convertedRewardEvents) convertedRewardEvents();
    });
    ReturnToMenuAfterClaim();
}

float EndGameScreenLayer::GetRunRewardMultiplier() {
    return EndGameClaimFlow::RunRewardMultiplier();
}

void EndGameScreenLayer::OnCloned(const engine::CloneMap& clones) {
    // After the base class, each link is moved from the original's objects to the clone's. A new
    // link field needs a line here, or the clone would go on using the original's object.
    LayerBase::OnCloned(clones);
    collectNormal.Remap(clones);
    collectReward.Remap(clones);
    continueButton.Remap(clones);
    adsX2RewardButton.Remap(clones);
    normalCollectedItemsContainer.Remap(clones);
    x2CollectedItemsContainer.Remap(clones);
    itemCollectedEndGamePrefab.Remap(clones);
    titleText.Remap(clones);
    continueButtonText.Remap(clones);
    x2ButtonText.Remap(clones);
}

}  // namespace game
