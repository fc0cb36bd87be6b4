/*
 * Lets callers ask for a tracking context without checking for a mode first.
 */
#include "run/modes/run_mode_factory.h"

namespace game {

RunModeTrackingContext RunModeFactory::GetTrackingContext(RunModeBase* runMode) {
    return runMode ? runMode->GetTrackingContext() : RunModeTrackingContext::Normal();
}

}  // namespace game
