#pragma once

#include "ui/notify/notify_logic_base.h"

namespace game {

// Badges of the growth fund: re-evaluated when the main menu initialises, a save is validated and on every
// claim, purchase and stage change of the fund.
class GrowthFundNotifyLogicBase : public NotifyLogicBase {
protected:
    explicit GrowthFundNotifyLogicBase(NotifyKeyName key) : NotifyLogicBase(key) {}

    void OnAttach() override;
    void OnDetach() override;
};

// Some kind of fund, in the kinds' order, has something to claim.
class GrowthFundNotifyLogic : public GrowthFundNotifyLogicBase {
public:
    GrowthFundNotifyLogic() : GrowthFundNotifyLogicBase(NotifyKeyName::GrowthFund) {}

    bool Evaluate() override;
};

// The stage fund is unlocked and has something to claim.
class GrowthFundStageNotifyLogic : public GrowthFundNotifyLogicBase {
public:
    GrowthFundStageNotifyLogic() : GrowthFundNotifyLogicBase(NotifyKeyName::GrowthFundStage) {}

    bool Evaluate() override;
};

}  // namespace game
