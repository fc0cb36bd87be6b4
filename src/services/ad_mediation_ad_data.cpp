// Ad event records: one session id per ad from its trigger, the trigger's game context reused while
// the placement matches, and the paid impression's guard, cap and count.
#include <utility>

#include "engine/platform/guid.h"
#include "engine/platform/player_prefs.h"
#include "services/ad_mediation_manager.h"
#include "services/user_behavior_tracker.h"

namespace game {

namespace {

// Copies just what the network reports; kind, platform, placement, session id and game context are
// set by the callers.
void CopyAdInfo(const engine::AdInfo& info, AdImpressionData& data) {
    data.NetworkName = info.networkName;
    data.DspName = info.dspName;
    data.NetworkPlacement = info.networkPlacement;
    data.AdFormat = info.adFormat;
    data.AdUnitIdentifier = info.adUnitIdentifier;
    data.RevenuePrecision = info.revenuePrecision;
    data.Revenue = info.revenue;
}

// Events take over the trigger's context through this list, for the main thread's record and the
// snapshot alike, so a context field that is not copied here does not reach them.
void CopyGameContext(const AdImpressionData& from, AdImpressionData& to) {
    to.StageId = from.StageId;
    to.StageNumber = from.StageNumber;
    to.GameMode = from.GameMode;
    to.ChallengeType = from.ChallengeType;
    to.ChallengeDifficulty = from.ChallengeDifficulty;
}

const char* AdKindName(AdmobType kind) {
    return kind == AdmobType::REWARDED ? "REWARDED" : "INTERSTITIAL";
}

}  // namespace

void AdMediationManager::ApplyAdTriggerGameContext(AdImpressionData& data) const {
    // While the placement matches, the context is the one captured at the trigger, so the events
    // of one ad agree even if the player has moved to another stage meanwhile. With no trigger
    // yet, or another placement, the tracker's present state is read.
    if (lastTriggerData_ && lastTriggerData_->Placement == data.Placement) {
        CopyGameContext(*lastTriggerData_, data);
    } else {
        UserBehaviorTracker::PopulateAdGameContext(data);
    }
}

AdImpressionData AdMediationManager::ConvertAdInfoToAdEventData(const engine::AdInfo& info, AdmobType kind,
                                                                const std::string& placement) {
    AdImpressionData data;
    data.AdsType = kind;
    data.Platform = PlatformLabel;
    CopyAdInfo(info, data);
    data.Placement = placement;
    ApplyAdTriggerGameContext(data);
    return data;
}

// Reads the published snapshot instead of lastTriggerData_ and adSessionId_, so the paid callback
// does not touch the fields that TrackAdDisplayTrigger rewrites. Before the first trigger there is
// no snapshot, and the session id and context keep their defaults.
AdImpressionData AdMediationManager::ConvertAdInfoToImpressionData(const engine::AdInfo& info, AdmobType kind,
                                                                   const std::string& placement) const {
    const std::shared_ptr<const TriggerSnapshot> snapshot = LatestSnapshot();
    AdImpressionData data;
    if (snapshot) {
        data.AdSessionId = snapshot->sessionId;
        CopyGameContext(snapshot->context, data);
    }
    data.AdsType = kind;
    data.Platform = PlatformLabel;
    CopyAdInfo(info, data);
    data.Placement = placement;
    return data;
}

// Used when there is no AdInfo: the network fields read "unknown", the format is named after the
// kind and the revenue is 0, while placement and context are filled as usual.
AdImpressionData AdMediationManager::CreateUnknownAdEventData(AdmobType kind, const std::string& placement) {
    AdImpressionData data;
    data.AdsType = kind;
    data.Platform = PlatformLabel;
    data.NetworkName = data.DspName = data.NetworkPlacement = data.AdUnitIdentifier = "unknown";
    data.AdFormat = AdKindName(kind);
    data.Placement = placement;
    data.Revenue = 0;
    ApplyAdTriggerGameContext(data);
    return data;
}

AdImpressionData AdMediationManager::BuildRecord(const engine::AdInfo* info, AdmobType kind,
                                                 const std::string& placement) {
    AdImpressionData data =
        info ? ConvertAdInfoToAdEventData(*info, kind, placement) : CreateUnknownAdEventData(kind, placement);
    // Neither converter above sets the session id. Stamping it here ties each record to the latest
    // trigger.
    data.AdSessionId = adSessionId_;
    return data;
}

// The snapshot is filled before the lock is taken and not changed once published. A reader holding
// the old one can go on using it after a new trigger has replaced it, so the mutex need only cover
// the pointer.
void AdMediationManager::PublishTriggerSnapshot(const AdImpressionData& trigger) {
    auto snapshot = std::make_shared<TriggerSnapshot>();
    snapshot->sessionId = trigger.AdSessionId;
    snapshot->placement = trigger.Placement;
    CopyGameContext(trigger, snapshot->context);
    std::lock_guard lock(snapshotMutex_);
    snapshot_ = std::move(snapshot);
}

std::shared_ptr<const AdMediationManager::TriggerSnapshot> AdMediationManager::LatestSnapshot() const {
    std::lock_guard lock(snapshotMutex_);
    return snapshot_;
}

void AdMediationManager::TrackAdDisplayTrigger(const engine::AdInfo* info, AdmobType kind,
                                               const std::string& placement) {
    // The new id comes first because BuildRecord stamps it on the record.
    adSessionId_ = engine::Guid::NewGuid().ToString();
    // Without the reset, a second ad at the same placement would match the old trigger and inherit
    // its stage and mode instead of reading them anew.
    lastTriggerData_.reset();
    AdImpressionData data = BuildRecord(info, kind, placement);
    lastTriggerData_ = data;
    // Published before the trigger event is sent, so a paid impression that follows finds this
    // ad's session id and placement.
    PublishTriggerSnapshot(data);
    TrackAdDisplayTrigger(data);
}

void AdMediationManager::TrackAdDisplayed(const engine::AdInfo* info, AdmobType kind,
                                          const std::string& placement) {
    // No info means no record here, and the same holds for click, hidden and reward.
    if (info) TrackAdDisplayed(BuildRecord(info, kind, placement));
}

void AdMediationManager::TrackAdClick(const engine::AdInfo* info, AdmobType kind,
                                      const std::string& placement) {
    if (info) TrackAdClicked(BuildRecord(info, kind, placement));
}

void AdMediationManager::TrackAdHidden(const engine::AdInfo* info, AdmobType kind,
                                       const std::string& placement) {
    if (info) TrackAdHidden(BuildRecord(info, kind, placement));
}

void AdMediationManager::TrackAdRewardReceived(const engine::AdInfo* info, AdmobType kind,
                                               const std::string& placement) {
    if (info) TrackAdRewardReceived(BuildRecord(info, kind, placement));
}

void AdMediationManager::TrackAdDisplayFailed(const engine::AdInfo* info, AdmobType kind,
                                              const std::string& placement, int32_t errorCode) {
    // Unlike the events above, a failure is recorded without info as well, with the "unknown"
    // fields.
    AdImpressionData data = BuildRecord(info, kind, placement);
    data.ErrorCode = errorCode;
    TrackAdDisplayFailed(data);
}

void AdMediationManager::ReportPaidImpression(const std::string& unit, const engine::AdInfo& info,
                                              AdmobType kind) {
    // A revenue turned down here yields no impression event, no count and no revenue event.
    if (!IsTrackableAdRevenue(info.revenue, unit)) return;
    const std::shared_ptr<const TriggerSnapshot> snapshot = LatestSnapshot();
    AdImpressionData data = ConvertAdInfoToImpressionData(info, kind, snapshot ? snapshot->placement : "");
    // Sent on the calling thread, and before data is moved into the closure below. The counters
    // and player prefs wait for the main thread.
    TrackAdImpression(data);
    OnMainThread(
        [kind, data = std::move(data)](AdMediationManager& manager) { manager.CountImpression(kind, data); });
}

void AdMediationManager::CountImpression(AdmobType kind, const AdImpressionData& data) {
    if (kind == AdmobType::REWARDED) {
        // Incremented before it is stored, so the saved number includes this impression: a count
        // of 4 is written as 5. Reward-interstitials arrive as INTERSTITIAL and are counted in the
        // other branch.
        engine::PlayerPrefs::SetInt(ADS_REWARDED_COUNT, ++AdsRewardedCount);
    } else {
        engine::PlayerPrefs::SetInt(ADS_INTERSTITIAL_COUNT, ++AdsInterstitialCount);
    }
    TrackAdRevenue(data);
    TrackAdPaid(data);
}

}  // namespace game
