/*
 * Answers stage lookups from two maps, both built lazily out of the same entry list. Each map
 * skips only the entries that lack its own value, so a stage can have a background without a
 * category, or the reverse. Once a map is filled, later changes to the list do not reach it.
 */
#include "shop/offers/stage_offer_config_so.h"

namespace game {

const std::map<int32_t, IAPCategory>& StageOfferConfigSO::CategoryByStage() const {
    if (!categoryByStage_.empty()) return categoryByStage_;
    for (const StageOfferEntry& entry : StageOfferList) {
        // Entries (5, StageOffer) and then (5, None) leave stage 5 at StageOffer, because None
        // never overwrites.
        if (entry.category != IAPCategory::None) categoryByStage_[entry.stage] = entry.category;
    }
    return categoryByStage_;
}

IAPCategory StageOfferConfigSO::GetCategory(int32_t stage) const {
    const std::map<int32_t, IAPCategory>& categories = CategoryByStage();
    const auto found = categories.find(stage);
    return found == categories.end() ? IAPCategory::None : found->second;
}

const std::map<int32_t, std::string>& StageOfferConfigSO::BackgroundByStage() const {
    if (!backgroundByStage_.empty()) return backgroundByStage_;
    for (const StageOfferEntry& entry : StageOfferList) {
        if (!entry.background.empty()) backgroundByStage_[entry.stage] = entry.background;
    }
    return backgroundByStage_;
}

std::optional<std::string> StageOfferConfigSO::GetBackground(int32_t stage) const {
    const std::map<int32_t, std::string>& backgrounds = BackgroundByStage();
    const auto found = backgrounds.find(stage);
    if (found == backgrounds.end()) return std::nullopt;
    return found->second;
}

}  // namespace game
