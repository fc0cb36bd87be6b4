#pragma once

#include <memory>

#include "ui/notify/notify_logic_base.h"

namespace game {

class EquipmentRunSnapshot;

// Base of the equipment badges: polled every second and refreshed when equipment, the save, Ruby, feature
// access or the run lock change. Keeps no state; each evaluation reads the save afresh.
class HeroEquipmentNotifyLogicBase : public NotifyLogicBase {
public:
    float PollInterval() const override { return 1; }

    // Both false before the equipment screen is unlocked or without owned items. canMerge: three
    // identical unworn items of a mergeable rarity exist outside a run; canUpgrade: a worn slot's upgrade
    // is affordable. Items the catalogue does not know are never counted.
    static void Compute(bool& canMerge, bool& canUpgrade);

protected:
    using NotifyLogicBase::NotifyLogicBase;

    void OnAttach() override;
    void OnDetach() override;

private:
    void HandleRunStarted(std::shared_ptr<const EquipmentRunSnapshot> snapshot);
};

class HeroEquipmentNavNotifyLogic : public HeroEquipmentNotifyLogicBase {
public:
    HeroEquipmentNavNotifyLogic() : HeroEquipmentNotifyLogicBase(NotifyKeyName::HeroEquipmentNav) {}
    bool Evaluate() override;
};

// A badge inside a worn slot asks about that slot alone.
class HeroEquipmentUpgradeNotifyLogic : public HeroEquipmentNotifyLogicBase {
public:
    HeroEquipmentUpgradeNotifyLogic() : HeroEquipmentNotifyLogicBase(NotifyKeyName::HeroEquipmentUpgrade) {}
    bool Evaluate() override;
};

class HeroEquipmentMergeNotifyLogic : public HeroEquipmentNotifyLogicBase {
public:
    HeroEquipmentMergeNotifyLogic() : HeroEquipmentNotifyLogicBase(NotifyKeyName::HeroEquipmentMerge) {}
    bool Evaluate() override;
};

}  // namespace game
