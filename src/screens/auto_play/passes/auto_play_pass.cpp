/*
 * Drives one pass as a list of steps and tells its start and its end or abandonment. Begin takes
 * the list from the derived class and resets both clocks. Updates then expand deciding steps in
 * place and let the step at the index act, until the list or the time budget runs out.
 */
#include "screens/auto_play/passes/auto_play_pass.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include <fmt/format.h>

#include "engine/platform/log.h"
#include "screens/auto_play/passes/auto_play_pass_steps.h"

namespace game {

void AutoPlayPass::Begin(const AutoPlayPassOptions& options, const std::vector<std::string>& actions) {
    tell_ = options.tell;
    steps_ = BuildSteps(options, actions);
    stepIndex_ = 0;
    secondsInStep_ = 0.0f;
    secondsInPass_ = 0.0f;
    running_ = true;
    Tell(fmt::format("autoplay: pass {}: {}", kind_, fmt::join(actions, ", ")));
}

bool AutoPlayPass::Update(float dt) {
    if (!running_) return false;
    secondsInPass_ += dt;
    secondsInStep_ += dt;
    // A loop, since the answer may itself begin with a deciding step, or be empty and bring the
    // next one forward. The index stays put and so points at the first inserted step.
    while (stepIndex_ < steps_.size() && steps_[stepIndex_].decide) {
        std::vector<AutoPlayPassStep> decided = steps_[stepIndex_].decide();
        steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(stepIndex_));
        steps_.insert(steps_.begin() + static_cast<std::ptrdiff_t>(stepIndex_),
                      std::make_move_iterator(decided.begin()), std::make_move_iterator(decided.end()));
    }
    // One step a frame at most, so a press is dispatched before the next step looks at the screens.
    if (stepIndex_ < steps_.size() && steps_[stepIndex_].advance(secondsInStep_)) {
        ++stepIndex_;
        secondsInStep_ = 0.0f;
    }
    if (stepIndex_ >= steps_.size()) {
        running_ = false;
        Tell(fmt::format("autoplay: pass {} done in {:.1f} s", kind_, secondsInPass_));
        return false;
    }
    // Comes after the completion check, so the index is on a real step that Abandon can name, and
    // a pass finishing on the frame it reaches 20 s counts as done.
    if (secondsInPass_ >= kBudgetSeconds) Abandon();
    return running_;
}

void AutoPlayPass::Abandon() {
    running_ = false;
    Tell(fmt::format("autoplay: pass {} abandoned at {}", kind_, steps_[stepIndex_].name));
    ReturnToMenuNow();
}

bool AutoPlayPass::Plans(const std::vector<std::string>& actions, std::string_view action) {
    return std::find(actions.begin(), actions.end(), action) != actions.end();
}

void AutoPlayPass::Tell(const std::string& line) const {
    if (tell_) {
        tell_(line);
    } else {
        engine::Log::Info(line);
    }
}

}  // namespace game
