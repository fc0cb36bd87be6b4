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

void TallybinManager::OnAdImpression(const engine::AdImpression& impression) {
    ++adImpressions_;
    if (std::isfinite(impression.revenue) && impression.revenue > 0) adRevenue_ += impression.revenue;
}

}  // namespace game
