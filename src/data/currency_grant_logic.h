#pragma once

#include <cstdint>
#include <string>

#include "data/records/resource_data.h"
#include "data/reward_grant_logic.h"

namespace game {

class CombatStats;

// A reward that adds to one balance of the wallet: added at once without event or save, reported as a
// virtual-currency earning, and the balance's changed event deferred until the claim is saved.
class CurrencyGrantLogicBase : public RewardGrantLogic {
public:
    void Grant(const RewardItem& item, RewardGrantContext& context) final;

    // Raises the balance's changed event.
    virtual void NotifyChanged();
    virtual void ApplyChange(int amount);
    // The run's bonus on this currency, which the end of a won run takes back out of the collected amount
    // before converting it; 1 for none. `stats` may be null.
    virtual float GetStatMultiplier(const CombatStats* stats) const;
    // Appends what the conversion table makes of `baseReward` to `results`; `lineAmount` is the amount the
    // end-of-run plan shows for this currency.
    virtual void ConvertAtEndGame(int32_t& lineAmount, const RewardItemPtr& baseReward, float statMultiplier,
                                  RewardList& results);
    // Further analytics of the earning besides the currency's own.
    virtual void SendExtraTracking(const RewardItem& item, const RewardGrantContext& context);

    ResourceTypes ResourceType() const { return resourceType_; }
    // The name the earning is reported under.
    const std::string& CurrencyName() const { return currencyName_; }

protected:
    CurrencyGrantLogicBase(RewardType reward, ResourceTypes resource, std::string currencyName);

private:
    ResourceTypes resourceType_;
    std::string currencyName_;
};

// Gold changes through the gold operation; the run's gold bonus is part of the collected gold, and a
// converted gold line shows nothing of its own.
class GoldGrantLogic : public CurrencyGrantLogicBase {
public:
    GoldGrantLogic() : CurrencyGrantLogicBase(RewardType::Gold, ResourceTypes::Gold, "Gold") {}
    void ApplyChange(int amount) override;
    float GetStatMultiplier(const CombatStats* stats) const override;
    void ConvertAtEndGame(int32_t& lineAmount, const RewardItemPtr& baseReward, float statMultiplier,
                          RewardList& results) override;
};

class GemGrantLogic : public CurrencyGrantLogicBase {
public:
    GemGrantLogic() : CurrencyGrantLogicBase(RewardType::Gem, ResourceTypes::Gem, "Gem") {}
};

// Rubies are also reported as a resource earning.
class RubyGrantLogic : public CurrencyGrantLogicBase {
public:
    RubyGrantLogic() : CurrencyGrantLogicBase(RewardType::Ruby, ResourceTypes::Ruby, "Ruby") {}
    void SendExtraTracking(const RewardItem& item, const RewardGrantContext& context) override;
};

class DiamondGrantLogic : public CurrencyGrantLogicBase {
public:
    DiamondGrantLogic() : CurrencyGrantLogicBase(RewardType::Diamond, ResourceTypes::Diamond, "Diamond") {}
};

class EggGrantLogic : public CurrencyGrantLogicBase {
public:
    EggGrantLogic() : CurrencyGrantLogicBase(RewardType::Egg, ResourceTypes::Egg, "Egg") {}
};

// The item id of food only picks its picture: every food reward goes to the one food balance.
class FoodGrantLogic : public CurrencyGrantLogicBase {
public:
    FoodGrantLogic() : CurrencyGrantLogicBase(RewardType::Food, ResourceTypes::Food, "Food") {}
};

}  // namespace game
