#pragma once

#include "data/reward_grant_logic.h"

namespace game {

// Adds the avatar of the item id to the owned and new lists and reports it with the owned count.
class AvatarGrantLogic : public RewardGrantLogic {
public:
    AvatarGrantLogic() : RewardGrantLogic(RewardType::Avatar) {}
    void Grant(const RewardItem& item, RewardGrantContext& context) override;
};

// Adds the frame of the item id to the owned and new lists and reports it with the owned count.
class FrameGrantLogic : public RewardGrantLogic {
public:
    FrameGrantLogic() : RewardGrantLogic(RewardType::Frame) {}
    void Grant(const RewardItem& item, RewardGrantContext& context) override;
};

}  // namespace game
