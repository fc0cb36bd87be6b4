#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/ads/ad_platform.h"
#include "config/color.h"
// The colour field is read through the vector readers.
#include "engine/content/vector_fields.h"

namespace game {

// The reward-interstitial kind has no member: it borrows Interstitial for its single-id fallback.
enum class AdsType : int32_t { Interstitial = 0, Banner = 1, OpenApp = 2, Rewarded = 3, AppOpen = 4 };

enum class MediationAdsEnabledAds : int32_t {
    None = 0,
    Interstitial = 1,
    Banner = 2,
    OpenApp = 4,
    Rewarded = 8,
};

enum class BannerAdsPosition : int32_t {
    TopCenter = 0,
    BottomCenter = 1,
    TopLeft = 2,
    TopRight = 3,
    Centered = 4,
    CenterLeft = 5,
    CenterRight = 6,
    BottomLeft = 7,
    BottomRight = 8,
};

// The single unit id of one ad kind, per platform.
struct MediationAdsUnitId {
    AdsType type = AdsType::Interstitial;
    std::string androidUnitId;
    std::string iosUnitId;

    AdsType Type() const { return type; }
    const std::string& AndroidUnitId() const { return androidUnitId; }
    const std::string& IosUnitId() const { return iosUnitId; }
    // The running platform's id; none on a platform that is neither.
    std::optional<std::string> UnitId() const;
    const std::string& GetUnitId(bool isAndroid) const { return isAndroid ? androidUnitId : iosUnitId; }

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("type", self.type);
        v.Member("androidUnitId", self.androidUnitId);
        v.Member("iosUnitId", self.iosUnitId);
    }
};

// One tier of a full-screen kind; tierName only labels it for the people who edit the data.
struct MediationAdsWaterfallUnitId {
    std::string tierName;
    std::string androidUnitId;
    std::string iosUnitId;

    const std::string& AndroidUnitId() const { return androidUnitId; }
    const std::string& IosUnitId() const { return iosUnitId; }
    std::optional<std::string> UnitId() const;
    const std::string& GetUnitId(bool isAndroid) const { return isAndroid ? androidUnitId : iosUnitId; }

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("tierName", self.tierName);
        v.Member("androidUnitId", self.androidUnitId);
        v.Member("iosUnitId", self.iosUnitId);
    }
};

// The ad mediation service's unit ids ("MediationAdsConfigSO.json"): one per ad kind and ordered tiers of
// the three full-screen kinds. Ids are settings, never logged. IsTestAds, EnabledAds and the banner
// settings are kept as data; nothing reads them (banners are inert).
class MediationAdsConfigSO {
public:
    static constexpr const char* kNotConfigured = "NOT CONFIGURED";

    using Tiers = std::optional<std::vector<std::optional<MediationAdsWaterfallUnitId>>>;

    bool isTestAds = false;
    MediationAdsEnabledAds enabledAds = MediationAdsEnabledAds::None;
    std::optional<std::vector<std::optional<MediationAdsUnitId>>> unitIds;
    Tiers interstitialWaterfallUnitIds = std::vector<std::optional<MediationAdsWaterfallUnitId>>{};
    Tiers rewardedWaterfallUnitIds = std::vector<std::optional<MediationAdsWaterfallUnitId>>{};
    Tiers rewardInterWaterfallUnitIds = std::vector<std::optional<MediationAdsWaterfallUnitId>>{};
    BannerAdsPosition bannerAdsDisplayPosition = BannerAdsPosition::TopCenter;
    bool bannerAutoSized = true;
    Color bannerBackgroundColor{0, 0, 0, 1};

    bool IsTestAds() const { return isTestAds; }
    MediationAdsEnabledAds EnabledAds() const { return enabledAds; }
    BannerAdsPosition BannerAdPosition() const { return bannerAdsDisplayPosition; }
    bool IsBannerAutoSized() const { return bannerAutoSized; }
    Color BannerBackgroundColor() const { return bannerBackgroundColor; }

    // The running platform's lists: tiers in order without empty ids and repeats, else the fallback
    // type's single id, else empty (never missing).
    std::vector<std::string> InterstitialUnitIds() const;
    std::vector<std::string> RewardedUnitIds() const;
    std::vector<std::string> RewardInterUnitIds() const;
    // The same lists for the named platform.
    std::vector<std::string> GetInterstitialUnitIds(bool isAndroid) const;
    std::vector<std::string> GetRewardedUnitIds(bool isAndroid) const;
    std::vector<std::string> GetRewardInterUnitIds(bool isAndroid) const;

    // unitIds by type, built on first use and kept. Throws std::invalid_argument "List contains null
    // items" for a missing entry, "Duplicate key found: {type}" for a second entry of a type.
    const std::map<AdsType, MediationAdsUnitId>& UnitIdsMapping() const;
    // The single id of the type for the named platform, else "NOT CONFIGURED".
    std::string GetUnitId(AdsType type, bool isAndroid) const;
    // The three lists, then each present unitIds entry's id, on the running platform; an id may be empty
    // or missing.
    std::vector<std::optional<std::string>> GetAllConfiguredUnitIds() const;
    // GetAllConfiguredUnitIds without empty or missing ids and repeats, in order.
    std::vector<std::string> GetSelectiveInitAdUnitIds() const;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("isTestAds", self.isTestAds);
        v.Member("enabledAds", self.enabledAds);
        v.Member("unitIds", self.unitIds);
        v.Member("interstitialWaterfallUnitIds", self.interstitialWaterfallUnitIds);
        v.Member("rewardedWaterfallUnitIds", self.rewardedWaterfallUnitIds);
        v.Member("rewardInterWaterfallUnitIds", self.rewardInterWaterfallUnitIds);
        v.Member("bannerAdsDisplayPosition", self.bannerAdsDisplayPosition);
        v.Member("bannerAutoSized", self.bannerAutoSized);
        v.Member("bannerBackgroundColor", self.bannerBackgroundColor);
    }

private:
    // A platform: true Android, false iOS, none the running one.
    std::vector<std::string> UnitIdList(const Tiers& tiers, AdsType fallback,
                                        std::optional<bool> isAndroid) const;

    mutable std::optional<std::map<AdsType, MediationAdsUnitId>> unitIdsMapping_;
};

}  // namespace game
