/*
 * Turns a store category into its enumerator's name, so 202 gives "Gold300".
 */
#include "shop/iap_category_name.h"

namespace game {

std::string IAPCategoryName(IAPCategory category) {
    switch (category) {
        case IAPCategory::None:
            return "None";
        case IAPCategory::Gold300:
            return "Gold300";
        case IAPCategory::StarterPack:
            return "StarterPack";
        case IAPCategory::DeluxeStarterPack:
            return "DeluxeStarterPack";
    }
    // Reached by values without an enumerator above: 305 becomes "305".
    return std::to_string(static_cast<int32_t>(category));
}

}  // namespace game
