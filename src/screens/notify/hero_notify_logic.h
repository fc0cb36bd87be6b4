#pragma once

#include "ui/notify/notify_logic_base.h"

namespace game {

// Base of the hero badges: no polling; refreshed when hero progression, the diamond balance, the save
// record or the features progression has opened change, and when the main menu initialises.
class HeroNotifyLogicBase : public NotifyLogicBase {
public:
    // A save record is loaded and progression has opened the hero screen.
    static bool CanShowHeroProgression();
    // CanShowHeroProgression, and some owned hero can pay for a mastery upgrade.
    static bool HasAnyReadyHero();

protected:
    using NotifyLogicBase::NotifyLogicBase;

    void OnAttach() override;
    void OnDetach() override;
};

// The hero button's badge.
class HeroNotifyLogic : public HeroNotifyLogicBase {
public:
    HeroNotifyLogic() : HeroNotifyLogicBase(NotifyKeyName::Hero) {}
    bool Evaluate() override { return HasAnyReadyHero(); }
};

// The upgrade badge: under a roster card, for that card's hero; under the hero screen, for the viewed
// hero (unlit without one); elsewhere for every owned hero.
class HeroUpgradeNotifyLogic : public HeroNotifyLogicBase {
public:
    HeroUpgradeNotifyLogic() : HeroNotifyLogicBase(NotifyKeyName::HeroUpgrade) {}
    bool Evaluate() override;
};

}  // namespace game
