#pragma once

#include <string>

#include "data/records/resource_data.h"
#include "data/reward_grant_logic.h"

namespace game {

// A reward that adds to one balance of the wallet: added at once without event or save, the balance's
// changed event deferred until the claim is saved.
class CurrencyGrantLogicBase : public RewardGrantLogic {
public:
    void Grant(const RewardItem& item, RewardGrantContext& context) final;

    // Raises the balance's changed event.
    virtual void NotifyChanged();
    virtual void ApplyChange(int amount);
    // Further analytics of the earning besides the balance's own.
    virtual void SendExtraTracking(const RewardItem& item, const RewardGrantContext& context);

    ResourceTypes ResourceType() const { return resourceType_; }

protected:
    CurrencyGrantLogicBase(RewardType reward, ResourceTypes resource)
        : RewardGrantLogic(reward), resourceType_(resource) {}

private:
    ResourceTypes resourceType_;
};

template <RewardType Reward, ResourceTypes Resource>
class CurrencyGrantLogic : public CurrencyGrantLogicBase {
public:
    CurrencyGrantLogic() : CurrencyGrantLogicBase(Reward, Resource) {}
};

class GoldGrantLogic : public CurrencyGrantLogicBase {
public:
    GoldGrantLogic() : CurrencyGrantLogicBase(RewardType::Gold, ResourceTypes::Gold) {}
    void ApplyChange(int amount) override;
};

// Rubies are also reported as a resource earning.
class RubyGrantLogic : public CurrencyGrantLogicBase {
public:
    RubyGrantLogic() : CurrencyGrantLogicBase(RewardType::Ruby, ResourceTypes::Ruby) {}
    void SendExtraTracking(const RewardItem& item, const RewardGrantContext& context) override;
};

using GemGrantLogic = CurrencyGrantLogic<RewardType::Gem, ResourceTypes::Gem>;
using DiamondGrantLogic = CurrencyGrantLogic<RewardType::Diamond, ResourceTypes::Diamond>;
using EggGrantLogic = CurrencyGrantLogic<RewardType::Egg, ResourceTypes::Egg>;
using FoodGrantLogic = CurrencyGrantLogic<RewardType::Food, ResourceTypes::Food>;
using FortuneEquipmentTokenGrantLogic =
    CurrencyGrantLogic<RewardType::FortuneEquipmentToken, ResourceTypes::FortuneEquipmentToken>;
using FortunePetTokenGrantLogic =
    CurrencyGrantLogic<RewardType::FortunePetToken, ResourceTypes::FortunePetToken>;
using FortuneSpinTokenGrantLogic =
    CurrencyGrantLogic<RewardType::FortuneSpinToken, ResourceTypes::FortuneSpinToken>;

}  // namespace game
