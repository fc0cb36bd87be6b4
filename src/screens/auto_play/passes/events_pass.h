#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screens/auto_play/passes/auto_play_pass.h"

namespace game {

// The events pass: the carnival's claimable rewards (a pass of their own, through every lit day, tab and
// milestone chest), else the Lucky Spin's free token and a spin, a spin of the equipment fortune wheel,
// and last a challenge (a blitz where it is offered, else a run, which leaves the menu; the pass closes
// back to it after the run). After a challenge run the next one waits for a campaign run in between.
class EventsPass final : public AutoPlayPass {
public:
    EventsPass() : AutoPlayPass("events") {}

    std::vector<std::string> PlannedActions(const AutoPlayPassOptions& options) const override;

protected:
    std::vector<AutoPlayPassStep> BuildSteps(const AutoPlayPassOptions& options,
                                             const std::vector<std::string>& actions) override;

private:
    // The completed runs from which a challenge may be played again.
    int32_t challengeAllowedFromRuns_ = 0;
};

}  // namespace game
