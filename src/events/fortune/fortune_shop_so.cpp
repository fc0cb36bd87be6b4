/*
 * Answers shop lookups from the first record alone: GetIapPackage goes through Data, so an empty
 * first record hides the packages of later ones too.
 */
#include "events/fortune/fortune_shop_so.h"

namespace game {

const FortuneShopData* FortuneShopSO::Data() const {
    if (Records.empty() || !Records.front()) return nullptr;
    return &*Records.front();
}

const LuckySpinIapPackageConfig* FortuneShopSO::GetIapPackage(IAPCategory category) const {
    const FortuneShopData* data = Data();
    if (data == nullptr) return nullptr;
    // Empty entries are skipped, and the result points into Records.
    for (const std::optional<LuckySpinIapPackageConfig>& package : data->IapPackages)
        if (package && package->Category == category) return &*package;
    return nullptr;
}

}  // namespace game
