#include "analytics_sdk/tallybin_manager.h"

#include <cmath>

namespace game {

void TallybinManager::Initialize() {
    initializing_ = !initialized_;
}

void TallybinManager::Update() {
    if (!initializing_) return;
    initializing_ = false;
    initialized_ = true;
}

void TallybinManager::OnAdImpression(const AdImpressionData& data) {
    ++adImpressions_;
    if (std::isfinite(data.Revenue) && data.Revenue > 0) adRevenue_ += data.Revenue;
}

}  // namespace game
