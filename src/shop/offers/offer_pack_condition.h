#pragma once

#include "data/records/shop_records.h"
#include "shop/offers/appear_place_type.h"

namespace game {

// When an offer pack may be displayed, and how long its time limit runs from the pack's timer start.
class OfferPackCondition {
public:
    constexpr OfferPackCondition() = default;
    constexpr OfferPackCondition(AppearPlaceType appear, int levelFrom, int maxCount, int cooldownMinutes)
        : appearType(appear),
          levelAppear(levelFrom),
          maxAppearCount(maxCount),
          cooldownAfterHide(cooldownMinutes) {}

    AppearPlaceType AppearType() const { return appearType; }
    int LevelAppear() const { return levelAppear; }
    // 0 or less: no limit.
    int MaxAppearCount() const { return maxAppearCount; }
    // Minutes.
    int CooldownAfterHide() const { return cooldownAfterHide; }

    // The level reaches levelAppear and every bit of the place is one of appearType's (or it is Both).
    bool CanAppear(int currentLevel, AppearPlaceType currentSceneType) const;
    bool CanShowAgain(int currentShowCount) const;
    // The exact negation of CanShowAgain.
    bool HasReachedAppearLimit(int currentShowCount) const;
    // The time limit still runs: true without a record or with an empty start, false for a start that
    // cannot be read; a start later than now (a clock set back) counts as now.
    bool CanShowCoolDown(const PackAppearanceData* packAppearanceData) const;
    void SetCooldownAfterHideOverride(int minutes) { cooldownAfterHide = minutes; }

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("appearType", self.appearType);
        v.Member("levelAppear", self.levelAppear);
        v.Member("maxAppearCount", self.maxAppearCount);
        v.Member("cooldownAfterHide", self.cooldownAfterHide);
    }

private:
    AppearPlaceType appearType = AppearPlaceType::None;
    int levelAppear = 1;
    int maxAppearCount = 1;
    int cooldownAfterHide = 1440;
};

}  // namespace game
