#pragma once

#include "core/factory_generic.h"
#include "core/product_list.h"
#include "run/modes/campaign_run_mode.h"
#include "run/modes/challenge_run_modes.h"
#include "run/modes/run_mode_base.h"
#include "run/modes/run_mode_type.h"
#include "services/run_mode_tracking_context.h"

namespace game {

// Every run mode the factory can make, the first class listed for a type winning it.
template <>
struct ProductList<RunModeBase> : Products<RunModeBase, CampaignRunMode, EnergyChallengeRunMode,
                                           EquipmentChallengeRunMode, PetChallengeRunMode> {};

// Makes a new run mode of a type on every Get; none for a type without a class.
class RunModeFactory : public FactoryGeneric<RunModeType, RunModeBase> {
public:
    // The mode's own context; Normal when there is no mode.
    static RunModeTrackingContext GetTrackingContext(RunModeBase* runMode);
};

}  // namespace game
