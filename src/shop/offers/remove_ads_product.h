#pragma once

#include <optional>
#include <string>

#include "core/game_event_bus.h"

namespace game {

// The product id of the remove-ads category; empty without a product resolver or product.
inline std::string RemoveAdsProductId() {
    if (!GameEventBus::GetIAPProductByCategory) return {};
    const std::optional<IAPProduct> product = GameEventBus::GetIAPProductByCategory(IAPCategory::RemoveAds);
    return product ? product->ProductID : std::string{};
}

}  // namespace game
