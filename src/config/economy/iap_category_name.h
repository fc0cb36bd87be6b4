#pragma once

#include <string>

#include "core/iap_category.h"

namespace game {

// The category's enumeration name ("StarterPack"); the number for a value without a name.
std::string IAPCategoryName(IAPCategory category);

}  // namespace game
