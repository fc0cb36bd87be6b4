#pragma once

#include <string>

#include "engine/delegate.h"

namespace game {

// The one purchase-complete callback a popup keeps with the purchase manager for the product it sells:
// registered once per product id, moved when the id changes, removed by Release. The popup passes its
// own action each time, so a copied popup never acts for the original. Nothing without a purchase
// manager. Main thread.
class PurchaseCompleteRegistration {
public:
    // Nothing for an empty id or the id already registered; else unregisters the previous id's action and
    // registers the action for productId.
    void Follow(const std::string& productId, const engine::Action& action);
    void Release(const engine::Action& action);
    const std::string& registeredProductId() const { return registeredProductId_; }

private:
    std::string registeredProductId_;
};

}  // namespace game
