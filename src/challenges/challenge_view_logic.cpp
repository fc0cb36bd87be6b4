#include "challenges/challenge_view_logic.h"

namespace game {
namespace {

const std::vector<ChallengeRewardEntry> kNoRewards;

}  // namespace

const ChallengeDifficultyConfig* ChallengeViewLogicBase::Difficulty(int32_t difficulty) const {
    const ChallengeDifficultyConfig* entry = nullptr;
    if (config_) config_->TryGetDifficulty(difficulty, entry);
    return entry;
}

const std::vector<ChallengeRewardEntry>& ChallengeViewLogicBase::GetRewards(int32_t difficulty) const {
    const ChallengeDifficultyConfig* entry = Difficulty(difficulty);
    return entry ? entry->RepeatableRewards : kNoRewards;
}

const std::vector<ChallengeRewardEntry>& ChallengeViewLogicBase::GetBonusRewards(int32_t difficulty) const {
    const ChallengeDifficultyConfig* entry = Difficulty(difficulty);
    return entry ? entry->FirstClearBonusRewards : kNoRewards;
}

}  // namespace game
