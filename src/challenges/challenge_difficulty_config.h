#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "challenges/challenge_reward_entry.h"

namespace game {

class StageConfigSO;

// One rung of a challenge: its stage, the enemies' scaling and its rewards.
struct ChallengeDifficultyConfig {
    // 1-based.
    int32_t Difficulty = 1;
    // The stage file's name; the challenge's Load resolves StageConfig from it.
    std::string Stage;
    std::shared_ptr<StageConfigSO> StageConfig;
    // Authoring data of the rung's generator; nothing in the game reads them.
    std::vector<int32_t> SpawnPointIndices;
    bool KeepManualEdits = false;
    bool KeepManualRepeatableRewards = false;
    bool KeepManualWaves = false;
    // Enemy health (negative counts as 0), and attack unless EnemyAttackMultiplier is positive.
    float EnemyStatMultiplier = 1;
    float EnemyAttackMultiplier = 0;
    // Boss waves' multipliers when positive, else the enemies'.
    float BossHealthMultiplier = 0;
    float BossAttackMultiplier = 0;
    // Granted on every clear of the rung, and in addition on its first clear.
    std::vector<ChallengeRewardEntry> RepeatableRewards;
    std::vector<ChallengeRewardEntry> FirstClearBonusRewards;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Difficulty", self.Difficulty);
        v.Member("Stage", self.Stage);
        v.Member("SpawnPointIndices", self.SpawnPointIndices);
        v.Member("KeepManualEdits", self.KeepManualEdits);
        v.Member("KeepManualRepeatableRewards", self.KeepManualRepeatableRewards);
        v.Member("KeepManualWaves", self.KeepManualWaves);
        v.Member("EnemyStatMultiplier", self.EnemyStatMultiplier);
        v.Member("EnemyAttackMultiplier", self.EnemyAttackMultiplier);
        v.Member("BossHealthMultiplier", self.BossHealthMultiplier);
        v.Member("BossAttackMultiplier", self.BossAttackMultiplier);
        v.Member("RepeatableRewards", self.RepeatableRewards);
        v.Member("FirstClearBonusRewards", self.FirstClearBonusRewards);
    }
};

}  // namespace game
