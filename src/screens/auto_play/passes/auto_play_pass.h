#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/auto_play/passes/auto_play_menu_passes.h"

namespace game {

// One step of a pass: its name (told when the pass is abandoned there) and what it does each frame;
// `advance` is given the game time spent in the step so far and answers true once the step is done.
// A step with `decide` instead is replaced, when the pass reaches it, by the steps it answers then (none
// skips it): for what can only be chosen once the steps before have run.
struct AutoPlayPassStep {
    std::string name;
    std::function<bool(float secondsInStep)> advance;
    std::function<std::vector<AutoPlayPassStep>()> decide;
};

// A pass of one kind: a small step machine that opens its screen from the main menu, presses the
// screens' own controls and closes back to the menu, within kBudgetSeconds of game time or abandoned.
class AutoPlayPass {
public:
    static constexpr float kBudgetSeconds = 20.0f;

    explicit AutoPlayPass(std::string kind) : kind_(std::move(kind)) {}
    virtual ~AutoPlayPass() = default;
    AutoPlayPass(const AutoPlayPass&) = delete;
    AutoPlayPass& operator=(const AutoPlayPass&) = delete;

    // The kind's name ("equipment", "pets", "shop", "events").
    const std::string& Kind() const { return kind_; }
    // What the pass would do now, in a player's words ("free food", "summon"); empty when nothing waits.
    virtual std::vector<std::string> PlannedActions(const AutoPlayPassOptions& options) const = 0;

    // Starts the pass on those actions, telling them.
    void Begin(const AutoPlayPassOptions& options, const std::vector<std::string>& actions);
    // Steps the pass by dt of game time; true while it still runs.
    bool Update(float dt);
    bool Running() const { return running_; }

protected:
    // Whether the actions hold that one.
    static bool Plans(const std::vector<std::string>& actions, std::string_view action);
    // The steps that carry out the actions, in order; asked once at each Begin.
    virtual std::vector<AutoPlayPassStep> BuildSteps(const AutoPlayPassOptions& options,
                                                     const std::vector<std::string>& actions) = 0;

private:
    void Tell(const std::string& line) const;
    void Abandon();

    std::string kind_;
    std::function<void(const std::string&)> tell_;
    std::vector<AutoPlayPassStep> steps_;
    size_t stepIndex_ = 0;
    float secondsInStep_ = 0.0f;
    float secondsInPass_ = 0.0f;
    bool running_ = false;
};

}  // namespace game
