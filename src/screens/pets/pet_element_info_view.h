#pragma once

#include "engine/scene/behaviour.h"

namespace game {

// One pet's cell in the pet collection. Its bindings write these fields; others only read them (the
// upgrade badge inside the cell asks about the cell's pet).
class PetElementInfoView : public engine::Behaviour {
public:
    // The bound pet; 0 before a binding.
    int PetId = 0;
    // Set by the display-only bindings of reward displays: no upgrade badge on such a cell.
    bool SuppressUpgradeNotify = false;
};

}  // namespace game
