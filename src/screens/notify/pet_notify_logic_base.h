#pragma once

#include <functional>

#include "ui/notify/notify_logic_base.h"

namespace game {

// Base of the pet badges: polled every second and refreshed when the main menu initialises, when pet data
// changes and when the save record is validated.
class PetNotifyLogicBase : public NotifyLogicBase {
public:
    // What the pets feature answers for the badges; an unset answer reads as false.
    struct Conditions {
        std::function<bool()> CanSummonByAds;
        std::function<bool()> CanSummonByEgg;
        std::function<bool()> CanUpgradeAnyPet;
    };
    // Set by the app; emptied when a host boots.
    static Conditions& Answers();

    static bool CanSummonByAds();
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
