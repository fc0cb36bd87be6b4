#pragma once

#include "core/multicast_delegate.h"
#include "engine/platform/static_resets.h"

namespace game {

// The equipment views listen here for changes of the owned equipment.
class EquipmentItemView {
public:
    EquipmentItemView() = delete;

    static inline MulticastDelegate<> OnEquipmentChanged;

    static void NotifyEquipmentChanged() { OnEquipmentChanged.Invoke(); }

private:
    // Defined wherever the views' event is used, so every boot starts with no listener.
    static inline const engine::StaticResetRegistration resetAtBoot_{"EquipmentItemView.OnEquipmentChanged",
                                                                     [] { OnEquipmentChanged.Clear(); }};
};

}  // namespace game
