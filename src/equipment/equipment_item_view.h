#pragma once

#include "core/multicast_delegate.h"

namespace game {

// The equipment views listen here for changes of the owned equipment.
class EquipmentItemView {
public:
    EquipmentItemView() = delete;

    static inline MulticastDelegate<> OnEquipmentChanged;

    static void NotifyEquipmentChanged() { OnEquipmentChanged.Invoke(); }
};

}  // namespace game
