// Interstitials and reward-interstitials: both over the network's interstitial channel, each with its
// own tiers, load cycle and handlers. A unit in both lists is a reward-interstitial only.
#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "config/remote_data/remote_config_datas.h"
#include "core/time/game_time_manager.h"
#include "core/utils/int_int_dictionary_wrapper.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/services/outside_services.h"
#include "services/ad_mediation_manager.h"
#include "services/analytics_service_manager.h"
#include "services/playtime_tracker.h"
#include "ui/widgets/loading/ui_loading_manager.h"

namespace game {

namespace {

using engine::PlayerPrefs;

// Asks the analytics manager while there is one, otherwise the stored preference, with the
// built-in value as its default. The two readers below follow the same order.
std::string RemoteInterstitialInterval() {
    if (const auto& analytics = AnalyticsServiceManager::Instance()) {
        return analytics->GetRemoteInterstitialIntervalValue();
    }
    return PlayerPrefs::GetString(RemoteConfigDatas::InterAdsIntervalAndroidKey,
                                  RemoteConfigDatas::InterAdsIntervalAndroidValue);
}

int RemoteInterstitialAfterReward() {
    if (const auto& analytics = AnalyticsServiceManager::Instance()) {
        return analytics->GetRemoteInterstitialAfterRewardValue();
    }
    return PlayerPrefs::GetInt(RemoteConfigDatas::InterstitialAfterRewardKey,
                               RemoteConfigDatas::InterstitialAfterRewardValue);
}

int RemoteLevelShowInterAds() {
    if (const auto& analytics = AnalyticsServiceManager::Instance()) {
        return analytics->GetRemoteLevelShowInterAdsValue();
    }
    return PlayerPrefs::GetInt(RemoteConfigDatas::LevelShowInterAdsAndroidKey,
                               RemoteConfigDatas::LevelShowInterAdsAndroidValue);
}

void SetLoadingAdsOverlay(bool show) {
    if (const auto& loading = UILoadingManager::Instance()) loading->SetShowLoadingAds(show);
}

engine::AdChannel& InterstitialChannel() {
    return engine::OutsideServices::Ads()->Interstitials();
}

}  // namespace

// The network's interstitial callbacks for one kind: everything runs queued on the main thread, except
// the guarded first half of a paid impression.
class AdMediationManager::InterstitialHandlers final : public engine::AdChannelListener {
public:
    // The manager is held weakly, so a callback that comes after it is gone finds nothing to lock
    // and does nothing.
    InterstitialHandlers(std::weak_ptr<AdMediationManager> manager, bool rewardInter)
        : manager_(std::move(manager)), rewardInter_(rewardInter) {}

    void OnAdLoaded(const std::string& unit, const engine::AdInfo& info) override {
        // unit and info are captured by value, since the work may run after the network's call has
        // returned and its references have ended.
        Queue(unit,
              [unit, info](AdMediationManager& m, bool r) { m.OnLoaded(InterstitialKindOf(r), unit, info); });
    }
    void OnAdLoadFailed(const std::string& unit, const engine::AdError&) override {
        Queue(unit, [unit](AdMediationManager& m, bool r) { m.OnLoadFailed(InterstitialKindOf(r), unit); });
    }
    void OnAdDisplayed(const std::string& unit, const engine::AdInfo& info) override {
        Queue(unit, [info](AdMediationManager& m, bool r) { m.OnDisplayed(r, info); });
    }
    void OnAdDisplayFailed(const std::string& unit, const engine::AdError& error,
                           const engine::AdInfo& info) override {
        Queue(unit, [error, info](AdMediationManager& m, bool r) { m.OnDisplayFailed(r, error, info); });
    }
    void OnAdHidden(const std::string& unit, const engine::AdInfo& info) override {
        Queue(unit, [info](AdMediationManager& m, bool r) { m.OnHidden(r, info); });
    }
    void OnAdClicked(const std::string& unit, const engine::AdInfo& info) override {
        Queue(unit, [info](AdMediationManager& m, bool r) { m.OnClicked(r, info); });
    }
    void OnAdRevenuePaid(const std::string& unit, const engine::AdInfo& info) override {
        // Both handlers listen to one channel, so each drops the other kind's units; without this
        // test a paid impression would be reported twice. It is checked here because this callback
        // bypasses Queue.
        if (IsRewardInterUnitId(unit) != rewardInter_) return;
        if (auto manager = manager_.lock())
            manager->ReportPaidImpression(unit, info, AdmobType::INTERSTITIAL);
    }

private:
    template <class Work>
    void Queue(const std::string& unit, Work work) {
        GameTimeManager::ExecuteOnMainThread(
            engine::Action::Closure([manager = manager_, rewardInter = rewardInter_, unit, work] {
                const auto m = manager.lock();
                // The unit is classed when the work runs, not when the event arrives. Exactly one
                // of the two handlers passes for a given answer, as they differ in rewardInter.
                if (!m || IsRewardInterUnitId(unit) != rewardInter) return;
                work(*m, rewardInter);
            }));
    }

    const std::weak_ptr<AdMediationManager> manager_;
    const bool rewardInter_;
};

// ------------------------------------------------------------------------------------------- set-up

void AdMediationManager::InitializeInterstitialAds() {
    if (interstitial_.initialized) return;
    interstitialHandlers_ = std::make_shared<InterstitialHandlers>(Self(), false);
    // The listener is in place before the first load cycle begins, so the result of that load is
    // not missed.
    InterstitialChannel().AddListener(interstitialHandlers_);
    InitializeCycle(AdKind::Interstitial);
    AdsInterstitialCount = PlayerPrefs::GetInt(ADS_INTERSTITIAL_COUNT, 0);
    // A date far in the past lets the first request pass the interval test; the tests on rewarded
    // ads and stage still apply to it.
    LastShowInterstitialTime = engine::DateTime(2000, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc);
    std::weak_ptr<AdMediationManager> self = Self();
    // The closure holds the manager weakly, so the delay does not keep it alive and a manager
    // destroyed meanwhile starts no load.
    GameTimeManager::DispatchDelayedOnMainThread(engine::Action::Closure([self] {
                                                     if (auto m = self.lock())
                                                         m->BeginInterstitialLoadCycle();
                                                 }),
                                                 5);
}

void AdMediationManager::InitializeRewardInterAds() {
    if (rewardInter_.initialized) return;
    rewardInterHandlers_ = std::make_shared<InterstitialHandlers>(Self(), true);
    InterstitialChannel().AddListener(rewardInterHandlers_);
    InitializeCycle(AdKind::RewardInter);
    std::weak_ptr<AdMediationManager> self = Self();
    // The delay is shorter than the 5 used for plain interstitials, so when both kinds are set up
    // together this load cycle is due first.
    GameTimeManager::DispatchDelayedOnMainThread(engine::Action::Closure([self] {
                                                     if (auto m = self.lock()) m->BeginRewardInterLoadCycle();
                                                 }),
                                                 2);
}

// The test for a ready unit is skipped until the manager is initialised.
bool AdMediationManager::InterstitialIsLoaded() {
    return isInitialized_ && GetReadyInterstitialAdUnitId().has_value();
}

bool AdMediationManager::RewardInterIsLoaded() {
    return isInitialized_ && GetReadyRewardInterAdUnitId().has_value();
}

// -------------------------------------------------------------------------------------------- pacing

double AdMediationManager::GetTimeToDisplayInterstitialAds(int loginCount) {
    try {
        const std::string table = RemoteInterstitialInterval();
        if (table.empty()) return 0;
        IntIntDictionaryWrapper wrapper(table);
        int kept = 0;
        // Takes the value of the first key that is not below loginCount, or the last value if
        // there is none. With 1:60, 5:120, 10:90 in that order, 3 logins give 120, 5 give 120 and
        // 20 give 90. A table without entries gives 0.
        for (const auto& [key, value] : wrapper.ToDictionary()) {
            kept = value;
            if (key >= loginCount) break;
        }
        return kept;
    } catch (const std::exception& error) {
        // A bad table must not stop the ads: the interval becomes 0 and the other conditions still
        // decide.
        engine::Log::Warning("ads: interstitial interval table unreadable ({}); no interval", error.what());
        return 0;
    }
}

double AdMediationManager::GetTimeRemoteInterAfterReward() {
    return RemoteInterstitialAfterReward();
}

bool AdMediationManager::RequestShowInterstitial(const std::string& interstitialType) {
    const double interval = GetTimeToDisplayInterstitialAds(PlayerPrefs::GetInt(LoginTimeKey, 1));
    const double afterReward = GetTimeRemoteInterAfterReward();
    // Without a player record the stage counts as 1, so a remote minimum above 1 turns the request
    // down.
    const int stage = DataManager::PlayerData ? DataManager::PlayerData->LevelDisplay : 1;
    const int minStage = RemoteLevelShowInterAds();
    const engine::DateTime now = engine::DateTime::UtcNow();
    // The three conditions must hold together, and both times are strict: with an interval of 60,
    // exactly 60 seconds is still refused. The stage may equal the minimum.
    const bool allowed = (now - LastShowInterstitialTime).TotalSeconds() > interval &&
                         (now - LastShowRewardedAds).TotalSeconds() > afterReward && stage >= minStage;
    if (!allowed) return false;
    // Written after the pacing test, because the display callbacks read this field as their
    // placement; a request refused above leaves an earlier ad's name in place.
    InterstitialType = interstitialType;
    return ShowInterstitial(false);
}

bool AdMediationManager::ShowInterstitial(bool skipChecks) {
    // skipChecks passes over this test and the early loading overlay, but a ready unit is needed
    // either way.
    if (!skipChecks && DataManager::HadRemoveImperativeAds()) return false;
    const std::optional<std::string> unit = GetReadyInterstitialAdUnitId();
    if (!unit) return false;
    // Raised ahead of the network's show call to cover the wait; OnHidden or OnDisplayFailed takes
    // it down.
    if (!skipChecks) SetLoadingAdsOverlay(true);
    // Must come before Show: it creates the session id and context that the records of the display
    // callbacks reuse. If no info was kept from the load, the trigger is recorded with "unknown"
    // fields.
    TrackAdDisplayTrigger(interstitial_.adInfo ? &*interstitial_.adInfo : nullptr, AdmobType::INTERSTITIAL,
                          InterstitialType);
    InterstitialChannel().Show(*unit);
    return true;
}

// Skips the pacing as well, since RequestShowInterstitial is not involved. The result is dropped,
// so the caller does not learn whether an ad was ready.
void AdMediationManager::RequestShowInterAdsNoCheck(const std::string& interstitialType) {
    InterstitialType = interstitialType;
    (void)ShowInterstitial(true);
}

bool AdMediationManager::TryRequestShowInterstitial(const std::string& interstitialType,
                                                    engine::Action onClose) {
    // With no ad to wait for, onClose runs at once, before this call returns. A caller can
    // therefore put its next step in onClose for both outcomes instead of testing the result.
    if (!RequestShowInterstitial(interstitialType)) {
        if (onClose) onClose();
        return false;
    }
    // The first close or display failure after the request is this one's.
    std::erase_if(closeWaiters_, [](const auto& w) { return w->done; });
    // The waiter stores the handler and the handler refers back to the waiter. That reference is
    // weak, as a strong one would form a cycle that frees neither; closeWaiters_ is what keeps the
    // waiter alive.
    auto waiter = std::make_shared<CloseWaiter>();
    waiter->onClose = std::move(onClose);
    std::weak_ptr<AdMediationManager> self = Self();
    waiter->handler = engine::Action::Closure([self, weakWaiter = std::weak_ptr(waiter)] {
        const auto held = weakWaiter.lock();
        const auto manager = self.lock();
        if (!held || held->done) return;
        // Marked before anything else, so a further close or failure event, even one raised from
        // within onClose, does not run the callback again.
        held->done = true;
        if (manager) {
            // Taken off both events, since either one may have fired and the other subscription
            // would otherwise stay behind.
            manager->OnInterstitialClosed -= held->handler;
            manager->OnInterstitialShowFailed -= held->handler;
        }
        // Copied to a local because clearing the handler may destroy the closure being run,
        // captures included. From there on the code relies on locals alone. The callback goes
        // last, so it may request another ad, which erases finished waiters from the list while
        // held still keeps this one alive.
        const engine::Action onCloseNow = held->onClose;
        held->handler = {};
        if (onCloseNow) onCloseNow();
    });
    // A display that fails does not raise the close event, so both are needed for onClose to run
    // in either case.
    OnInterstitialClosed += waiter->handler;
    OnInterstitialShowFailed += waiter->handler;
    closeWaiters_.push_back(std::move(waiter));
    return true;
}

// Applies no pacing, stage or ad-removal test; a ready unit is enough. The overlay is not raised
// here but in OnDisplayed.
bool AdMediationManager::TryShowRewardInter(const std::string& placement) {
    const std::optional<std::string> unit = GetReadyRewardInterAdUnitId();
    if (!unit) return false;
    // Both kinds share this field, and the callbacks of a reward-interstitial read their placement
    // from it too.
    InterstitialType = placement;
    TrackAdDisplayTrigger(rewardInter_.adInfo ? &*rewardInter_.adInfo : nullptr, AdmobType::INTERSTITIAL,
                          placement);
    InterstitialChannel().Show(*unit);
    return true;
}

// ---------------------------------------------------------------------------------- display callbacks

void AdMediationManager::OnDisplayed(bool rewardInter, const engine::AdInfo& info) {
    // The cycles are kept apart, so showing one kind does not mark the other as showing.
    CycleOf(InterstitialKindOf(rewardInter)).isShowing = true;
    SetLoadingAdsOverlay(true);
    PlaytimeTracker::StartWatchingAds();
    // The success and click events are raised for plain interstitials alone, whereas close and
    // failure are raised for both kinds.
    if (!rewardInter) InvokeInterstitialShowSucceeded();
    TrackAdDisplayed(&info, AdmobType::INTERSTITIAL, InterstitialType);
}

void AdMediationManager::OnDisplayFailed(bool rewardInter, const engine::AdError& error,
                                         const engine::AdInfo& info) {
    SetLoadingAdsOverlay(false);
    LoadCycle& cycle = CycleOf(InterstitialKindOf(rewardInter));
    cycle.isShowing = false;
    // The unit is given up before the new cycle begins, so it is not offered again as ready while
    // the next ad loads.
    cycle.readyUnit.reset();
    BeginLoadCycle(InterstitialKindOf(rewardInter));
    InvokeInterstitialShowFailed();
    TrackAdDisplayFailed(&info, AdmobType::INTERSTITIAL, InterstitialType, error.code);
}

void AdMediationManager::OnHidden(bool rewardInter, const engine::AdInfo& info) {
    SetLoadingAdsOverlay(false);
    PlaytimeTracker::FinishWatchingAds();
    // The interval runs from the close of the ad, not from its start: a 30-second ad does not use
    // up 30 seconds of it. A reward-interstitial leaves the clock alone.
    if (!rewardInter) LastShowInterstitialTime = engine::DateTime::UtcNow();
    LoadCycle& cycle = CycleOf(InterstitialKindOf(rewardInter));
    cycle.isShowing = false;
    cycle.readyUnit.reset();
    // Recorded before the close event is raised, because a subscriber may request the next ad,
    // which replaces the session id and InterstitialType this record needs.
    TrackAdHidden(&info, AdmobType::INTERSTITIAL, InterstitialType);
    BeginLoadCycle(InterstitialKindOf(rewardInter));
    // Subscribers come last and find the state settled: overlay down, close time stored, used unit
    // dropped and the next load begun. A plain request made from here is measured against the
    // close that has just been stored.
    InvokeInterstitialClosed();
}

void AdMediationManager::OnClicked(bool rewardInter, const engine::AdInfo& info) {
    if (!rewardInter) InvokeInterstitialClicked();
    TrackAdClick(&info, AdmobType::INTERSTITIAL, InterstitialType);
}

}  // namespace game
