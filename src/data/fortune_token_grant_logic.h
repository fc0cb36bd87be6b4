/*
 * Ties three kinds of fortune token to the wallet resources that hold them. The granting itself is
 * left to the currency logic they inherit from; the concrete classes differ only in their
 * constructor arguments, and their common base replaces the change notification for all three.
 */
#pragma once

#include "data/currency_grant_logic.h"

namespace game {

// Fortune tokens are wallet balances like any currency; the Fortune screens hear of them once the claim is
// saved.
class FortuneTokenGrantLogicBase : public CurrencyGrantLogicBase {
public:
    void NotifyChanged() override;

protected:
    using CurrencyGrantLogicBase::CurrencyGrantLogicBase;
};

class FortuneSpinTokenGrantLogic : public FortuneTokenGrantLogicBase {
public:
    // The reward type and the resource must name the same token, since a mismatched pair would
    // still compile.
    FortuneSpinTokenGrantLogic()
        : FortuneTokenGrantLogicBase(RewardType::FortuneSpinToken, ResourceTypes::FortuneSpinToken,
                                     "FortuneSpinToken") {}
};

class FortuneEquipmentTokenGrantLogic : public FortuneTokenGrantLogicBase {
public:
    FortuneEquipmentTokenGrantLogic()
        : FortuneTokenGrantLogicBase(RewardType::FortuneEquipmentToken, ResourceTypes::FortuneEquipmentToken,
                                     "FortuneEquipmentToken") {}
};

class FortunePetTokenGrantLogic : public FortuneTokenGrantLogicBase {
public:
    FortunePetTokenGrantLogic()
        : FortuneTokenGrantLogicBase(RewardType::FortunePetToken, ResourceTypes::FortunePetToken,
                                     "FortunePetToken") {}
};

}  // namespace game
