#pragma once

#include <cstdint>

#include "data/reward_grant_logic.h"

namespace game {

struct LuckySpinSaveData;

// Adds lucky-spin tokens to their balance in the record; the token change is told once the claim is saved.
class LuckySpinTokenGrantLogicBase : public RewardGrantLogic {
public:
    void Grant(const RewardItem& item, RewardGrantContext& context) final;

protected:
    using RewardGrantLogic::RewardGrantLogic;
    virtual int32_t& TokenBalance(LuckySpinSaveData& record) const = 0;
};

class SpinTokenGrantLogic : public LuckySpinTokenGrantLogicBase {
public:
    SpinTokenGrantLogic() : LuckySpinTokenGrantLogicBase(RewardType::SpinToken) {}

protected:
    int32_t& TokenBalance(LuckySpinSaveData& record) const override;
};

class EquipmentTokenGrantLogic : public LuckySpinTokenGrantLogicBase {
public:
    EquipmentTokenGrantLogic() : LuckySpinTokenGrantLogicBase(RewardType::EquipmentToken) {}

protected:
    int32_t& TokenBalance(LuckySpinSaveData& record) const override;
};

class PetTokenGrantLogic : public LuckySpinTokenGrantLogicBase {
public:
    PetTokenGrantLogic() : LuckySpinTokenGrantLogicBase(RewardType::PetToken) {}

protected:
    int32_t& TokenBalance(LuckySpinSaveData& record) const override;
};

}  // namespace game
