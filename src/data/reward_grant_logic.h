#pragma once

#include "core/data_with_option.h"
#include "core/reward_item.h"
#include "data/reward_grant_context.h"

namespace game {

// Applies one kind of reward to the save record; one module per reward type, kept by RewardGrantFactory.
class RewardGrantLogic : public DataWithOption<RewardType> {
public:
    virtual void Grant(const RewardItem& item, RewardGrantContext& context) = 0;

protected:
    using DataWithOption<RewardType>::DataWithOption;
};

// Adds the hearts at once; the heart views and the energy-received notice hear of it after the save.
class EnergyGrantLogic : public RewardGrantLogic {
public:
    EnergyGrantLogic() : RewardGrantLogic(RewardType::Energy) {}
    void Grant(const RewardItem& item, RewardGrantContext& context) override;
};

// The claim has already added the items; this only counts and reports them.
class EquipmentGrantLogic : public RewardGrantLogic {
public:
    EquipmentGrantLogic() : RewardGrantLogic(RewardType::Equipment) {}
    void Grant(const RewardItem& item, RewardGrantContext& context) override;
};

// Unlocks the hero of the item id and tracks the earning; an owned or unknown hero changes nothing.
class HeroGrantLogic : public RewardGrantLogic {
public:
    HeroGrantLogic() : RewardGrantLogic(RewardType::Hero) {}
    void Grant(const RewardItem& item, RewardGrantContext& context) override;
};

}  // namespace game
