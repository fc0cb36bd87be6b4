#pragma once

#include <functional>

#include "ui/notify/notify_logic_base.h"

namespace game {

// Base of the pet badges: polled every second and refreshed when the main menu initialises, when pet data
// changes and when the save record is validated.
class PetNotifyLogicBase : public NotifyLogicBase {
public:
    // What the pets feature's summon-advert and upgrade rules answer; an unset answer reads as false or 0.
    struct Conditions {
        // A summon advert was asked for and has not come back.
        std::function<bool()> IsSummonAdPending;
        // Summon adverts left today.
        std::function<int()> RemainingSummonAds;
        // Some pet has an upgrade the player can pay for.
        std::function<bool()> HasAffordableUpgrade;
    };
    // Set by the app; emptied when a host boots.
    static Conditions& Answers();

    // Pets exist and are unlocked, no summon advert is pending and some are left today.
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
