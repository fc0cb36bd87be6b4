/*
 * Drives the challenge popup from one view logic object, which InitData makes for the
 * configuration's type. UpdateVisual redraws the whole popup from that object and does nothing
 * while there is none. Arrow clicks go through SelectDifficulty, which redraws just the parts that
 * depend on the selected rung. An ad click sets a pending flag and asks for a rewarded video; the
 * reward callback then asks for the grant, and the close callback clears the flag. Awake and
 * OnDestroy must list the same handlers, because the two service events are static and not owned
 * by the popup.
 */
#include "screens/challenges/ui_popup_challenge_detail.h"

#include <algorithm>

#include "challenges/challenge_progress_service.h"
#include "config/config_holder.h"
#include "core/text/text_utility.h"
#include "engine/scene/game_object.h"
#include "engine/text/string_format.h"
#include "engine/ui/canvas_group.h"
#include "offers/passes/card_pass_service.h"
#include "services/ad_mediation_manager.h"
#include "services/user_behavior_tracker.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// The delegate is built afresh on each call, so removal in OnDestroy relies on two delegates bound
// to the same method and popup comparing equal.
template <auto Method>
engine::Delegate<> DetailHandler(UIPopupChallengeDetail* popup) {
    return engine::Delegate<>::Bind<Method>(popup);
}

void HookButton(const engine::ObjectLink<engine::Button>& button, const engine::Delegate<>& handler,
                bool hook) {
    if (!button) return;
    if (hook) {
        button->onClick().AddListener(handler);
    } else {
        button->onClick().RemoveListener(handler);
    }
}

void SetShown(engine::Component* widget, bool shown) {
    if (widget != nullptr) widget->gameObject()->SetActive(shown);
}

// An arrow hides through an opacity group on its button; the button stays active and interactable.
void SetArrowVisible(engine::Button* button, bool visible) {
    if (button == nullptr) return;
    engine::CanvasGroup* group = button->gameObject()->GetComponent<engine::CanvasGroup>();
    // The group is added on first use and found again on later calls. Interaction and raycasts go
    // off together with the alpha, so an arrow that cannot be seen does not take clicks either.
    if (group == nullptr) group = button->gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(visible ? 1.0f : 0.0f);
    group->SetInteractable(visible);
    group->SetBlocksRaycasts(visible);
}

// Replaces the buffer's contents, so nothing of the previously selected rung remains. Null entries
// and entries of type None are dropped, and the result can be shorter than the input or empty.
void FillRewardBuffer(const std::vector<const ChallengeRewardEntry*>& entries, RewardList& buffer) {
    buffer.clear();
    for (const ChallengeRewardEntry* entry : entries) {
        if (entry != nullptr && entry->RewardType != RewardType::None)
            buffer.push_back(std::make_shared<RewardItem>(entry->ToRewardItem()));
    }
}

// Without a config holder the result is null, and SpawnRewards is then called with a null table.
const RewardItemSO* RewardTable() {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder ? holder->RewardItemSO.get() : nullptr;
}

}  // namespace

std::string UIPopupChallengeDetail::AdPlacement(ChallengeType type) {
    // Spelled as the ad service's placements are.
    switch (type) {
        case ChallengeType::Energy:
            return "ad_ticket_challange1";
        case ChallengeType::Equipment:
            return "ad_ticket_challange2";
        case ChallengeType::Pet:
            return "ad_ticket_challange3";
        // The empty result makes OnAdsAttemptClicked return before it marks a request as pending.
        default:
            return {};
    }
}

void UIPopupChallengeDetail::Awake() {
    HookButton(previousDifficultyButton,
               DetailHandler<&UIPopupChallengeDetail::OnPreviousDifficultyClicked>(this), true);
    HookButton(nextDifficultyButton, DetailHandler<&UIPopupChallengeDetail::OnNextDifficultyClicked>(this),
               true);
    HookButton(blitzButton, DetailHandler<&UIPopupChallengeDetail::OnBlitzClicked>(this), true);
    HookButton(challengeButton, DetailHandler<&UIPopupChallengeDetail::OnChallengeClicked>(this), true);
    HookButton(adAttemptButton, DetailHandler<&UIPopupChallengeDetail::OnAdsAttemptClicked>(this), true);
    CardPassService::OnCardPassChanged += DetailHandler<&UIPopupChallengeDetail::UpdateVisual>(this);
    ChallengeProgressService::OnProgressChanged +=
        engine::Delegate<ChallengeType>::Bind<&UIPopupChallengeDetail::OnProgressChanged>(this);
}

void UIPopupChallengeDetail::OnDestroy() {
    HookButton(previousDifficultyButton,
               DetailHandler<&UIPopupChallengeDetail::OnPreviousDifficultyClicked>(this), false);
    HookButton(nextDifficultyButton, DetailHandler<&UIPopupChallengeDetail::OnNextDifficultyClicked>(this),
               false);
    HookButton(blitzButton, DetailHandler<&UIPopupChallengeDetail::OnBlitzClicked>(this), false);
    HookButton(challengeButton, DetailHandler<&UIPopupChallengeDetail::OnChallengeClicked>(this), false);
    HookButton(adAttemptButton, DetailHandler<&UIPopupChallengeDetail::OnAdsAttemptClicked>(this), false);
    CardPassService::OnCardPassChanged -= DetailHandler<&UIPopupChallengeDetail::UpdateVisual>(this);
    ChallengeProgressService::OnProgressChanged -=
        engine::Delegate<ChallengeType>::Bind<&UIPopupChallengeDetail::OnProgressChanged>(this);
    // The base clean-up runs last, once this class's own handlers are removed.
    ChallengeDetailPopupBase::OnDestroy();
}

// The type is ignored: progress in any challenge redraws this popup, which reads its own figures
// again from the view logic.
void UIPopupChallengeDetail::OnProgressChanged(ChallengeType /*type*/) {
    UpdateVisual();
}

// A null configuration returns early and keeps the earlier view logic and selection. Otherwise the
// old logic is dropped before the factory is asked, so a type the factory does not know leaves
// none, rather than one of the previous type. The selection then falls back to rung 1 and
// UpdateVisual draws nothing.
void UIPopupChallengeDetail::InitData(std::shared_ptr<const ChallengeConfigSO> config) {
    ChallengeDetailPopupBase::InitData(config);
    if (!config) return;
    viewLogic_.value.reset();
    if (ChallengeViewFactory::Has(config->ChallengeType)) {
        viewLogic_.value = ChallengeViewFactory::Get(config->ChallengeType);
        viewLogic_.value->SetUpData(config);
    }
    selectedDifficulty_ = viewLogic() != nullptr ? std::max(viewLogic()->GetCurrentDifficulty(), 1) : 1;
    UpdateVisual();
}

void UIPopupChallengeDetail::Close() {
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

void UIPopupChallengeDetail::UpdateVisual() {
    ChallengeViewLogicBase* view = viewLogic();
    if (view == nullptr) return;
    if (titleText) titleText->SetText(TextUtility::GetI2(view->DetailNameKey()));
    SetBackground(view->BackGroundDetail());
    SetBackgroundTitle(view->BackGroundTitleDetail());
    UpdateDifficultyVisual();
    UpdateRewardVisual();
    UpdateTicketVisual();
    UpdateBlitzVisual();
}

// An empty sprite switches the image off instead of leaving a blank one; a later sprite switches
// it on again.
void UIPopupChallengeDetail::SetBackground(const Sprite& sprite) {
    if (!backgroundImage) return;
    backgroundImage->SetSprite(sprite);
    SetShown(backgroundImage.Get(), !sprite.empty());
}

void UIPopupChallengeDetail::SetBackgroundTitle(const Sprite& sprite) {
    if (!titleBackgroundImage) return;
    titleBackgroundImage->SetSprite(sprite);
    SetShown(titleBackgroundImage.Get(), !sprite.empty());
}

// One rung below the current one, but never under 1: current rung 4 gives 3, and current rung 1
// gives max(0, 1) = 1.
int32_t UIPopupChallengeDetail::MinSelectableDifficulty() const {
    const ChallengeViewLogicBase* view = viewLogic();
    return view != nullptr ? std::max(view->GetCurrentDifficulty() - 1, 1) : 1;
}

int32_t UIPopupChallengeDetail::MaxSelectableDifficulty() const {
    const ChallengeViewLogicBase* view = viewLogic();
    return view != nullptr ? view->MaxUnlockedDifficulty() : 0;
}

void UIPopupChallengeDetail::SelectDifficulty(int32_t difficulty) {
    const int32_t lowest = MinSelectableDifficulty();
    // std::clamp needs its lower bound to be no greater than its upper one. Without a view logic
    // the bounds would be 1 and 0; raising the upper one to the lower gives 1 and 1.
    const int32_t highest = std::max(MaxSelectableDifficulty(), lowest);
    const int32_t clamped = std::clamp(difficulty, lowest, highest);
    // A step past either end clamps back to the current selection and stops here, so the reward
    // cells are not spawned again for nothing. The tickets are left out of the redraw below
    // because they do not depend on the rung.
    if (clamped == selectedDifficulty_) return;
    selectedDifficulty_ = clamped;
    UpdateDifficultyVisual();
    UpdateRewardVisual();
    UpdateBlitzVisual();
}

void UIPopupChallengeDetail::OnPreviousDifficultyClicked() {
    SelectDifficulty(selectedDifficulty_ - 1);
}

void UIPopupChallengeDetail::OnNextDifficultyClicked() {
    SelectDifficulty(selectedDifficulty_ + 1);
}

void UIPopupChallengeDetail::UpdateDifficultyVisual() {
    if (difficultyText)
        difficultyText->SetText(engine::Format(
            difficultyFormat, TextUtility::GetI2Format("ui_challenge_level", selectedDifficulty_)));
    // With rungs 3 to 5 selectable, rung 3 hides the previous arrow, rung 5 hides the next one and
    // rung 4 shows both.
    SetArrowVisible(previousDifficultyButton.Get(), MinSelectableDifficulty() < selectedDifficulty_);
    SetArrowVisible(nextDifficultyButton.Get(), selectedDifficulty_ < MaxSelectableDifficulty());
}

void UIPopupChallengeDetail::UpdateRewardVisual() {
    ChallengeViewLogicBase* view = viewLogic();
    if (view == nullptr) return;
    if (view->IsFirstClear(selectedDifficulty_)) {
        FillRewardBuffer(view->GetBonusRewards(selectedDifficulty_), bonusBuffer_);
    } else {
        // An empty list still goes to SpawnRewards below, so that the bonus row is updated for a
        // rung whose bonus is already claimed instead of keeping the last rung's list.
        bonusBuffer_.clear();
    }
    UIItemTemplate::SpawnRewards(bonusBuffer_, RewardTable(), rewardItemTemplate.Get(),
                                 bonusRewardContainer.Get(), bonusItems_,
                                 {.isFirstBonus = true, .showQuantity = true, .showIcon = true});
    FillRewardBuffer(view->GetRewards(selectedDifficulty_), rewardBuffer_);
    UIItemTemplate::SpawnRewards(rewardBuffer_, RewardTable(), rewardItemTemplate.Get(),
                                 rewardContainer.Get(), rewardItems_,
                                 {.isFirstBonus = false, .showQuantity = true, .showIcon = true});
}

void UIPopupChallengeDetail::UpdateTicketVisual() {
    const ChallengeViewLogicBase* view = viewLogic();
    if (view == nullptr) return;
    const Sprite icon = view->AttemptIcon();
    for (const engine::ObjectLink<engine::Image>& ticket : ticketIcons) {
        if (!ticket) continue;
        ticket->SetSprite(icon);
        SetShown(ticket.Get(), !icon.empty());
    }
    // Negative figures are shown as 0: with the default format, -1 attempts left out of 5 reads
    // "0/5".
    if (ticketsText)
        ticketsText->SetText(engine::Format(ticketsFormat, std::max(0, view->GetAttemptsRemaining()),
                                            std::max(0, view->GetDailyRecoveryCap())));
}

void UIPopupChallengeDetail::UpdateBlitzVisual() {
    const ChallengeViewLogicBase* view = viewLogic();
    if (view == nullptr) return;
    // Exactly one of canRun, adOffer and the out-of-attempts notice holds at a time. If a run can
    // start, an available ad is not offered; with no run and a claimable ad the offer shows; with
    // neither, the notice does. Blitz needs canRun as well as the view logic's consent for the
    // selected rung.
    const bool canRun = view->CanStartRun();
    const bool adOffer = !canRun && view->CanClaimAdAttempt();
    SetShown(challengeButton.Get(), canRun);
    SetShown(blitzButton.Get(), canRun && view->CanOpenBlitz(selectedDifficulty_));
    if (adOfferGroup) adOfferGroup->SetActive(adOffer);
    // While a request is pending the offer stays visible and just its button stops responding.
    if (adAttemptButton) adAttemptButton->SetInteractable(adOffer && !adPending_);
    if (outOfAttemptsGroup) outOfAttemptsGroup->SetActive(!canRun && !adOffer);
    if (adViewsLeftText)
        adViewsLeftText->SetText(engine::Format(adViewsLeftFormat, view->GetRemainingAdAttemptViews()));
}

void UIPopupChallengeDetail::OnChallengeClicked() {
    TryStartRun(false);
}

void UIPopupChallengeDetail::OnBlitzClicked() {
    TryStartRun(true);
}

void UIPopupChallengeDetail::TryStartRun(bool isBlitz) {
    ChallengeViewLogicBase* view = viewLogic();
    // StartRun is called for both kinds of run, since isBlitz is tested after it and decides the
    // redraw alone. A started blitz redraws the popup here; a normal run or a refused start does
    // not.
    if (view != nullptr && view->StartRun(selectedDifficulty_, isBlitz) && isBlitz) UpdateVisual();
}

void UIPopupChallengeDetail::OnAdsAttemptClicked() {
    const ChallengeViewLogicBase* view = viewLogic();
    // The offer is checked again at the click, because attempts or the ad allowance may have
    // changed since the button was last drawn.
    if (adPending_ || view == nullptr || view->CanStartRun() || !view->CanClaimAdAttempt() || !config())
        return;
    const std::string placement = AdPlacement(config()->ChallengeType);
    if (placement.empty()) return;
    // Set before the request, so that a callback arriving during the call already finds it, and a
    // second click is turned away.
    adPending_ = true;
    UpdateVisual();
    // The callbacks may run long after this method returns, so each one tests the reference before
    // it touches the popup.
    const engine::Ref<UIPopupChallengeDetail> self(this);
    const engine::Action onRewarded = engine::Action::Closure([self] {
        if (self) self->OnAttemptAdRewarded();
    });
    const engine::Action onClosed = engine::Action::Closure([self] {
        if (self) self->OnAttemptAdClosed();
    });
    // The begin and end calls enclose the request and must stay paired; the end call comes before
    // the result is examined, so a refused request is closed too.
    UserBehaviorTracker::BeginChallengeAdRequest(placement, config()->ChallengeType, selectedDifficulty_);
    BaseAdManager* ads = AdMediationManager::Instance();
    const bool requested =
        ads != nullptr && ads->TryRequestShowRewardedVideo(placement, onRewarded, onClosed);
    UserBehaviorTracker::EndChallengeAdRequest();
    if (requested) return;
    // No ad manager or a refused request takes this path. The flag has to be cleared here,
    // otherwise the ad button would stay inert.
    adPending_ = false;
    UpdateVisual();
}

// A reward counts only while a request is pending. The flag is left set here, so no new request
// can begin until the close callback clears it.
void UIPopupChallengeDetail::OnAttemptAdRewarded() {
    if (!adPending_ || !config()) return;
    // The saved grant refreshes the popup through the progress event.
    ChallengeProgressService::TryGrantAdAttempts(config().get());
}

void UIPopupChallengeDetail::OnAttemptAdClosed() {
    adPending_ = false;
    UpdateVisual();
}

// Each link is passed through the clone map so that a copied popup works on its own widgets. A
// link field added to the class needs a line here as well as in Describe.
void UIPopupChallengeDetail::OnCloned(const engine::CloneMap& clones) {
    ChallengeDetailPopupBase::OnCloned(clones);
    titleText.Remap(clones);
    backgroundImage.Remap(clones);
    titleBackgroundImage.Remap(clones);
    difficultyText.Remap(clones);
    previousDifficultyButton.Remap(clones);
    nextDifficultyButton.Remap(clones);
    rewardItemTemplate.Remap(clones);
    rewardContainer.Remap(clones);
    bonusRewardContainer.Remap(clones);
    for (engine::ObjectLink<engine::Image>& ticket : ticketIcons) ticket.Remap(clones);
    ticketsText.Remap(clones);
    blitzButton.Remap(clones);
    challengeButton.Remap(clones);
    adAttemptButton.Remap(clones);
    adOfferGroup.Remap(clones);
    outOfAttemptsGroup.Remap(clones);
    adViewsLeftText.Remap(clones);
}

}  // namespace game
