#pragma once

#include "core/data_with_option.h"
#include "core/product_list.h"
#include "core/reward_item.h"
#include "data/records/resource_data.h"
#include "data/reward_grant_context.h"

namespace game {

// Applies one kind of reward to the save record; one module per reward type.
class RewardGrantLogic : public DataWithOption<RewardType> {
public:
    virtual void Grant(const RewardItem& item, RewardGrantContext& context) = 0;

protected:
    using DataWithOption<RewardType>::DataWithOption;
};

// A reward that adds to one balance; the item id is the balance's sub-id.
template <RewardType Reward, ResourceTypes Resource>
class ResourceGrantLogic : public RewardGrantLogic {
public:
    ResourceGrantLogic() : RewardGrantLogic(Reward) {}
    void Grant(const RewardItem& item, RewardGrantContext& context) override;
};

using GoldGrantLogic = ResourceGrantLogic<RewardType::Gold, ResourceTypes::Gold>;
using GemGrantLogic = ResourceGrantLogic<RewardType::Gem, ResourceTypes::Gem>;
using RubyGrantLogic = ResourceGrantLogic<RewardType::Ruby, ResourceTypes::Ruby>;
using DiamondGrantLogic = ResourceGrantLogic<RewardType::Diamond, ResourceTypes::Diamond>;
using KeyGrantLogic = ResourceGrantLogic<RewardType::Key, ResourceTypes::Key>;
using EggGrantLogic = ResourceGrantLogic<RewardType::Egg, ResourceTypes::Egg>;
using FoodGrantLogic = ResourceGrantLogic<RewardType::Food, ResourceTypes::Food>;

class EnergyGrantLogic : public RewardGrantLogic {
public:
    EnergyGrantLogic() : RewardGrantLogic(RewardType::Energy) {}
    void Grant(const RewardItem& item, RewardGrantContext& context) override;
};

class SampleBoosterGrantLogic : public RewardGrantLogic {
public:
    SampleBoosterGrantLogic() : RewardGrantLogic(RewardType::SampleBooster) {}
    void Grant(const RewardItem& item, RewardGrantContext& context) override;
};

// The claim has already added the items; this only counts them.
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

template <>
struct ProductList<RewardGrantLogic>
    : Products<RewardGrantLogic, GoldGrantLogic, GemGrantLogic, RubyGrantLogic, DiamondGrantLogic,
               KeyGrantLogic, EggGrantLogic, FoodGrantLogic, EnergyGrantLogic, SampleBoosterGrantLogic,
               EquipmentGrantLogic, HeroGrantLogic> {};

}  // namespace game
