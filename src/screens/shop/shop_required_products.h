#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/iap_category.h"
#include "engine/delegate.h"

namespace game {

class ShopItemLogic;

// The row's own product id (when the row and its product exist) and the ids of those categories that have
// a catalogue entry.
std::set<std::string> RequiredProductIdsOf(const ShopItemLogic* logic,
                                           const std::vector<IAPCategory>& categories);

// The completion callbacks a shop add-on keeps with the purchase manager for a set of product ids: one per
// id, all removed together. Nothing without a purchase manager. Main thread.
class RequiredProductCallbacks {
public:
    void Register(const std::set<std::string>& productIds, const engine::Action& action);
    void UnregisterAll(const engine::Action& action);
    bool empty() const { return registered_.empty(); }

private:
    std::set<std::string> registered_;
};

}  // namespace game
