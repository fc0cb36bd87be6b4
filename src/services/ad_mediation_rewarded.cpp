// Rewarded videos over the network's rewarded channel: one video kept loaded by the load cycle, a ready
// reward-interstitial in its place, one reward per video (the reported one, or 0 at the hide of a video
// that appeared without a report).
#include <algorithm>
#include <utility>

#include "config/game_config.h"
#include "core/time/game_time_manager.h"
#include "engine/platform/player_prefs.h"
#include "engine/services/outside_services.h"
#include "services/ad_mediation_manager.h"
#include "services/playtime_tracker.h"
#include "ui/layers/layer_manager.h"

namespace game {

namespace {

engine::AdChannel& RewardedChannel() {
    return engine::OutsideServices::Ads()->Rewarded();
}

}  // namespace

// The network's rewarded callbacks: all queued on the main thread but the first half of a paid impression.
class AdMediationManager::RewardedHandlers final : public engine::AdChannelListener {
public:
    // The manager is held weakly because it keeps this object in rewardedHandlers_; a strong
    // pointer back would tie the two together and neither would be freed.
    explicit RewardedHandlers(std::weak_ptr<AdMediationManager> manager) : manager_(std::move(manager)) {}

    void OnAdLoaded(const std::string& unit, const engine::AdInfo& info) override {
        // The captures are copies, since the queued work may run after this callback has returned
        // and its references are gone.
        Queue([unit, info](AdMediationManager& m) { m.OnLoaded(AdKind::Rewarded, unit, info); });
    }
    void OnAdLoadFailed(const std::string& unit, const engine::AdError&) override {
        Queue([unit](AdMediationManager& m) { m.OnLoadFailed(AdKind::Rewarded, unit); });
    }
    void OnAdDisplayFailed(const std::string&, const engine::AdError& error,
                           const engine::AdInfo& info) override {
        Queue([error, info](AdMediationManager& m) { m.OnRewardedDisplayFailed(error, info); });
    }
    void OnAdDisplayed(const std::string&, const engine::AdInfo& info) override {
        Queue([info](AdMediationManager& m) { m.OnRewardedDisplayed(info); });
    }
    void OnAdClicked(const std::string&, const engine::AdInfo& info) override {
        Queue([info](AdMediationManager& m) { m.OnRewardedClicked(info); });
    }
    void OnAdHidden(const std::string&, const engine::AdInfo& info) override {
        Queue([info](AdMediationManager& m) { m.OnRewardedHidden(info); });
    }
    void OnAdReceivedReward(const std::string&, const engine::AdReward& reward,
                            const engine::AdInfo& info) override {
        Queue([reward, info](AdMediationManager& m) { m.OnRewardedReceivedReward(reward, info); });
    }
    // Goes straight to ReportPaidImpression on the thread of the callback instead of through
    // Queue, so nothing here may assume the main thread. The locked pointer keeps the manager
    // alive until the call returns.
    void OnAdRevenuePaid(const std::string& unit, const engine::AdInfo& info) override {
        if (auto manager = manager_.lock()) manager->ReportPaidImpression(unit, info, AdmobType::REWARDED);
    }

private:
    template <class Work>
    void Queue(Work work) {
        // Captures a copy of the weak pointer rather than `this`, so the work does not depend on
        // the handlers object still being there when it runs.
        GameTimeManager::ExecuteOnMainThread(engine::Action::Closure([manager = manager_, work] {
            // The manager is looked up when the work runs, not when it is queued: work that
            // outlives the manager is dropped.
            if (const auto m = manager.lock()) work(*m);
        }));
    }

    const std::weak_ptr<AdMediationManager> manager_;
};

// ------------------------------------------------------------------------------------------- set-up

void AdMediationManager::InitializeRewardedAds() {
    // A second call must stop here, or a second listener would be added and each network callback
    // would be handled twice.
    if (rewarded_.initialized) return;
    rewardedHandlers_ = std::make_shared<RewardedHandlers>(Self());
    RewardedChannel().AddListener(rewardedHandlers_);
    InitializeCycle(AdKind::Rewarded);
    AdsRewardedCount = engine::PlayerPrefs::GetInt(ADS_REWARDED_COUNT, 0);
    // The earliest time stands for "no video hidden yet"; OnRewardedHidden replaces it.
    LastShowRewardedAds = engine::DateTime::MinValue();
    std::weak_ptr<AdMediationManager> self = Self();
    // The first load is put off rather than started inside the set-up. The weak pointer turns the
    // delayed start into nothing if the manager is gone by then.
    GameTimeManager::DispatchDelayedOnMainThread(engine::Action::Closure([self] {
                                                     if (auto m = self.lock()) m->BeginRewardedLoadCycle();
                                                 }),
                                                 1);
}

// Before the manager is initialized the answer is false, even if a unit were ready.
bool AdMediationManager::IsRewardedVideoLoaded() {
    return isInitialized_ && GetReadyRewardedAdUnitId().has_value();
}

// ---------------------------------------------------------------------------------------------- show

void AdMediationManager::RequestShowRewardedVideo(const std::string& adsRewardedType) {
    ShowRewardedVideo(adsRewardedType);
}

// Remove-ads owners still watch rewarded videos.
void AdMediationManager::ShowRewardedVideo(const std::string& placement) {
    // Without a ready unit the call ends silently, raising neither a close nor a failure. A caller
    // that needs an outcome checks IsRewardedVideoLoaded first, as TryRequestShowRewardedVideo
    // does.
    const std::optional<std::string> unit = GetReadyRewardedAdUnitId();
    if (!unit) return;
    // Kept for the callbacks that follow: their tracking calls read the placement from here, so it
    // has to be set before Show.
    AdsRewardedType = placement;
    TrackAdDisplayTrigger(rewarded_.adInfo ? &*rewarded_.adInfo : nullptr, AdmobType::REWARDED, placement);
    RewardedChannel().Show(*unit);
}

// Tries a loaded video first, then a loaded reward-interstitial, then gives up with a popup. On
// false neither action is kept or run, so the caller must not wait for onClosed.
bool AdMediationManager::TryRequestShowRewardedVideo(const std::string& placement, engine::Action onRewarded,
                                                     engine::Action onClosed) {
    if (GameConfig::NoInternet()) {
        if (engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->ShowPopupNoInternet();
        return false;
    }
    if (IsRewardedVideoLoaded()) {
        // The waiter subscribes before the show is requested, so an event raised during the
        // request still reaches it.
        WaitForReward(false, std::move(onRewarded), std::move(onClosed));
        RequestShowRewardedVideo(placement);
        return true;
    }
    // No video was ready, so loading is started again for the next request, whether or not a
    // reward-interstitial fills in for this one.
    BeginRewardedLoadCycle();
    if (RewardInterIsLoaded()) {
        WaitForReward(true, std::move(onRewarded), std::move(onClosed));
        (void)TryShowRewardInter(placement);
        return true;
    }
    if (engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->ShowPopupNoAds();
    BeginRewardInterLoadCycle();
    return false;
}

// A video's reward comes through OnVideoRewarded before its close; a reward-interstitial grants at its
// close. A display failure of either closes without the reward.
void AdMediationManager::WaitForReward(bool rewardInter, engine::Action onRewarded, engine::Action onClosed) {
    // Finished waiters are dropped here, at the next request, and not by ReleaseRewardWaiter,
    // which runs while a waiter's own handler is still executing.
    std::erase_if(rewardWaiters_, [](const auto& w) { return w->done; });
    auto waiter = std::make_shared<RewardWaiter>();
    waiter->onRewarded = std::move(onRewarded);
    waiter->onClosed = std::move(onClosed);
    waiter->rewardInter = rewardInter;
    const std::weak_ptr<AdMediationManager> self = Self();
    // The handlers are stored in the waiter, so they capture it weakly; a strong capture would
    // make the waiter own itself.
    const std::weak_ptr<RewardWaiter> weakWaiter = waiter;
    const auto close = [self, weakWaiter](bool grant) {
        const auto held = weakWaiter.lock();
        // `done` makes the outcome final: once a close or a failure has been handled, a further
        // one changes nothing.
        if (!held || held->done) return;
        // Both actions are copied first because ReleaseRewardWaiter empties them. The release
        // comes before the calls, so an action that starts another request finds this waiter
        // already unsubscribed.
        const engine::Action onRewardedNow = held->onRewarded;
        const engine::Action onClosedNow = held->onClosed;
        if (const auto manager = self.lock()) manager->ReleaseRewardWaiter(*held);
        if (grant && onRewardedNow) onRewardedNow();
        if (onClosedNow) onClosedNow();
    };
    // The grant flag equals rewardInter: a reward-interstitial pays at its close, while a video's
    // close passes false because rewardedHandler has paid already.
    waiter->closedHandler = engine::Action::Closure([close, rewardInter] { close(rewardInter); });
    waiter->failedHandler = engine::Action::Closure([close] { close(false); });
    if (rewardInter) {
        OnInterstitialClosed += waiter->closedHandler;
        OnInterstitialShowFailed += waiter->failedHandler;
    } else {
        // The amount is ignored: the 0 sent at a hide without a report runs onRewarded just as a
        // reported amount does. The close and failure handlers stay subscribed, since onClosed is
        // still to come.
        waiter->rewardedHandler = MulticastDelegate<double>::Handler::Closure([self, weakWaiter](double) {
            const auto held = weakWaiter.lock();
            if (!held || held->done || !held->onRewarded) return;
            if (const auto manager = self.lock()) manager->OnVideoRewarded -= held->rewardedHandler;
            // The action is taken out before it is called, so a second reward event, even one
            // raised from inside the call, finds nothing left to run.
            const engine::Action onRewardedNow = std::exchange(held->onRewarded, {});
            onRewardedNow();
        });
        OnVideoRewarded += waiter->rewardedHandler;
        OnVideoClosed += waiter->closedHandler;
        OnVideoFailedToShow += waiter->failedHandler;
    }
    // This list holds the strong reference to the waiter. Without it the waiter would be freed on
    // return and the handlers' weak pointers would find nothing.
    rewardWaiters_.push_back(std::move(waiter));
}

// Each branch must mirror the subscriptions made in WaitForReward, with the same stored handler
// objects. Emptying the actions frees what they captured at once, although the waiter itself stays
// listed until the next request.
void AdMediationManager::ReleaseRewardWaiter(RewardWaiter& waiter) {
    waiter.done = true;
    if (waiter.rewardInter) {
        OnInterstitialClosed -= waiter.closedHandler;
        OnInterstitialShowFailed -= waiter.failedHandler;
    } else {
        OnVideoRewarded -= waiter.rewardedHandler;
        OnVideoClosed -= waiter.closedHandler;
        OnVideoFailedToShow -= waiter.failedHandler;
    }
    waiter.onRewarded = {};
    waiter.onClosed = {};
}

// ------------------------------------------------------------------------------------ callbacks

void AdMediationManager::OnRewardedDisplayFailed(const engine::AdError& error, const engine::AdInfo& info) {
    TrackAdDisplayFailed(&info, AdmobType::REWARDED, AdsRewardedType, error.code);
    rewardedDisplayed_ = false;
    rewardGranted_ = false;
    // The failed unit is given up before the load cycle restarts, and listeners are told last,
    // when the state is already reset.
    rewarded_.readyUnit.reset();
    rewarded_.isShowing = false;
    BeginRewardedLoadCycle();
    InvokeRewardedVideoAdShowFailed();
}

void AdMediationManager::OnRewardedDisplayed(const engine::AdInfo& info) {
    // Each video starts with its reward open; without this the grant of the previous video would
    // block the new one.
    rewardGranted_ = false;
    rewarded_.isShowing = true;
    rewardedDisplayed_ = true;
    PlaytimeTracker::StartWatchingAds();
    TrackAdDisplayed(&info, AdmobType::REWARDED, AdsRewardedType);
    InvokeRewardedAdDisplay();
}

void AdMediationManager::OnRewardedClicked(const engine::AdInfo& info) {
    TrackAdClick(&info, AdmobType::REWARDED, AdsRewardedType);
    InvokeRewardedVideoClicked();
}

void AdMediationManager::OnRewardedHidden(const engine::AdInfo& info) {
    PlaytimeTracker::FinishWatchingAds();
    LastShowRewardedAds = engine::DateTime::UtcNow();
    // Runs before InvokeVideoClosed, so a waiter gets its reward ahead of its close. Setting the
    // flag also makes a report that arrives after the hide fall through in
    // OnRewardedReceivedReward.
    if (rewardedDisplayed_ && !rewardGranted_) {
        rewardGranted_ = true;
        InvokeVideoRewarded(0);
    }
    rewardedDisplayed_ = false;
    rewarded_.readyUnit.reset();
    rewarded_.isShowing = false;
    TrackAdHidden(&info, AdmobType::REWARDED, AdsRewardedType);
    BeginRewardedLoadCycle();
    InvokeVideoClosed();
}

void AdMediationManager::OnRewardedReceivedReward(const engine::AdReward& reward,
                                                  const engine::AdInfo& info) {
    // The first report wins. A report of 10 sets the flag and passes on 10.0; a repeat for the
    // same video is neither tracked nor paid.
    if (rewardGranted_) return;
    rewardGranted_ = true;
    TrackAdRewardReceived(&info, AdmobType::REWARDED, AdsRewardedType);
    InvokeVideoRewarded(static_cast<double>(reward.amount));
}

}  // namespace game
