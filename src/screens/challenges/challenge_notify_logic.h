#pragma once

#include <memory>

#include "events/carnival/challenge_type.h"
#include "ui/notify/notify_logic_base.h"

namespace game {

class ChallengeConfigSO;
class ChallengeViewLogicBase;

// A challenge badge: lit while a challenge can be played now (the challenge screen and the challenge
// unlocked, an attempt left or unlimited attempts). Polled every second, so a due daily refill or pass grant
// is applied and saved by the badge even before any challenge screen opened. Main thread only.
class ChallengeNotifyLogicBase : public NotifyLogicBase {
public:
    float PollInterval() const override { return 1; }

    // The badge key of a challenge type's card; None for any other value.
    static NotifyKeyName GetNotifyKey(ChallengeType type);
    // The challenge of that type in the configured database can be played now.
    static bool HasAttempt(ChallengeType type);
    static bool HasAttempt(const std::shared_ptr<const ChallengeConfigSO>& config);
    // Any challenge type can be played now.
    static bool HasAnyAttempt();
    // The cached view logic of the configuration's type, bound to it; none when no class serves the type.
    static ChallengeViewLogicBase* GetViewLogic(const std::shared_ptr<const ChallengeConfigSO>& config);

protected:
    using NotifyLogicBase::NotifyLogicBase;

    void OnAttach() override;
    void OnDetach() override;

private:
    void OnProgressChanged(ChallengeType type);
};

class ChallengeNotifyLogic final : public ChallengeNotifyLogicBase {
public:
    ChallengeNotifyLogic() : ChallengeNotifyLogicBase(NotifyKeyName::Challenge) {}
    bool Evaluate() override { return HasAnyAttempt(); }
};

class ChallengeEnergyNotifyLogic final : public ChallengeNotifyLogicBase {
public:
    ChallengeEnergyNotifyLogic() : ChallengeNotifyLogicBase(NotifyKeyName::ChallengeEnergy) {}
    bool Evaluate() override { return HasAttempt(ChallengeType::Energy); }
};

class ChallengeEquipmentNotifyLogic final : public ChallengeNotifyLogicBase {
public:
    ChallengeEquipmentNotifyLogic() : ChallengeNotifyLogicBase(NotifyKeyName::ChallengeEquipment) {}
    bool Evaluate() override { return HasAttempt(ChallengeType::Equipment); }
};

class ChallengePetNotifyLogic final : public ChallengeNotifyLogicBase {
public:
    ChallengePetNotifyLogic() : ChallengeNotifyLogicBase(NotifyKeyName::ChallengePet) {}
    bool Evaluate() override { return HasAttempt(ChallengeType::Pet); }
};

}  // namespace game
