#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

enum class AdmobType : int32_t { INTERSTITIAL = 0, REWARDED = 1, BANNER = 2, MREC = 3, APP_OPEN = 4 };

// One ad event as the ad manager reports it, with the game context of the moment.
struct AdImpressionData {
    AdmobType AdsType = AdmobType::INTERSTITIAL;
    std::string AdSessionId;
    std::string Platform;
    std::string NetworkName;
    std::string DspName;
    std::string NetworkPlacement;
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string Placement;
    std::string RevenuePrecision;
    // US dollars.
    double Revenue = 0;
    // The revenue after the daily cap, set once per impression.
    std::optional<double> TrackedRevenue;
    int32_t StageId = 0;
    int32_t StageNumber = 0;
    std::string GameMode;
    std::string ChallengeType;
    std::optional<int32_t> ChallengeDifficulty;
    int32_t ErrorCode = 0;
};

// One ad tracking event for the analytics manager.
struct AdEventInfo {
    AdmobType AdsType = AdmobType::INTERSTITIAL;
    std::string EventName;
    std::string ErrorCode;
    std::string ErrorMessage;
    std::string Placement;
};

}  // namespace game
