/*
 * Takes the place of a real run mode so that a test can steer a run's outcome and see the order of
 * the calls made on it. Update, outcome and finish calls each append a line to the test's log; the
 * stage and scaling answers are fixed and leave no line.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "run/modes/run_mode_base.h"

namespace game::testing {

// A run mode that writes the calls the run makes on it into a log, and answers as told.
class RecordingRunMode : public RunModeBase {
public:
    // The log is borrowed: it must not be null and must outlive the mode.
    explicit RecordingRunMode(std::vector<std::string>* log)
        : RunModeBase(RunModeType::Campaign), log_(log) {}

    std::shared_ptr<StageConfigSO> ResolveStage() override { return nullptr; }
    EnemyScaling GetEnemyScaling(int32_t) override { return EnemyScaling::None; }
    void OnRunUpdate(float deltaTime) override {
        log_->push_back("mode:OnRunUpdate " + std::to_string(deltaTime));
    }
    bool TryGetForcedOutcome(bool& isLoss) override {
        log_->emplace_back("mode:TryGetForcedOutcome");
        // Written even when no outcome is forced, so callers must go by the return value.
        isLoss = forcedLoss;
        return forcesOutcome;
    }
    void OnRunFinished(bool isLoss) override {
        log_->emplace_back(isLoss ? "mode:OnRunFinished loss" : "mode:OnRunFinished win");
        // Runs after the line is logged, so the callback already finds it there.
        if (onRunFinished) onRunFinished();
    }

    bool forcesOutcome = false;
    bool forcedLoss = false;
    std::function<void()> onRunFinished;

private:
    std::vector<std::string>* log_;
};

}  // namespace game::testing
