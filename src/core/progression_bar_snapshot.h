#pragma once

namespace game {

// The run's kill score and the stage's best, as the progress bar draws them.
struct ProgressionBarSnapshot {
    int CurrentScore = 0;
    int HighScore = 0;
    bool HasHighScore = false;
    bool ShouldDisplayHighScore = false;

    friend bool operator==(const ProgressionBarSnapshot&, const ProgressionBarSnapshot&) = default;
};

}  // namespace game
