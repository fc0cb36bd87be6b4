#pragma once

#include "data/reward_grant_logic.h"

namespace game {

// Adds keys of the key type named by the item id and reports them by the key's tracking name; an undefined
// key type grants nothing.
class KeyGrantLogic : public RewardGrantLogic {
public:
    KeyGrantLogic() : RewardGrantLogic(RewardType::Key) {}
    void Grant(const RewardItem& item, RewardGrantContext& context) override;
};

// Opens `Quantity` reward chests of the key type named by the item id; marks the claim as granting
// equipment when the chests held some. Chests that cannot be opened refuse the claim.
class ChestGrantLogic : public RewardGrantLogic {
public:
    ChestGrantLogic() : RewardGrantLogic(RewardType::Chest) {}
    void Grant(const RewardItem& item, RewardGrantContext& context) override;
};

}  // namespace game
