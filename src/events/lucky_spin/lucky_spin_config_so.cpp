/*
 * Finds slots and packages by a linear walk in list order, and picks wheels by a wrapped index.
 */
#include "events/lucky_spin/lucky_spin_config_so.h"

namespace game {

int LuckySpinWheelSO::GetSpecialSlotIndex() const {
    for (size_t i = 0; i < Slots.size(); ++i)
        if (Slots[i] && Slots[i]->IsSpecial) return static_cast<int>(i);
    return -1;
}

const LuckySpinSlotConfig* LuckySpinWheelSO::GetSlot(const std::string& slotId) const {
    // The result points into Slots, so it must not outlive the wheel or a change to that list.
    for (const std::optional<LuckySpinSlotConfig>& slot : Slots)
        if (slot && slot->SlotId == slotId) return &*slot;
    return nullptr;
}

LuckySpinWheelPtr LuckySpinConfigSO::GetWheel(int32_t rotationIndex) const {
    if (RotationOrder.empty()) return nullptr;
    const int64_t n = static_cast<int64_t>(RotationOrder.size());
    // The remainder keeps the dividend's sign, hence the second step: with 3 wheels, index -1
    // gives -1, then 2.
    return RotationOrder[static_cast<size_t>(((rotationIndex % n) + n) % n)];
}

const LuckySpinIapPackageConfig* LuckySpinConfigSO::GetIapPackage(IAPCategory category) const {
    for (const std::optional<LuckySpinIapPackageConfig>& package : IapPackages)
        if (package && package->Category == category) return &*package;
    return nullptr;
}

}  // namespace game
