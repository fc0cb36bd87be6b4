#pragma once

#include "ui/notify/notify_logic_base.h"

namespace game {

// The carnival badge: something claimable on an open day, a free pack left or a claimable milestone.
// Asked again on the main menu's initialisation, a validated record, a carnival change and a cleared
// stage, and every 5 seconds of real time.
class CarnivalNotifyLogic : public NotifyLogicBase {
public:
    CarnivalNotifyLogic() : NotifyLogicBase(NotifyKeyName::Carnival) {}

    float PollInterval() const override { return 5; }
    bool Evaluate() override;

protected:
    void OnAttach() override;
    void OnDetach() override;
};

}  // namespace game
