#pragma once

namespace game {

// Price of a profile avatar or frame.
struct Price {
    // Above 0: buyable with gold.
    int Gold = 0;
    int Ads = 0;
    // 1 or more with no gold cost: the item comes from an event.
    int EventId = 0;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Gold", self.Gold);
        v.Member("Ads", self.Ads);
        v.Member("EventId", self.EventId);
    }
};

}  // namespace game
