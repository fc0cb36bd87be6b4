#pragma once

#include <cstdint>

#include "data/reward_grant_logic.h"

namespace game {

struct LuckySpinSaveData;

// Lands a Lucky Spin token reward in the record's Lucky Spin part (made when missing); the kind's change
// and OnLuckySpinDataChanged are told once the claim is saved. A quantity of 0 or less does nothing.
class LuckySpinTokenGrantLogicBase : public RewardGrantLogic {
public:
    void Grant(const RewardItem& item, RewardGrantContext& context) final;

protected:
    using RewardGrantLogic::RewardGrantLogic;
    virtual void Add(LuckySpinSaveData& record, int32_t amount) const = 0;
    virtual void NotifyChanged() const = 0;
};

class SpinTokenGrantLogic : public LuckySpinTokenGrantLogicBase {
public:
    SpinTokenGrantLogic() : LuckySpinTokenGrantLogicBase(RewardType::SpinToken) {}

    // The sum, capped at the largest int32; no lower cap.
    static int32_t SafeAdd(int32_t value, int32_t amount);

protected:
    void Add(LuckySpinSaveData& record, int32_t amount) const override;
    void NotifyChanged() const override;
};

class EquipmentTokenGrantLogic : public LuckySpinTokenGrantLogicBase {
public:
    EquipmentTokenGrantLogic() : LuckySpinTokenGrantLogicBase(RewardType::EquipmentToken) {}

protected:
    void Add(LuckySpinSaveData& record, int32_t amount) const override;
    void NotifyChanged() const override;
};

class PetTokenGrantLogic : public LuckySpinTokenGrantLogicBase {
public:
    PetTokenGrantLogic() : LuckySpinTokenGrantLogicBase(RewardType::PetToken) {}

protected:
    void Add(LuckySpinSaveData& record, int32_t amount) const override;
    void NotifyChanged() const override;
};

}  // namespace game
