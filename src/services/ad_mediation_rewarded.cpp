// Rewarded videos through the network's one-call show, until they run over the rewarded channel's load
// cycle: any started network answers that a video is ready.
#include <mutex>
#include <optional>
#include <utility>

#include "core/time/game_time_manager.h"
#include "engine/platform/player_prefs.h"
#include "engine/services/outside_services.h"
#include "services/ad_mediation_manager.h"

namespace game {

void AdMediationManager::InitializeRewardedAds() {
    AdsRewardedCount = engine::PlayerPrefs::GetInt(ADS_REWARDED_COUNT, 0);
    LastShowRewardedAds = engine::DateTime::MinValue();
}

void AdMediationManager::RequestShowRewardedVideo(const std::string& adsRewardedType) {
    if (isInitialized_) ShowRewarded(adsRewardedType, {});
}

bool AdMediationManager::TryRequestShowRewardedVideo(const std::string& placement, engine::Action onRewarded,
                                                     engine::Action onClosed) {
    if (!isInitialized_) return false;
    ShowRewarded(placement,
                 [onRewarded = std::move(onRewarded), onClosed = std::move(onClosed)](bool completed) {
                     if (completed && onRewarded) onRewarded();
                     if (onClosed) onClosed();
                 });
    return true;
}

void AdMediationManager::ShowRewarded(const std::string& placement, std::function<void(bool)> done) {
    AdsRewardedType = placement;
    TrackAdDisplayTrigger(nullptr, AdmobType::REWARDED, placement);
    // The impression's record, kept for the records of the ad's end; both answers may come on any thread.
    struct Seen {
        std::mutex mutex;
        std::optional<engine::AdInfo> info;
    };
    auto seen = std::make_shared<Seen>();
    std::weak_ptr<AdMediationManager> self = Self();
    engine::OutsideServices::Ads()->Show(
        engine::AdFormat::Rewarded, placement,
        [self, seen](const engine::AdImpression& impression) {
            engine::AdInfo info;
            info.networkName = impression.networkName;
            info.adFormat = impression.adFormat;
            info.adUnitIdentifier = impression.adUnitId;
            info.revenue = impression.revenue;
            {
                std::lock_guard lock(seen->mutex);
                seen->info = info;
            }
            if (auto manager = self.lock()) {
                manager->ReportPaidImpression(impression.adUnitId, info, AdmobType::REWARDED);
            }
        },
        [self, seen, placement, done = std::move(done)](engine::AdShowResult result) {
            std::optional<engine::AdInfo> info;
            {
                std::lock_guard lock(seen->mutex);
                info = seen->info;
            }
            if (auto manager = self.lock()) {
                manager->OnMainThread([placement, result, info, done](AdMediationManager& m) {
                    const engine::AdInfo* record = info ? &*info : nullptr;
                    const bool completed = result == engine::AdShowResult::Completed;
                    if (completed) {
                        m.TrackAdDisplayed(record, AdmobType::REWARDED, placement);
                        m.TrackAdRewardReceived(record, AdmobType::REWARDED, placement);
                        m.TrackAdHidden(record, AdmobType::REWARDED, placement);
                        m.LastShowRewardedAds = engine::DateTime::UtcNow();
                    } else {
                        m.TrackAdDisplayFailed(record, AdmobType::REWARDED, placement, -1);
                    }
                    if (done) done(completed);
                });
            }
        });
}

}  // namespace game
