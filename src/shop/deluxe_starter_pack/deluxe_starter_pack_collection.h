#pragma once

#include <vector>

#include "core/iap_category.h"
#include "shop/deluxe_starter_pack/deluxe_starter_pack_model.h"

namespace game {

// The deluxe starter pack's configuration: the store category it is sold under and its schedule, entry i
// (from 0) paying day i+1. Read only once loaded.
class DeluxeStarterPackCollection {
public:
    // Days 1 to 31 fit the saved claim mask.
    static constexpr int kMaxDays = 31;

    IAPCategory category = IAPCategory::DeluxeStarterPack;
    std::vector<DeluxeStarterPackModel> dataGroups;

    // Repairs a loaded file, logging each repair: rewards that are missing, of no type or of no positive
    // quantity are dropped, and days beyond kMaxDays are cut off.
    void Validate();

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("category", self.category);
        v.Member("dataGroups", self.dataGroups);
    }
};

}  // namespace game
