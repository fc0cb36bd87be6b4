#pragma once

#include <cstdint>
#include <ostream>

#include "core/multicast_delegate.h"

namespace app {

// Follows the run the job plays: a line as each wave starts and one with the run's outcome when it
// ends. Main thread only; lives while the job steps frames.
class RunReport {
public:
    explicit RunReport(std::ostream& out);
    ~RunReport();
    RunReport(const RunReport&) = delete;
    RunReport& operator=(const RunReport&) = delete;

    // Once per frame: tells the outcome of a run that has just ended.
    void Update();
    // A run has ended and its outcome was told.
    bool RunEnded() const { return ended_; }

private:
    void OnWaveStarted(int wave);

    std::ostream& out_;
    game::MulticastDelegate<int>::Handler waveHandler_;
    bool inRun_ = false;
    bool ended_ = false;
};

// Development stage choice.
// Whether the content has that campaign stage.
bool StageExists(int32_t stage);
// The loaded save plays that stage next (its stage progress and display); nothing without a save.
void UseStageForNextRun(int32_t stage);
// Presses the main menu's start button; true when a run started.
bool PressStartButton();

}  // namespace app
