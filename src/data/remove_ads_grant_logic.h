#pragma once

#include "data/reward_grant_logic.h"

namespace game {

// Sets the remove-ads flag of the record and its stored preference.
class RemoveAdsGrantLogic : public RewardGrantLogic {
public:
    RemoveAdsGrantLogic() : RewardGrantLogic(RewardType::RemoveAds) {}
    void Grant(const RewardItem& item, RewardGrantContext& context) override;
};

}  // namespace game
