#pragma once

#include "ui/notify/notify_logic_base.h"

namespace game {

// Base of the pet badges: polled every second and refreshed when the main menu initialises, when pet data,
// eggs, food or feature access change and when the save record is validated.
class PetNotifyLogicBase : public NotifyLogicBase {
public:
    // Pets exist and are unlocked, no pet advert is pending and some are left in the quota.
    static bool CanSummonByAds();
    // Pets exist and are unlocked, and the player holds the eggs of a single summon.
    static bool CanSummonByEgg();
    static bool CanUpgradeAnyPet();

    float PollInterval() const override { return 1; }

protected:
    using NotifyLogicBase::NotifyLogicBase;

    void OnAttach() override;
    void OnDetach() override;
};

class SummonPetByAdsNotifyLogic : public PetNotifyLogicBase {
public:
    SummonPetByAdsNotifyLogic() : PetNotifyLogicBase(NotifyKeyName::SummonPetByAds) {}
    bool Evaluate() override { return CanSummonByAds(); }
};

class SummonPetByEggNotifyLogic : public PetNotifyLogicBase {
public:
    SummonPetByEggNotifyLogic() : PetNotifyLogicBase(NotifyKeyName::SummonPetByEgg) {}
    bool Evaluate() override { return CanSummonByEgg(); }
};

// Any pet action is open: an advert summon, an egg summon or an upgrade, asked in that order.
class SummonPetNotifyLogic : public PetNotifyLogicBase {
public:
    SummonPetNotifyLogic() : PetNotifyLogicBase(NotifyKeyName::SummonPet) {}
    bool Evaluate() override { return CanSummonByAds() || CanSummonByEgg() || CanUpgradeAnyPet(); }
};

}  // namespace game
