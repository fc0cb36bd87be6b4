#pragma once

namespace game {

// The shop's free gold.
struct FreeGoldConfigSO {
    int FreeGoldAmount = 100;
    // Minutes between free claims.
    int FreeInterval = 1440;
    int AdsGoldAmount = 100;
    int AdsLimitPerDay = 5;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("FreeGoldAmount", self.FreeGoldAmount);
        v.Member("FreeInterval", self.FreeInterval);
        v.Member("AdsGoldAmount", self.AdsGoldAmount);
        v.Member("AdsLimitPerDay", self.AdsLimitPerDay);
    }
};

// The shop's free gems.
struct FreeGemConfigSO {
    int FreeGemAmount = 50;
    int AdsGemAmount = 50;
    // Rewarded ads per local day.
    int AdsLimitPerDay = 5;
    // The wait that starts when the daily limit is reached.
    int AdsCooldownHours = 24;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("FreeGemAmount", self.FreeGemAmount);
        v.Member("AdsGemAmount", self.AdsGemAmount);
        v.Member("AdsLimitPerDay", self.AdsLimitPerDay);
        v.Member("AdsCooldownHours", self.AdsCooldownHours);
    }
};

}  // namespace game
