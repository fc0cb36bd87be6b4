#pragma once

namespace game {

// The feature-unlock progression bar.
class ProgressionBarService {
public:
    ProgressionBarService() = delete;

    // A new stage starts its kill high score from 0.
    static void ResetHighScoreForNewStage();
};

}  // namespace game
