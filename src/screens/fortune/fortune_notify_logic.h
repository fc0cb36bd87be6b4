#pragma once

#include "core/fortune_type.h"
#include "ui/notify/notify_logic_base.h"

namespace game {

// The badge of a Fortune wheel's entry points: on while that wheel runs and something waits in it (an
// affordable spin, a claimable quest or milestone, the day's free token). Asked again on the main menu's
// initialisation, a validated record and every Fortune data change, and every 5 seconds of real time, so an
// ended wheel's badge goes off without any event. One subclass per wheel fixes its key and wheel.
class FortuneNotifyLogicBase : public NotifyLogicBase {
public:
    float PollInterval() const override { return 5; }
    bool Evaluate() override;

    FortuneType Fortune() const { return fortuneType_; }

protected:
    FortuneNotifyLogicBase(NotifyKeyName key, FortuneType fortuneType)
        : NotifyLogicBase(key), fortuneType_(fortuneType) {}

    void OnAttach() override;
    void OnDetach() override;

private:
    FortuneType fortuneType_;
};

class FortuneEquipmentNotifyLogic final : public FortuneNotifyLogicBase {
public:
    FortuneEquipmentNotifyLogic()
        : FortuneNotifyLogicBase(NotifyKeyName::FortuneEquipment, FortuneType::Equipment) {}
};

class FortunePetNotifyLogic final : public FortuneNotifyLogicBase {
public:
    FortunePetNotifyLogic() : FortuneNotifyLogicBase(NotifyKeyName::FortunePet, FortuneType::Pet) {}
};

}  // namespace game
