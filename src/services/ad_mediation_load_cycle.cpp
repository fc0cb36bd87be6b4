// The load cycle of each full-screen kind: walk its tiers top down until one fills, back off
// 2^min(n, 6) s after the last fails. Interstitials and reward-interstitials load over the network's
// interstitial channel, rewarded videos over its rewarded channel. Main thread.
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/time/game_time_manager.h"
#include "engine/services/outside_services.h"
#include "services/ad_mediation_manager.h"

namespace game {

namespace {

// The channel depends on how a kind is loaded, not on its name: a reward-interstitial goes to the
// interstitial channel, so callers pass true for AdKind::Rewarded alone.
engine::AdChannel& LoadChannelOf(bool rewardedChannel) {
    const std::shared_ptr<engine::AdMediationService> network = engine::OutsideServices::Ads();
    return rewardedChannel ? network->Rewarded() : network->Interstitials();
}

}  // namespace

// A unit of both interstitial lists is a reward-interstitial only, so the interstitial tiers drop it (its
// callbacks reach the reward-interstitial handlers alone).
std::vector<std::string> AdMediationManager::UnitIdsOf(AdKind kind) {
    if (kind == AdKind::Rewarded) return GetRewardedUnitIds();
    if (kind == AdKind::RewardInter) return GetRewardInterUnitIds();
    std::vector<std::string> ids = GetInterstitialUnitIds();
    // erase_if keeps the order of the rest, so a tier index counts in this filtered list, not in
    // the configured one: with {a, b, c} configured and b shared, c is tier 1.
    std::erase_if(ids, [](const std::string& id) { return IsRewardInterUnitId(id); });
    return ids;
}

AdMediationManager::LoadCycle& AdMediationManager::CycleOf(AdKind kind) {
    switch (kind) {
        case AdKind::RewardInter:
            return rewardInter_;
        case AdKind::Rewarded:
            return rewarded_;
        case AdKind::Interstitial:
            break;
    }
    return interstitial_;
}

// Returned by reference so that the increment in ScheduleReload and the zero in OnLoaded reach the
// stored counter of that kind.
int32_t& AdMediationManager::RetryAttemptOf(AdKind kind) {
    switch (kind) {
        case AdKind::RewardInter:
            return rewardInterRetryAttempt_;
        case AdKind::Rewarded:
            return RewardedRetryAttempt;
        case AdKind::Interstitial:
            break;
    }
    return InterstitialRetryAttempt;
}

bool AdMediationManager::IsRewardInterUnitId(const std::string& unit) {
    const std::vector<std::string> ids = GetRewardInterUnitIds();
    return std::find(ids.begin(), ids.end(), unit) != ids.end();
}

void AdMediationManager::InitializeCycle(AdKind kind) {
    LoadCycle& cycle = CycleOf(kind);
    cycle.initialized = true;
    // A leftover unit would make BeginLoadCycle return at its guard each time, with no callback
    // coming to clear it.
    cycle.loadingUnit.reset();
}

void AdMediationManager::BeginInterstitialLoadCycle() {
    BeginLoadCycle(AdKind::Interstitial);
}

void AdMediationManager::BeginRewardInterLoadCycle() {
    BeginLoadCycle(AdKind::RewardInter);
}

void AdMediationManager::BeginRewardedLoadCycle() {
    BeginLoadCycle(AdKind::Rewarded);
}

void AdMediationManager::LoadInterstitialAtIndex(size_t index) {
    LoadAtIndex(AdKind::Interstitial, index);
}

void AdMediationManager::LoadRewardInterAtIndex(size_t index) {
    LoadAtIndex(AdKind::RewardInter, index);
}

void AdMediationManager::LoadRewardedAdAtIndex(size_t index) {
    LoadAtIndex(AdKind::Rewarded, index);
}

bool AdMediationManager::TryLoadNextRewardedAdUnit(const std::string& unitId) {
    return TryLoadNextAdUnit(AdKind::Rewarded, unitId);
}

void AdMediationManager::ScheduleRewardedReload() {
    ScheduleReload(AdKind::Rewarded);
}

void AdMediationManager::BeginLoadCycle(AdKind kind) {
    LoadCycle& cycle = CycleOf(kind);
    // One load at a time for a kind, and none while its ad is on screen. A delayed reload that
    // wakes up during another load ends here, so overlapping requests do not stack.
    if (cycle.isShowing || cycle.loadingUnit) return;
    cycle.readyUnit.reset();
    LoadAtIndex(kind, 0);
}

void AdMediationManager::LoadAtIndex(AdKind kind, size_t index) {
    LoadCycle& cycle = CycleOf(kind);
    const std::vector<std::string> ids = UnitIdsOf(kind);
    // Without tiers no reload is scheduled and no failure is counted; the kind stays idle until
    // BeginLoadCycle is called again.
    if (ids.empty()) {
        cycle.loadingUnit.reset();
        return;
    }
    // The clamp keeps the start iterator within the list, and blank ids are passed over: for {"a",
    // "", "c"}, index 1 loads "c", while index 5 starts at the end and falls to ScheduleReload.
    const auto next = std::find_if(ids.begin() + static_cast<std::ptrdiff_t>(std::min(index, ids.size())),
                                   ids.end(), [](const std::string& id) { return !id.empty(); });
    if (next == ids.end()) {
        ScheduleReload(kind);
        return;
    }
    engine::AdChannel& channel = LoadChannelOf(kind == AdKind::Rewarded);
    cycle.loadingUnit = *next;
    // An ad that is already filled ends the cycle without a request. OnLoaded does not run on this
    // path, so no loaded event is raised and adInfo and the retry count stay as they were.
    if (channel.IsReady(*next)) {
        cycle.readyUnit = *next;
        cycle.loadingUnit.reset();
        return;
    }
    channel.Load(*next);
}

// The failed tier is found by its id, since callbacks carry no index. The last tier, or an id no
// longer in the list, goes to the back-off. True means the walk moved on, though LoadAtIndex may
// still schedule a reload if only blank ids remain.
bool AdMediationManager::TryLoadNextAdUnit(AdKind kind, const std::string& unit) {
    const std::vector<std::string> ids = UnitIdsOf(kind);
    const auto found = std::find(ids.begin(), ids.end(), unit);
    if (found != ids.end() && found + 1 != ids.end()) {
        LoadAtIndex(kind, static_cast<size_t>(found - ids.begin()) + 1);
        return true;
    }
    ScheduleReload(kind);
    return false;
}

void AdMediationManager::ScheduleReload(AdKind kind) {
    // Must be cleared before the delay ends, or the delayed BeginLoadCycle would stop at its
    // guard.
    CycleOf(kind).loadingUnit.reset();
    int32_t& attempt = RetryAttemptOf(kind);
    ++attempt;
    if (kind == AdKind::Interstitial) InvokeInterstitialFailedToLoad();
    if (kind == AdKind::Rewarded) InvokeVideoFailedToLoad();
    // The counter has already been raised, so the first failed walk waits 2 s, the fifth 32 s, and
    // the sixth and later ones 64 s.
    const float delay = static_cast<float>(std::pow(2.0, std::min<double>(attempt, MaxReloadDelayExponent)));
    // Held weakly, so a pending reload neither prolongs the manager's life nor acts after its
    // release.
    std::weak_ptr<AdMediationManager> self = Self();
    GameTimeManager::DispatchDelayedOnMainThread(engine::Action::Closure([self, kind] {
                                                     if (auto m = self.lock()) m->BeginLoadCycle(kind);
                                                 }),
                                                 delay);
}

std::optional<std::string> AdMediationManager::GetReadyAdUnitId(AdKind kind) {
    LoadCycle& cycle = CycleOf(kind);
    engine::AdChannel& channel = LoadChannelOf(kind == AdKind::Rewarded);
    // A remembered unit is checked with the channel again before use. While it stays ready it wins
    // even over a higher tier; otherwise the tiers are polled top down and the first ready one is
    // remembered.
    if (cycle.readyUnit && channel.IsReady(*cycle.readyUnit)) return cycle.readyUnit;
    for (const std::string& id : UnitIdsOf(kind)) {
        if (!id.empty() && channel.IsReady(id)) {
            cycle.readyUnit = id;
            return id;
        }
    }
    return std::nullopt;
}

std::optional<std::string> AdMediationManager::GetReadyInterstitialAdUnitId() {
    return GetReadyAdUnitId(AdKind::Interstitial);
}

std::optional<std::string> AdMediationManager::GetReadyRewardInterAdUnitId() {
    return GetReadyAdUnitId(AdKind::RewardInter);
}

std::optional<std::string> AdMediationManager::GetReadyRewardedAdUnitId() {
    return GetReadyAdUnitId(AdKind::Rewarded);
}

void AdMediationManager::OnLoaded(AdKind kind, const std::string& unit, const engine::AdInfo& info) {
    LoadCycle& cycle = CycleOf(kind);
    cycle.loadingUnit.reset();
    cycle.readyUnit = unit;
    cycle.adInfo = info;
    if (kind == AdKind::Interstitial) InvokeInterstitialLoaded();
    if (kind == AdKind::Rewarded) InvokeVideoLoaded();
    // Zeroed after the events, so their listeners still see the old count; the next failed walk
    // starts again from a 2 s wait.
    RetryAttemptOf(kind) = 0;
}

void AdMediationManager::OnLoadFailed(AdKind kind, const std::string& unit) {
    CycleOf(kind).loadingUnit.reset();
    (void)TryLoadNextAdUnit(kind, unit);
}

}  // namespace game
