/*
 * Counts a completed run, decides whether an interstitial is due, and opens one chain of offers
 * once the advert has ended or when none is shown. RecordCompletedRunAndTryShow leads: it hands
 * over to TryShowInterstitial or goes straight to ShowPostRunOffers. An accepted request stays in
 * the pending list while its handlers on the ad manager drive it: a successful show writes the
 * save, and a failure or the close ends the request and opens the offers. The offers run as a task
 * of their own, which waits for the layer queue and then asks the rules in OfferRules in a fixed
 * order.
 */
#include "services/end_game_interstitial_rules.h"

#include <exception>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "config/config_holder.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "engine/tasks/task.h"
#include "progression/end_game_interstitial_config_so.h"
#include "progression/progression_bar_service.h"
#include "services/ad_event_records.h"
#include "services/ad_mediation_manager.h"
#include "shop/deluxe_starter_pack/deluxe_starter_pack_rules.h"
#include "shop/main_menu_offer_rules.h"
#include "shop/offers/stage_offer_rules.h"
#include "shop/offers/starter_pack_offer_rules.h"
#include "shop/remove_ads_offer_rules.h"

namespace game {

namespace {

// One accepted interstitial request: its three handlers on the ad manager until it finishes.
struct EndGameInterstitialRequest {
    // Weak, because the manager may be gone by the time the request ends; unsubscribing then has
    // nothing to remove.
    std::weak_ptr<BaseAdManager> manager;
    bool isFirst = false;
    bool allowStageOffer = true;
    bool finished = false;
    engine::Action onShown;
    engine::Action onFailed;
    engine::Action onClosed;
};

// The requests not yet finished; their handlers hold them weakly.
std::vector<std::shared_ptr<EndGameInterstitialRequest>>& PendingInterstitialRequests() {
    // This list is the lasting owner of a request. Once an entry is erased, its handlers can no
    // longer lock their weak pointers and do nothing.
    static std::vector<std::shared_ptr<EndGameInterstitialRequest>> pending;
    return pending;
}

void ResetEndGameInterstitialRules() {
    // Dropping the owners disarms handlers that are still subscribed, so a request from before the
    // reset cannot open offers after it.
    PendingInterstitialRequests().clear();
    EndGameInterstitialRules::OnFirstEndGameInterstitialShown.Clear();
    EndGameInterstitialRules::OfferRules = EndGameInterstitialRules::PostRunOfferRules::Game();
}

const engine::StaticResetRegistration kEndGameInterstitialRulesReset{"EndGameInterstitialRules",
                                                                     &ResetEndGameInterstitialRules};

// Removal needs the very actions that were added, so the stored copies are cleared last.
void UnsubscribeInterstitialRequest(EndGameInterstitialRequest& request) {
    if (const std::shared_ptr<BaseAdManager> manager = request.manager.lock()) {
        manager->OnInterstitialShowSucceeded -= request.onShown;
        manager->OnInterstitialShowFailed -= request.onFailed;
        manager->OnInterstitialClosed -= request.onClosed;
    }
    request.onShown = {};
    request.onFailed = {};
    request.onClosed = {};
}

// The first report that ends the request (a failed show or the close) shows the offers; later reports of
// the same ad find it finished.
void FinishInterstitialRequest(const std::weak_ptr<EndGameInterstitialRequest>& weak,
                               bool afterInterstitial) {
    // The strong copy keeps the request alive after it leaves the pending list. The weak pointer
    // belongs to the handler being run, which unsubscribing may destroy, so it is not read again
    // below.
    const std::shared_ptr<EndGameInterstitialRequest> request = weak.lock();
    if (!request || request->finished) return;
    // Set before the handlers are removed, so a second report arriving meanwhile returns early and
    // the offers open once.
    request->finished = true;
    UnsubscribeInterstitialRequest(*request);
    std::erase(PendingInterstitialRequests(), request);
    EndGameInterstitialRules::ShowPostRunOffers(afterInterstitial, request->allowStageOffer);
}

// Leaves the request pending: the close report still has to come through FinishInterstitialRequest
// to open the offers.
void RecordInterstitialShown(const std::weak_ptr<EndGameInterstitialRequest>& weak) {
    const std::shared_ptr<EndGameInterstitialRequest> request = weak.lock();
    if (!request || request->finished || !DataManager::PlayerData) return;
    PlayerData& record = *DataManager::PlayerData;
    // Both first and repeated shows move this mark, from which ShouldShowRepeat measures the next
    // interval.
    record.LastEndGameInterstitialRun = record.CompletedRunCount;
    // The flag is read again because isFirst dates from the request; a save already marked by now
    // does not raise the event twice.
    const bool firstNow = request->isFirst && !record.HasShownFirstEndGameInterstitial;
    if (firstNow) record.HasShownFirstEndGameInterstitial = true;
    DataManager::SavePlayerData().Forget();
    if (firstNow) EndGameInterstitialRules::OnFirstEndGameInterstitialShown.Invoke();
}

// Calling an empty std::function throws, so an unset rule is taken as a refusal and the chain
// moves on.
template <class Rule, class... Args>
bool AsksPostRunOffer(const Rule& rule, Args... args) {
    return rule && rule(args...);
}

engine::Task<> ShowPostRunOffersAsync(bool afterInterstitial, bool allowStageOffer) {
    engine::Task<bool> wait = MainMenuOfferRules::WaitForLayerQueue();
    const bool idle = co_await std::move(wait);
    if (!idle) co_return;
    // The task is started with Forget, so no caller can catch what a rule throws; it is logged
    // here and the rest of the chain is dropped.
    try {
        // Looked up after the wait, so rules replaced in the meantime are the ones asked.
        const EndGameInterstitialRules::PostRunOfferRules& rules = EndGameInterstitialRules::OfferRules;
        if (rules.DisarmDeluxe) rules.DisarmDeluxe();
        const auto thenStageOffer = [&](LayerType popup) {
            if (allowStageOffer && rules.ShowStageOfferAfterPopupClosed)
                rules.ShowStageOfferAfterPopupClosed(popup);
        };
        // Asking a rule may already queue its popup, so a later rule is asked only when the
        // earlier ones declined. For example, after an interstitial with remove-ads declining and
        // the starter pack accepting, the stage offer is queued behind the starter pack and the
        // last two branches are not reached.
        if (afterInterstitial && AsksPostRunOffer(rules.ShowDailyRemoveAds)) {
            thenStageOffer(LayerType::PopupRemoveAdsMainmenu);
        } else if (AsksPostRunOffer(rules.ShowStarterPack, false)) {
            thenStageOffer(LayerType::PopupStarterPackMainMenu);
        } else if (allowStageOffer && AsksPostRunOffer(rules.ShowStageOffer)) {
            if (rules.ShowPiggyBankAfterPopupClosed)
                rules.ShowPiggyBankAfterPopupClosed(LayerType::PopupStageOfferMainMenu);
        } else if (rules.TryShowPiggyBankThenGrowthFund) {
            rules.TryShowPiggyBankThenGrowthFund();
        }
    } catch (const std::exception& error) {
        engine::Log::Error("end of run: the post-run offers stopped: {}", error.what());
    }
}

}  // namespace

EndGameInterstitialRules::PostRunOfferRules EndGameInterstitialRules::PostRunOfferRules::Game() {
    PostRunOfferRules rules;
    rules.DisarmDeluxe = [] { DeluxeStarterPackRules::Arm(DeluxeStarterPackRules::Trigger::None); };
    rules.ShowDailyRemoveAds = &RemoveAdsOfferRules::TryShowDailyPopup;
    rules.ShowStarterPack = &StarterPackOfferRules::TryToShow;
    rules.ShowStageOffer = &StageOfferRules::TryToShow;
    rules.ShowStageOfferAfterPopupClosed = &MainMenuOfferRules::ShowStageOfferAfterPopupClosed;
    rules.ShowPiggyBankAfterPopupClosed = &MainMenuOfferRules::ShowPiggyBankAfterPopupClosed;
    rules.TryShowPiggyBankThenGrowthFund = &MainMenuOfferRules::TryShowPiggyBankThenGrowthFund;
    return rules;
}

EndGameInterstitialRules::PostRunOfferRules EndGameInterstitialRules::OfferRules =
    EndGameInterstitialRules::PostRunOfferRules::Game();

// Shown at run 4 with an interval of 3: run 6 gives 2 and is not due, run 7 gives 3 and is. A
// lastShownRun of 0 is never due, whatever the count.
bool EndGameInterstitialRules::ShouldShowRepeat(int32_t completedRuns, int32_t lastShownRun,
                                                int32_t repeatInterval) {
    // In 64 bits: a count near the limits does not wrap.
    return lastShownRun >= 1 && repeatInterval > 0 &&
           static_cast<int64_t>(completedRuns) - lastShownRun >= repeatInterval;
}

void EndGameInterstitialRules::RecordCompletedRunAndTryShow(bool allowStageOffer) {
    if (!DataManager::PlayerData) return;
    PlayerData& record = *DataManager::PlayerData;
    // The count stops at the largest value, since overflowing a signed integer is undefined.
    if (record.CompletedRunCount < std::numeric_limits<int32_t>::max()) ++record.CompletedRunCount;
    // Comes after the count and before IsShopUnlocked is read below, so the run that opens the
    // shop can also bring the first interstitial.
    ProgressionBarService::TryUnlockShopByCompletedRuns();
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const std::shared_ptr<EndGameInterstitialConfigSO> config =
        holder ? holder->EndGameInterstitialConfigSO : nullptr;
    if (DataManager::HadRemoveImperativeAds() || !config) {
        DataManager::SavePlayerData().Forget();
        ShowPostRunOffers(false, allowStageOffer);
        return;
    }
    // The first interstitial depends on the shop being unlocked and ignores the interval; later
    // ones depend on the interval alone.
    const bool isFirst = !record.HasShownFirstEndGameInterstitial;
    const bool wanted = isFirst
                            ? ProgressionBarService::IsShopUnlocked()
                            : ShouldShowRepeat(record.CompletedRunCount, record.LastEndGameInterstitialRun,
                                               config->RepeatCompletedRunInterval);
    // Saving starts before the advert is requested, so the new count does not depend on how the
    // advert ends.
    DataManager::SavePlayerData().Forget();
    // On true the request's own handlers open the offers; going on here would open them a second
    // time.
    if (wanted && TryShowInterstitial(isFirst, allowStageOffer)) return;
    ShowPostRunOffers(false, allowStageOffer);
}

bool EndGameInterstitialRules::TryShowInterstitial(bool isFirst, bool allowStageOffer) {
    BaseAdManager* ads = AdMediationManager::Instance();
    if (ads == nullptr) return false;
    auto request = std::make_shared<EndGameInterstitialRequest>();
    request->manager = ads->weak_from_this();
    request->isFirst = isFirst;
    request->allowStageOffer = allowStageOffer;
    // The handlers capture a weak pointer because the request stores them: a strong one would form
    // a cycle that keeps the request alive.
    const std::weak_ptr<EndGameInterstitialRequest> weak = request;
    request->onShown = engine::Action::Closure([weak] { RecordInterstitialShown(weak); });
    request->onFailed = engine::Action::Closure([weak] { FinishInterstitialRequest(weak, false); });
    request->onClosed = engine::Action::Closure([weak] { FinishInterstitialRequest(weak, true); });
    ads->OnInterstitialShowSucceeded += request->onShown;
    ads->OnInterstitialShowFailed += request->onFailed;
    ads->OnInterstitialClosed += request->onClosed;
    // Added before the call below, so a report raised during that call already finds its request
    // in the list.
    PendingInterstitialRequests().push_back(request);
    if (ads->RequestShowInterstitial(InterstitialType::ADS_INTERSTITIAL)) return true;
    // A refused request is withdrawn completely, otherwise the reports of a later advert would
    // open offers on its behalf.
    UnsubscribeInterstitialRequest(*request);
    std::erase(PendingInterstitialRequests(), request);
    return false;
}

void EndGameInterstitialRules::ShowPostRunOffers(bool afterInterstitial, bool allowStageOffer) {
    ShowPostRunOffersAsync(afterInterstitial, allowStageOffer).Forget();
}

}  // namespace game
