/*
 * Gives each pending stage a score and takes the lowest in one linear pass.
 */
#include "config/remote_data/remote_stage_queue.h"

namespace game {
namespace {

int64_t Score(const PendingStage& stage, int32_t currentStage,
              const std::set<std::string, std::less<>>& priorityNames) {
    if (priorityNames.contains(stage.Info.name)) return -1;
    // At current stage 10, stage 12 scores 2 and stage 8 scores 1000002; the 64-bit type keeps the
    // subtraction from overflowing.
    if (stage.StageId >= currentStage) return int64_t{stage.StageId} - currentStage;
    return 1'000'000 + (int64_t{currentStage} - stage.StageId);
}

}  // namespace

size_t PickStageIndex(const std::vector<PendingStage>& pending, int32_t currentStage,
                      const std::set<std::string, std::less<>>& priorityNames) {
    size_t best = 0;
    int64_t bestScore = Score(pending[0], currentStage, priorityNames);
    for (size_t i = 1; i < pending.size(); ++i) {
        const int64_t score = Score(pending[i], currentStage, priorityNames);
        // Strictly less: with <= the last of several asked-for names, all scoring -1, would win.
        if (score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace game
