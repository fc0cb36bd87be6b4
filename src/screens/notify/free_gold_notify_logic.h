#pragma once

#include "ui/notify/notify_logic_base.h"

namespace game {

// The shop's free gold is ready: never claimed, or the configured minutes have passed since the claim.
class FreeGoldNotifyLogic : public NotifyLogicBase {
public:
    FreeGoldNotifyLogic() : NotifyLogicBase(NotifyKeyName::FreeGold) {}

    float PollInterval() const override { return 1; }
    bool Evaluate() override;

protected:
    void OnAttach() override;
    void OnDetach() override;
};

}  // namespace game
