/*
 * Turns the configured tiers and single ids into the lists of ad unit ids for a platform. The
 * public list getters go through UnitIdList, which prefers tiers and falls back to the single id
 * found in UnitIdsMapping. An absent isAndroid means the running platform, read at each call,
 * while a given one names the platform. GetAllConfiguredUnitIds joins the running platform's lists
 * with the raw single ids, and GetSelectiveInitAdUnitIds cleans that result.
 */
#include "config/ads/mediation_ads_config_so.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace game {

namespace {

// Serves both id structs, which share the two platform field names.
template <typename Entry>
std::optional<std::string> RunningPlatformUnitId(const Entry& entry) {
    switch (AdPlatformSetting::Running()) {
        case AdPlatform::Android:
            return entry.androidUnitId;
        case AdPlatform::IOS:
            return entry.iosUnitId;
        default:
            return std::nullopt;
    }
}

template <typename Entry>
std::optional<std::string> UnitIdOn(const Entry& entry, std::optional<bool> isAndroid) {
    if (!isAndroid) return entry.UnitId();
    return entry.GetUnitId(*isAndroid);
}

const char* AdsTypeName(AdsType type) {
    switch (type) {
        case AdsType::Interstitial:
            return "Interstitial";
        case AdsType::Banner:
            return "Banner";
        case AdsType::OpenApp:
            return "OpenApp";
        case AdsType::Rewarded:
            return "Rewarded";
        case AdsType::AppOpen:
            return "AppOpen";
    }
    // Reached by a number outside the enum, such as 9 cast to AdsType.
    return "Unknown";
}

// Keeps the first occurrence and its place: "a", "", "b", "a" leaves "a", "b". The order matters
// because tiers are ordered.
void AppendOnce(std::vector<std::string>& ids, const std::optional<std::string>& id) {
    if (!id || id->empty() || std::ranges::find(ids, *id) != ids.end()) return;
    ids.push_back(*id);
}

}  // namespace

std::optional<std::string> MediationAdsUnitId::UnitId() const {
    return RunningPlatformUnitId(*this);
}

std::optional<std::string> MediationAdsWaterfallUnitId::UnitId() const {
    return RunningPlatformUnitId(*this);
}

std::vector<std::string> MediationAdsConfigSO::UnitIdList(const Tiers& tiers, AdsType fallback,
                                                          std::optional<bool> isAndroid) const {
    std::vector<std::string> ids;
    if (tiers) {
        for (const auto& tier : *tiers)
            if (tier) AppendOnce(ids, UnitIdOn(*tier, isAndroid));
        // One usable tier id is enough to skip the fallback. The mapping is then not built, so a
        // bad unitIds entry throws only from calls that get past this point.
        if (!ids.empty()) return ids;
    }
    const auto& mapping = UnitIdsMapping();
    if (const auto found = mapping.find(fallback); found != mapping.end()) {
        const std::optional<std::string> single = UnitIdOn(found->second, isAndroid);
        if (single && !single->empty()) return {*single};
    }
    return {};
}

std::vector<std::string> MediationAdsConfigSO::InterstitialUnitIds() const {
    return UnitIdList(interstitialWaterfallUnitIds, AdsType::Interstitial, std::nullopt);
}

std::vector<std::string> MediationAdsConfigSO::RewardedUnitIds() const {
    return UnitIdList(rewardedWaterfallUnitIds, AdsType::Rewarded, std::nullopt);
}

std::vector<std::string> MediationAdsConfigSO::RewardInterUnitIds() const {
    // Without usable tiers this gives the same single id as the interstitial fallback.
    return UnitIdList(rewardInterWaterfallUnitIds, AdsType::Interstitial, std::nullopt);
}

std::vector<std::string> MediationAdsConfigSO::GetInterstitialUnitIds(bool isAndroid) const {
    return UnitIdList(interstitialWaterfallUnitIds, AdsType::Interstitial, isAndroid);
}

std::vector<std::string> MediationAdsConfigSO::GetRewardedUnitIds(bool isAndroid) const {
    return UnitIdList(rewardedWaterfallUnitIds, AdsType::Rewarded, isAndroid);
}

std::vector<std::string> MediationAdsConfigSO::GetRewardInterUnitIds(bool isAndroid) const {
    return UnitIdList(rewardInterWaterfallUnitIds, AdsType::Interstitial, isAndroid);
}

// The map is built in a local and stored only when complete. An entry that throws leaves the cache
// unset, so the next call tries and throws again. Once stored, it no longer follows changes to
// unitIds.
const std::map<AdsType, MediationAdsUnitId>& MediationAdsConfigSO::UnitIdsMapping() const {
    if (unitIdsMapping_) return *unitIdsMapping_;
    std::map<AdsType, MediationAdsUnitId> mapping;
    if (unitIds) {
        for (const auto& entry : *unitIds) {
            if (!entry) throw std::invalid_argument("List contains null items");
            // emplace does not overwrite; a false second means the type is already present.
            if (!mapping.emplace(entry->type, *entry).second)
                throw std::invalid_argument(fmt::format("Duplicate key found: {}", AdsTypeName(entry->type)));
        }
    }
    unitIdsMapping_ = std::move(mapping);
    return *unitIdsMapping_;
}

std::string MediationAdsConfigSO::GetUnitId(AdsType type, bool isAndroid) const {
    const auto& mapping = UnitIdsMapping();
    const auto found = mapping.find(type);
    // An empty id for the asked platform counts as not configured, even if the other platform has
    // one.
    if (found == mapping.end() || found->second.GetUnitId(isAndroid).empty()) return kNotConfigured;
    return found->second.GetUnitId(isAndroid);
}

std::vector<std::optional<std::string>> MediationAdsConfigSO::GetAllConfiguredUnitIds() const {
    std::vector<std::optional<std::string>> all;
    for (const auto& list : {InterstitialUnitIds(), RewardedUnitIds(), RewardInterUnitIds()})
        all.insert(all.end(), list.begin(), list.end());
    if (unitIds) {
        // Ids can repeat here: with only an interstitial single id "x" and no tiers, "x" comes
        // from the interstitial list, the reward-interstitial list and this loop, three times in
        // all. GetSelectiveInitAdUnitIds reduces that to one.
        for (const auto& entry : *unitIds)
            if (entry) all.push_back(entry->UnitId());
    }
    return all;
}

std::vector<std::string> MediationAdsConfigSO::GetSelectiveInitAdUnitIds() const {
    std::vector<std::string> ids;
    for (const auto& id : GetAllConfiguredUnitIds()) AppendOnce(ids, id);
    return ids;
}

}  // namespace game
