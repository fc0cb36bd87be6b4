#pragma once

namespace game {

// The shop's free gold.
struct FreeGoldConfigSO {
    int FreeGoldAmount = 100;
    // Minutes between free claims.
    int FreeInterval = 1440;
    int AdsGoldAmount = 100;
    int AdsLimitPerDay = 5;
};

// The shop's free gems.
struct FreeGemConfigSO {
    int FreeGemAmount = 50;
    int AdsGemAmount = 50;
    // Rewarded ads per local day.
    int AdsLimitPerDay = 5;
    // The wait that starts when the daily limit is reached.
    int AdsCooldownHours = 24;
};

}  // namespace game
