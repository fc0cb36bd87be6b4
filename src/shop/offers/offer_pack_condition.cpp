/*
 * Decides from plain values whether a pack may appear: level and place, display count, and minutes
 * since its timer start.
 */
#include "shop/offers/offer_pack_condition.h"

#include <algorithm>
#include <optional>

#include "core/time/date_time_helper.h"

namespace game {

bool OfferPackCondition::CanAppear(int currentLevel, AppearPlaceType currentSceneType) const {
    const auto place = static_cast<int32_t>(currentSceneType);
    // The Both test also admits a place outside the two bits: 4 & 3 is 0, not 4. MainMenu (1)
    // against an InGame pack (2) gives 0, not 1, and fails.
    const bool placeFits =
        appearType == AppearPlaceType::Both || (place & static_cast<int32_t>(appearType)) == place;
    return currentLevel >= levelAppear && placeFits;
}

bool OfferPackCondition::CanShowAgain(int currentShowCount) const {
    return maxAppearCount <= 0 || currentShowCount < maxAppearCount;
}

bool OfferPackCondition::HasReachedAppearLimit(int currentShowCount) const {
    return !CanShowAgain(currentShowCount);
}

bool OfferPackCondition::CanShowCoolDown(const PackAppearanceData* packAppearanceData) const {
    if (packAppearanceData == nullptr) return true;
    const std::string start = packAppearanceData->CooldownStartTime.value_or(std::string());
    if (start.empty()) return true;
    const std::optional<engine::DateTime> started = DateTimeHelper::TryParseDefaultDateTime(start);
    if (!started) return false;
    const engine::DateTime utcNow = engine::DateTime::UtcNow();
    // A start 60 minutes ahead counts as 0 elapsed; unclamped, -60 < 0 would keep a zero-minute
    // limit running.
    const double elapsedMinutes = (utcNow - std::min(*started, utcNow)).TotalMinutes();
    return elapsedMinutes < cooldownAfterHide;
}

}  // namespace game
