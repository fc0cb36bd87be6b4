/*
 * Runs the series of offers on the main menu, one popup at a time. ShowSeriesAsync claims the
 * daily rewards, then tries starter pack, stage offer, piggy bank, growth fund and deluxe pack in
 * that order, ending with the fortune and lucky spin steps. A rule that answers false passes
 * straight to the next step; one that answers true arms a wait, and the series resumes when that
 * popup's group closes or fails to open. The armed layers sit in one slot per OfferWait, and the
 * features are reached through the replaceable Rules.
 */
#include "shop/main_menu_offer_rules.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "core/game_event_bus.h"
#include "core/show_layer_group_data.h"
#include "engine/delegate.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "engine/tasks/frame_waits.h"
#include "events/fortune/fortune_banner_day.h"
#include "events/fortune/fortune_runtime.h"
#include "events/fortune/service/fortune_service.h"
#include "offers/growth_fund/growth_fund_stage_rules.h"
#include "offers/passes/card_pass_service.h"
#include "offers/piggy_bank/piggy_bank_energy_rules.h"
#include "shop/deluxe_starter_pack/deluxe_starter_pack_rules.h"
#include "shop/offers/stage_offer_rules.h"
#include "shop/offers/starter_pack_offer_rules.h"
#include "ui/layers/layer_group_events.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_type_name.h"

namespace game {

namespace {

// The continuations waiting for a popup's group to close, each with its awaited layer.
enum class OfferWait : std::size_t { StageOffer, PiggyBank, GrowthFund, FortuneQuest, Deluxe, Count };

// One slot per wait; LayerType::None means that nothing is awaited there.
std::array<LayerType, static_cast<std::size_t>(OfferWait::Count)>& OfferWaitLayers() {
    static std::array<LayerType, static_cast<std::size_t>(OfferWait::Count)> layers{};
    return layers;
}

LayerType& OfferWaitLayer(OfferWait wait) {
    return OfferWaitLayers()[static_cast<std::size_t>(wait)];
}

engine::Task<void> ShowStageOfferAsync();
engine::Task<void> ShowPiggyBankAsync();
engine::Task<void> ShowGrowthFundAsync();
engine::Task<void> ShowDeluxeAsync();

// A wait is named after the step it resumes, not the popup it watches: OfferWait::StageOffer, for
// instance, is armed while the starter pack popup is up.
void ContinueAfter(OfferWait wait) {
    switch (wait) {
        case OfferWait::StageOffer:
            ShowStageOfferAsync().Forget();
            return;
        case OfferWait::PiggyBank:
            ShowPiggyBankAsync().Forget();
            return;
        case OfferWait::GrowthFund:
            ShowGrowthFundAsync().Forget();
            return;
        case OfferWait::FortuneQuest:
            MainMenuOfferRules::ShowLastStepsAsync().Forget();
            return;
        case OfferWait::Deluxe:
            ShowDeluxeAsync().Forget();
            return;
        // Only the size of the slot array, never armed.
        case OfferWait::Count:
            return;
    }
}

// Declared ahead because StopWaiting names both handlers and both handlers call StopWaiting.
template <OfferWait Wait>
void OnOfferPopupGone(ShowLayerGroupData group);
template <OfferWait Wait>
void OnOfferPopupFailed(ShowLayerGroupData group);

// Drops both handlers and empties the slot together. ArmOfferWait reads an empty slot as "not
// registered", so the two must not drift apart.
template <OfferWait Wait>
void StopWaiting() {
    GameEventBus::OnCloseLayerGroup.UnRegister(
        engine::Delegate<ShowLayerGroupData>::Static<&OnOfferPopupGone<Wait>>());
    LayerGroupEvents::OnShowFailed.UnRegister(
        engine::Delegate<ShowLayerGroupData>::Static<&OnOfferPopupFailed<Wait>>());
    OfferWaitLayer(Wait) = LayerType::None;
}

template <OfferWait Wait>
void OnOfferPopupGone(ShowLayerGroupData group) {
    // Other groups close while a wait is armed; only one that lists the awaited layer counts.
    if (OfferWaitLayer(Wait) == LayerType::None || !group.Lists(OfferWaitLayer(Wait))) return;
    // Stopped before going on, so the wait fires once: after a close the failure handler is gone
    // too, and the next steps find the slot free.
    StopWaiting<Wait>();
    ContinueAfter(Wait);
}

// A popup the layer manager could not show never closes: the series goes on as if it had.
template <OfferWait Wait>
void OnOfferPopupFailed(ShowLayerGroupData group) {
    const LayerType awaited = OfferWaitLayer(Wait);
    if (awaited == LayerType::None || !group.Lists(awaited)) return;
    engine::Log::Warning("MainMenuOfferRules: the popup {} could not open; the offers go on as if it closed",
                         LayerTypeName(awaited));
    StopWaiting<Wait>();
    ContinueAfter(Wait);
}

template <OfferWait Wait>
void ArmOfferWait(LayerType popupLayer) {
    // Registers only on an empty slot. Arming an armed wait again just replaces the layer, and the
    // earlier popup no longer resumes the series.
    if (OfferWaitLayer(Wait) == LayerType::None) {
        GameEventBus::OnCloseLayerGroup.Register(
            engine::Delegate<ShowLayerGroupData>::Static<&OnOfferPopupGone<Wait>>());
        LayerGroupEvents::OnShowFailed.Register(
            engine::Delegate<ShowLayerGroupData>::Static<&OnOfferPopupFailed<Wait>>());
    }
    OfferWaitLayer(Wait) = popupLayer;
    engine::Log::Debug("MainMenuOfferRules: the next offer waits for {} to close", LayerTypeName(popupLayer));
}

// An empty rule counts as a refusal, so a feature without one is passed over.
template <class Rule, class... Args>
bool AsksOfferRule(const Rule& rule, Args... args) {
    return rule && rule(args...);
}

// The rule is taken by value: the coroutine keeps its own copy, which stays alive if Rules is
// replaced while the answer is pending.
template <class Rule>
engine::Task<bool> AsksOfferRuleAsync(Rule rule) {
    if (!rule) co_return false;
    engine::Task<bool> asked = rule();
    const bool answer = co_await std::move(asked);
    co_return answer;
}

engine::Task<void> ShowSeriesAsync(bool isAppLaunch) {
    const MainMenuOfferRules::FeatureRules& rules = MainMenuOfferRules::Rules;
    // Both calls come before the first wait, so they take effect even when the series ends early.
    if (isAppLaunch && rules.SkipGrowthFundStage) rules.SkipGrowthFundStage();
    if (rules.ArmDeluxe) rules.ArmDeluxe(isAppLaunch);
    engine::Task<bool> firstWait = MainMenuOfferRules::WaitForLayerQueue();
    const bool idle = co_await std::move(firstWait);
    // False means there is no layer manager any more, and the whole series ends here.
    if (!idle) co_return;

    engine::Task<bool> cardPass = MainMenuOfferRules::TryClaimCardPassDailyRewards();
    const bool claimedCardPass = co_await std::move(cardPass);
    // A claim can leave popups on screen, so the queue has to drain again before the next offer;
    // without a claim there is nothing to wait for.
    if (claimedCardPass) {
        engine::Task<bool> wait = MainMenuOfferRules::WaitForLayerQueue();
        const bool idleAfterCardPass = co_await std::move(wait);
        if (!idleAfterCardPass) co_return;
    }
    engine::Task<bool> deluxeClaim = AsksOfferRuleAsync(MainMenuOfferRules::Rules.ShowDeluxeClaimable);
    const bool claimedDeluxe = co_await std::move(deluxeClaim);
    if (claimedDeluxe) {
        engine::Task<bool> wait = MainMenuOfferRules::WaitForLayerQueue();
        const bool idleAfterDeluxe = co_await std::move(wait);
        if (!idleAfterDeluxe) co_return;
    }

    // The first rule to answer true ends this coroutine, and the armed wait carries the series on.
    // If the starter pack shows, the stage offer is asked after it closes; if the stage offer
    // shows, the piggy bank is next.
    if (AsksOfferRule(MainMenuOfferRules::Rules.ShowStarterPack, isAppLaunch)) {
        MainMenuOfferRules::ShowStageOfferAfterPopupClosed(LayerType::PopupStarterPackMainMenu);
    } else if (AsksOfferRule(MainMenuOfferRules::Rules.ShowStageOffer)) {
        MainMenuOfferRules::ShowPiggyBankAfterPopupClosed(LayerType::PopupStageOfferMainMenu);
    } else {
        MainMenuOfferRules::TryShowPiggyBankThenGrowthFund();
    }
}

// Repeats the stage offer part of ShowSeriesAsync for the case where the starter pack was shown
// first. The queue is awaited again because the closed popup may have left others showing.
engine::Task<void> ShowStageOfferAsync() {
    engine::Task<bool> wait = MainMenuOfferRules::WaitForLayerQueue();
    const bool idle = co_await std::move(wait);
    if (!idle) co_return;
    if (AsksOfferRule(MainMenuOfferRules::Rules.ShowStageOffer)) {
        MainMenuOfferRules::ShowPiggyBankAfterPopupClosed(LayerType::PopupStageOfferMainMenu);
    } else {
        MainMenuOfferRules::TryShowPiggyBankThenGrowthFund();
    }
}

engine::Task<void> ShowPiggyBankAsync() {
    engine::Task<bool> wait = MainMenuOfferRules::WaitForLayerQueue();
    const bool idle = co_await std::move(wait);
    if (idle) MainMenuOfferRules::TryShowPiggyBankThenGrowthFund();
}

engine::Task<void> ShowGrowthFundAsync() {
    engine::Task<bool> wait = MainMenuOfferRules::WaitForLayerQueue();
    const bool idle = co_await std::move(wait);
    if (idle) MainMenuOfferRules::TryShowGrowthFundThenDeluxe();
}

engine::Task<void> ShowDeluxeAsync() {
    engine::Task<bool> wait = MainMenuOfferRules::WaitForLayerQueue();
    const bool idle = co_await std::move(wait);
    if (idle) MainMenuOfferRules::TryShowDeluxeThenFortune();
}

// An idle queue is not enough: the player may have moved to another layer, where an offer would be
// out of place.
bool IsMenuOnTopForOffers() {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    return layers && layers->IsTopLayer(LayerType::MainMenuLayer);
}

// The running fortune's banner when it has not shown yet this local day.
bool ShowRunningFortuneBanner() {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers || !FortuneRuntime::TryInitialize()) return false;
    const std::shared_ptr<FortuneService> service = FortuneRuntime::Service;
    const FortuneType type = service ? service->CurrentType() : FortuneType::None;
    // Needs a current fortune that is active and whose banner may still show today; otherwise the
    // step counts as refused.
    if (type == FortuneType::None || !FortuneRuntime::IsActive(type) || !FortuneBannerDay::CanShowToday(type))
        return false;
    layers->ShowFortuneBannerLayer(type);
    return true;
}

// Brings back the game's own rules in case they were replaced. A slot left set would make the next
// ArmOfferWait skip its registration.
void ResetOfferWaits() {
    for (LayerType& layer : OfferWaitLayers()) layer = LayerType::None;
    MainMenuOfferRules::Rules = MainMenuOfferRules::FeatureRules::Game();
}

const engine::StaticResetRegistration kMainMenuOfferRulesReset{"MainMenuOfferRules", &ResetOfferWaits};

}  // namespace

// Binds each step to its feature. A rule left empty is skipped, not an error.
MainMenuOfferRules::FeatureRules MainMenuOfferRules::FeatureRules::Game() {
    FeatureRules rules;
    rules.SkipGrowthFundStage = &GrowthFundStageRules::SkipCurrentStage;
    rules.ArmDeluxe = [](bool isAppLaunch) {
        DeluxeStarterPackRules::Arm(isAppLaunch ? DeluxeStarterPackRules::Trigger::AppLaunch
                                                : DeluxeStarterPackRules::Trigger::None);
    };
    rules.ClaimCardPassDailyRewards = &CardPassService::ClaimAllDailyRewardsAsync;
    rules.ShowDeluxeClaimable = &DeluxeStarterPackRules::TryShowClaimableAsync;
    rules.ShowStarterPack = &StarterPackOfferRules::TryToShow;
    rules.ShowStageOffer = &StageOfferRules::TryToShow;
    rules.ShowPiggyBank = &PiggyBankEnergyRules::TryToShow;
    rules.ShowGrowthFund = &GrowthFundStageRules::TryToShow;
    rules.ShowDeluxe = [] { return DeluxeStarterPackRules::TryToShow(); };
    rules.ShowFortuneBanner = &ShowRunningFortuneBanner;
    return rules;
}

// Read afresh at each step, so a replacement also affects a series that is already running.
MainMenuOfferRules::FeatureRules MainMenuOfferRules::Rules = MainMenuOfferRules::FeatureRules::Game();

// Returns without waiting for the series, which runs on by itself.
void MainMenuOfferRules::TryToShowWhenMainMenuReady(bool isAppLaunch) {
    ShowSeriesAsync(isAppLaunch).Forget();
}

// popupLayer is the popup now opening, and the stage offer is what follows it.
void MainMenuOfferRules::ShowStageOfferAfterPopupClosed(LayerType popupLayer) {
    ArmOfferWait<OfferWait::StageOffer>(popupLayer);
}

void MainMenuOfferRules::ShowPiggyBankAfterPopupClosed(LayerType popupLayer) {
    ArmOfferWait<OfferWait::PiggyBank>(popupLayer);
}

void MainMenuOfferRules::ShowGrowthFundAfterPopupClosed(LayerType popupLayer) {
    ArmOfferWait<OfferWait::GrowthFund>(popupLayer);
}

void MainMenuOfferRules::ShowDeluxeAfterPopupClosed(LayerType popupLayer) {
    ArmOfferWait<OfferWait::Deluxe>(popupLayer);
}

// Resumes with all the last steps, not just the quest rewards.
void MainMenuOfferRules::ShowFortuneQuestRewardsAfterPopupClosed(LayerType popupLayer) {
    ArmOfferWait<OfferWait::FortuneQuest>(popupLayer);
}

void MainMenuOfferRules::TryShowPiggyBankThenGrowthFund() {
    if (AsksOfferRule(Rules.ShowPiggyBank)) {
        // The layer must be the one the rule opens. With another one, no closing group would list
        // it and the series would stop here.
        ShowGrowthFundAfterPopupClosed(LayerType::PopupPiggyBankEnergy);
    } else {
        TryShowGrowthFundThenDeluxe();
    }
}

void MainMenuOfferRules::TryShowGrowthFundThenDeluxe() {
    if (AsksOfferRule(Rules.ShowGrowthFund)) {
        ShowDeluxeAfterPopupClosed(LayerType::PopupGrowthFundStage);
    } else {
        TryShowDeluxeThenFortune();
    }
}

void MainMenuOfferRules::TryShowDeluxeThenFortune() {
    if (AsksOfferRule(Rules.ShowDeluxe)) {
        // The deluxe pack is the last offer that arms a wait; the steps after it are awaited in
        // turn.
        ShowFortuneQuestRewardsAfterPopupClosed(LayerType::PopupDeluxeStarterPack);
    } else {
        ShowLastStepsAsync().Forget();
    }
}

// Each step checks the queue and the menu for itself, so one that gives up does not hold back
// those after it.
engine::Task<void> MainMenuOfferRules::ShowLastStepsAsync() {
    engine::Task<void> rewards = ClaimFortuneQuestRewardsAsync();
    co_await std::move(rewards);
    engine::Task<void> fortune = ShowFortuneBannerAsync();
    co_await std::move(fortune);
    engine::Task<void> luckySpin = ShowLuckySpinBannerAsync();
    co_await std::move(luckySpin);
}

engine::Task<void> MainMenuOfferRules::ClaimFortuneQuestRewardsAsync() {
    engine::Task<bool> wait = WaitForLayerQueue();
    const bool idle = co_await std::move(wait);
    // Checked after the wait, because the menu may have been covered or left in the meantime.
    if (!idle || !IsMenuOnTopForOffers() || !FortuneRuntime::TryInitialize()) co_return;
    // A copy: the service outlives the claim's popup even when the runtime is cleared meanwhile.
    const std::shared_ptr<FortuneService> service = FortuneRuntime::Service;
    if (!service) co_return;
    engine::Task<bool> claim = service->ClaimPendingQuestRewardsAsync();
    (void)co_await std::move(claim);
}

engine::Task<void> MainMenuOfferRules::ShowLuckySpinBannerAsync() {
    // The menu is up a frame before its banner: the arrival is told with the menu on top.
    co_await engine::NextFrame();
    engine::Task<bool> wait = WaitForLayerQueue();
    const bool idle = co_await std::move(wait);
    // The answer is dropped: no later step depends on whether the banner showed.
    if (idle && IsMenuOnTopForOffers()) (void)AsksOfferRule(Rules.ShowLuckySpinBanner);
}

engine::Task<void> MainMenuOfferRules::ShowFortuneBannerAsync() {
    engine::Task<bool> wait = WaitForLayerQueue();
    const bool idle = co_await std::move(wait);
    if (idle && IsMenuOnTopForOffers()) (void)AsksOfferRule(Rules.ShowFortuneBanner);
}

engine::Task<bool> MainMenuOfferRules::WaitForLayerQueue() {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers) co_return false;
    // The captured reference turns false when the manager is destroyed, which ends the wait
    // instead of leaving it hanging.
    std::function<bool()> idleOrGone = [layers] { return !layers || !layers->IsShowing(); };
    co_await engine::WaitUntil(std::move(idleOrGone));
    // Tells the two ends of the wait apart: true for an idle queue, false for a manager that has
    // gone.
    co_return static_cast<bool>(layers);
}

engine::Task<bool> MainMenuOfferRules::TryClaimCardPassDailyRewards() {
    // Does not wait for the queue itself; ShowSeriesAsync has just done so. False here means
    // nothing was claimed, and the series goes on.
    if (!IsMenuOnTopForOffers()) co_return false;
    engine::Task<bool> claim = AsksOfferRuleAsync(Rules.ClaimCardPassDailyRewards);
    const bool claimed = co_await std::move(claim);
    co_return claimed;
}

}  // namespace game
