// The offer popup's paid actions: reroll and claim all, paid with a rewarded ad while the run's allowance
// lasts and with gems afterwards, and their buttons.

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "config/progression_unlock/unlock_flags.h"
#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "core/utils/gp_utitlities.h"
#include "data/data_manager.h"
#include "engine/delegate.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "events/carnival/carnival_runtime.h"
#include "hero/player_control.h"
#include "progression/progression_bar_service.h"
#include "roguelike/roguelike_system.h"
#include "run/gameplay_manager.h"
#include "run/modes/run_mode_base.h"
#include "screens/roguelike/ui_popup_rogue_like_layer.h"
#include "services/ad_mediation_manager.h"
#include "services/analytics_service_manager.h"
#include "ui/layers/layer_manager.h"

namespace game {

namespace {

constexpr const char* kRerollAdPlacement = "ad_roguelike_reroll";
constexpr const char* kClaimAllAdPlacement = "ad_roguelike_claim_all";

// The offer system's numbers; 0 without one.
struct PaidActionNumbers {
    // A count is set against the limit of the same action; limit minus count is what the buttons
    // show as ads left.
    int rerollAdsLimit = 0;
    int claimAllAdsLimit = 0;
    int rerollAdsCount = 0;
    int claimAllAdsCount = 0;
    // A cost of 0 or less closes the gem route: the gem methods return before they look at the
    // balance.
    int rerollGemCost = 0;
    int claimAllGemCost = 0;
};

PaidActionNumbers CurrentPaidActionNumbers() {
    // Reads the values at the moment of the call and returns a copy, so a snapshot taken before an
    // ads count goes up is out of date afterwards.
    const engine::Ref<RoguelikeSystem>& system = RoguelikeSystem::Instance();
    if (!system) return {};
    return {.rerollAdsLimit = system->RerollAdsLimitPerPlay(),
            .claimAllAdsLimit = system->ClaimAllAdsLimitPerPlay(),
            .rerollAdsCount = system->RerollAdsCount(),
            .claimAllAdsCount = system->ClaimAllAdsCount(),
            .rerollGemCost = system->RerollGemCost(),
            .claimAllGemCost = system->ClaimAllGemCost()};
}

// Chooses between ad and gems for a reroll. The press, the reward callback, CanReroll and the
// icons share this test, so what the button shows and what a press does agree.
bool RerollAdLeft(const PaidActionNumbers& numbers) {
    return UIPopupRogueLikeLayer::IsRewardedAdAvailable(numbers.rerollAdsCount, numbers.rerollAdsLimit);
}

bool ClaimAllAdLeft(const PaidActionNumbers& numbers) {
    return UIPopupRogueLikeLayer::IsRewardedAdAvailable(numbers.claimAllAdsCount, numbers.claimAllAdsLimit);
}

bool HeroHasCombatStats() {
    // Asked before claim all is counted or paid, so a missing hero or missing statistics cost
    // neither an ad from the allowance nor gems.
    const PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    return hero != nullptr && hero->GetCombatStats() != nullptr;
}

}  // namespace

// --- Availability ---

bool UIPopupRogueLikeLayer::IsGameplayCanOpenRewardedAction() {
    // The manager is tested first because RunMode() is reached through it; without one both
    // actions count as locked and the refresh hides their buttons.
    const engine::Ref<GameplayManager>& gameplay = GameplayManager::Instance();
    return gameplay && gameplay->RunMode().OpenRewardedActionRogueLike();
}

bool UIPopupRogueLikeLayer::IsRerollUnlocked() {
    return IsGameplayCanOpenRewardedAction() &&
           ProgressionBarService::IsRogueLikeActionUnlocked(RogueLikeRewardedAction::Reroll);
}

bool UIPopupRogueLikeLayer::IsClaimAllUnlocked() {
    return IsGameplayCanOpenRewardedAction() &&
           ProgressionBarService::IsRogueLikeActionUnlocked(RogueLikeRewardedAction::ClaimAll);
}

bool UIPopupRogueLikeLayer::CanReroll() {
    // Asks whether there is a way to pay, not whether the player has the gems. With no ad left, a
    // price of 50 and 10 gems, the button stays pressable and the press leads to OpenShopForGem.
    const PaidActionNumbers numbers = CurrentPaidActionNumbers();
    return RerollAdLeft(numbers) || numbers.rerollGemCost > 0;
}

bool UIPopupRogueLikeLayer::CanClaimAll() {
    const PaidActionNumbers numbers = CurrentPaidActionNumbers();
    return ClaimAllAdLeft(numbers) || numbers.claimAllGemCost > 0;
}

// --- Reroll ---

void UIPopupRogueLikeLayer::OnRerollButtonClicked() {
    // Repeats the conditions that disable the button and adds the active offer, so a press during
    // a pending ad, the appear animation or a locked selection starts nothing.
    if (!IsRerollUnlocked() || isAwaitingRewardedAd_ || !HasActiveOffer() || isAppearAnimating_ ||
        isSelectionLocked_)
        return;
    // The gem route finishes within this call; the ad route finishes later, in OnRerollAdRewarded.
    if (!RerollAdLeft(CurrentPaidActionNumbers())) {
        RerollWithGem();
        return;
    }
    RequestRewardedAd(kRerollAdPlacement, false);
}

void UIPopupRogueLikeLayer::OnRerollAdRewarded(int version) {
    // The reward can arrive long after the press, so the conditions are tested again. The version
    // must be the one captured at the request: a reward for version 3 does nothing once
    // offerVersion_ is 4.
    if (!IsRerollUnlocked() || !isAwaitingRewardedAd_ || version != offerVersion_ || !HasActiveOffer() ||
        !RerollAdLeft(CurrentPaidActionNumbers()))
        return;
    const engine::Ref<RoguelikeSystem>& system = RoguelikeSystem::Instance();
    std::vector<RoguelikeCard> cards;
    // Generation comes before counting: if it fails, the ad is not counted, the current offer
    // stays and the buttons are released.
    if (!system || !system->TryGenerateRerollOffer(cards, picksPerOffer_)) {
        ClearRewardedAdWait(version);
        return;
    }
    // Count and flag are settled before SetupOffer, so the new offer starts with both up to date.
    // A close callback that follows finds the flag down and does nothing.
    system->IncrementRerollAdsCount();
    isAwaitingRewardedAd_ = false;
    SetupOffer(cards, picksPerOffer_, roundNumber_, totalRounds_);
}

void UIPopupRogueLikeLayer::RerollWithGem() {
    const int price = CurrentPaidActionNumbers().rerollGemCost;
    if (price <= 0) return;
    if (!HasEnoughGem(price)) {
        OpenShopForGem();
        return;
    }
    const engine::Ref<RoguelikeSystem>& system = RoguelikeSystem::Instance();
    std::vector<RoguelikeCard> cards;
    // Generation goes before payment because it can fail. The cards wait in a local vector and are
    // dropped if the gems cannot be spent.
    if (!system || !system->TryGenerateRerollOffer(cards, picksPerOffer_)) return;
    if (!TrySpendGem(price)) return;
    SetupOffer(cards, picksPerOffer_, roundNumber_, totalRounds_);
}

// --- Claim all ---

void UIPopupRogueLikeLayer::OnClaimAllButtonClicked() {
    if (!IsClaimAllUnlocked() || isAwaitingRewardedAd_ || !HasActiveOffer() || isAppearAnimating_ ||
        isSelectionLocked_)
        return;
    if (!ClaimAllAdLeft(CurrentPaidActionNumbers())) {
        ClaimAllWithGem();
        return;
    }
    RequestRewardedAd(kClaimAllAdPlacement, true);
}

void UIPopupRogueLikeLayer::OnClaimAllAdRewarded(int version) {
    if (!IsClaimAllUnlocked() || !isAwaitingRewardedAd_ || version != offerVersion_ || !HasActiveOffer() ||
        !ClaimAllAdLeft(CurrentPaidActionNumbers()))
        return;
    // Tested before the count goes up: without statistics the wait ends and the allowance stays as
    // it was.
    if (!HeroHasCombatStats()) {
        ClearRewardedAdWait(version);
        return;
    }
    if (const engine::Ref<RoguelikeSystem>& system = RoguelikeSystem::Instance())
        system->IncrementClaimAllAdsCount();
    isAwaitingRewardedAd_ = false;
    StartClaimAllAnimation();
}

void UIPopupRogueLikeLayer::ClaimAllWithGem() {
    const int price = CurrentPaidActionNumbers().claimAllGemCost;
    if (price < 1) return;
    if (!HasEnoughGem(price)) {
        OpenShopForGem();
        return;
    }
    // The order of the operands matters: && stops at missing statistics before gems are spent, and
    // the animation starts only after the payment went through.
    if (HeroHasCombatStats() && TrySpendGem(price)) StartClaimAllAnimation();
}

// --- Rewarded ads ---

void UIPopupRogueLikeLayer::RequestRewardedAd(const char* placement, bool claimAll) {
    // Raised before the request, so a callback fired from within it already finds the popup
    // waiting; with the flag still down, both reward methods would reject the reward.
    isAwaitingRewardedAd_ = true;
    const int version = offerVersion_;
    RefreshRewardedAdButtons();
    RefreshCardButtonsInteractable();
    engine::Ref<UIPopupRogueLikeLayer> self = this;
    // The popup may be gone when the ad ends, so the callbacks test the reference before using it.
    engine::Action onRewarded = engine::Action::Closure([self, version, claimAll] {
        if (!self) return;
        if (claimAll) {
            self->OnClaimAllAdRewarded(version);
        } else {
            self->OnRerollAdRewarded(version);
        }
    });
    engine::Action onClosed = engine::Action::Closure([self, version] {
        if (self) self->OnRewardedAdClosed(version);
    });
    BaseAdManager* ads = AdMediationManager::Instance();
    // An accepted request leaves the wait up for the callbacks to end. With no ad manager or a
    // refusal it is ended at once, or both paid buttons would stay disabled.
    if (ads != nullptr && ads->TryRequestShowRewardedVideo(placement, onRewarded, onClosed)) return;
    ClearRewardedAdWait(version);
}

void UIPopupRogueLikeLayer::OnRewardedAdClosed(int version) {
    ClearRewardedAdWait(version);
}

void UIPopupRogueLikeLayer::ClearRewardedAdWait(int version) {
    // A repeated call changes nothing, and a late close from an older offer cannot end the wait of
    // the current one.
    if (version != offerVersion_ || !isAwaitingRewardedAd_) return;
    isAwaitingRewardedAd_ = false;
    RefreshRewardedAdButtons();
    RefreshCardButtonsInteractable();
}

// --- Gems ---

bool UIPopupRogueLikeLayer::HasEnoughGem(int price) {
    // A balance equal to the price is enough: 50 gems cover a price of 50.
    return DataManager::GetResourceAmount(ResourceTypes::Gem) >= price;
}

bool UIPopupRogueLikeLayer::TrySpendGem(int amount) {
    // Nothing to pay counts as paid, without an event or a report.
    if (amount < 1) return true;
    if (!DataManager::PlayerData) return false;
    auto& resources = DataManager::PlayerData->GameResources;
    if (!resources || !resources->TrySpendResource(ResourceTypes::Gem, amount)) return false;
    GameEventBus::OnGemChange.Invoke();
    // Read after the spend, so analytics gets the remaining balance, while the carnival task gets
    // the amount spent.
    AnalyticsServiceManager::UpdateResourceBalanceUserProperty(
        ResourceTypes::Gem, DataManager::GetResourceAmount(ResourceTypes::Gem));
    CarnivalRuntime::Report(CarnivalTaskType::SpendGems, amount);
    return true;
}

void UIPopupRogueLikeLayer::OpenShopForGem() {
    const engine::Ref<LayerManager>& layers = LayerManager::Instance();
    if (!layers) return;
    // Either branch ends the press without a purchase; the player has to press the action again
    // once he has the gems.
    if (ProgressionBarService::IsLayerUnlocked(LayerType::ShopLayer)) {
        layers->ShowShopInGameLayer(true);
    } else {
        layers->ShowPopupFeedbackLayer(TextUtility::GetI2("ui_not_enough_gem"), "");
    }
}

// --- Buttons ---

void UIPopupRogueLikeLayer::RefreshRewardedAdButtons() {
    // Nothing here is watched, so this must run again after a change of the flags, counts or
    // prices it reads. A locked action is hidden; an unlocked one that is busy or cannot be paid
    // stays visible but disabled.
    const bool rerollUnlocked = IsRerollUnlocked();
    const bool claimAllUnlocked = IsClaimAllUnlocked();
    const PaidActionNumbers numbers = CurrentPaidActionNumbers();
    const bool busy = isAwaitingRewardedAd_ || isAppearAnimating_ || isSelectionLocked_;
    SetObjectShown(rewardedActionsGroup.Get(), rerollUnlocked || claimAllUnlocked);
    if (engine::Button* button = rerollButton.Get()) {
        SetObjectShown(button->gameObject(), rerollUnlocked);
        button->SetInteractable(rerollUnlocked && CanReroll() && !busy);
    }
    if (engine::Button* button = claimAllButton.Get()) {
        SetObjectShown(button->gameObject(), claimAllUnlocked);
        button->SetInteractable(claimAllUnlocked && CanClaimAll() && !busy);
    }
    SetPaymentIcons(rerollIconAds.Get(), rerollIconGem.Get(), rerollAdsAmountRoot.Get(),
                    rerollGemCostText.Get(), RerollAdLeft(numbers), numbers.rerollGemCost);
    SetPaymentIcons(claimAllIconAds.Get(), claimAllIconGem.Get(), claimAllAdsAmountRoot.Get(),
                    claimAllGemCostText.Get(), ClaimAllAdLeft(numbers), numbers.claimAllGemCost);
    // Clamped at 0: a count of 3 against a limit of 2 shows 0, not -1.
    if (engine::Text* text = rerollAdsAmountText.Get())
        text->SetText(fmt::format("{}", std::max(0, numbers.rerollAdsLimit - numbers.rerollAdsCount)));
    if (engine::Text* text = claimAllAdsAmountText.Get())
        text->SetText(fmt::format("{}", std::max(0, numbers.claimAllAdsLimit - numbers.claimAllAdsCount)));
}

void UIPopupRogueLikeLayer::SetPaymentIcons(engine::GameObject* adIcon, engine::GameObject* gemIcon,
                                            engine::GameObject* adsLeftRoot, engine::Text* priceText,
                                            bool adLeft, int gemPrice) {
    // The ad icon with its counter and the gem icon exclude each other, while the price text is
    // written in both cases.
    SetObjectShown(adIcon, adLeft);
    SetObjectShown(adsLeftRoot, adLeft);
    SetObjectShown(gemIcon, !adLeft);
    if (priceText != nullptr) priceText->SetText(fmt::format("{}", gemPrice));
}

}  // namespace game
