#pragma once

#include "screens/notify/pet_notify_logic_base.h"

namespace game {

// Some pet can be upgraded now; a badge inside a pet cell asks about that cell's pet alone and stays off on
// a display-only cell.
class PetUpgradeNotifyLogic : public PetNotifyLogicBase {
public:
    PetUpgradeNotifyLogic() : PetNotifyLogicBase(NotifyKeyName::PetUpgrade) {}
    bool Evaluate() override;
};

}  // namespace game
