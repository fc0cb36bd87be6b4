#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/reward_item.h"
#include "events/carnival/challenge_type.h"

namespace game {

class StageConfigSO;
struct MapTemplate;

// One reward of a challenge difficulty as designers write it; the amount may be fractional.
struct ChallengeRewardEntry {
    game::RewardType RewardType = game::RewardType::None;
    int32_t ItemId = 0;
    float Amount = 0;

    // Same type and item; Quantity is Amount rounded halves to even; a RarityShard's rarity is its item id.
    RewardItem ToRewardItem() const;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("RewardType", self.RewardType);
        v.Member("ItemId", self.ItemId);
        v.Member("Amount", self.Amount);
    }
};

// One rung of a challenge: its stage, the enemies' scaling and its rewards.
struct ChallengeDifficultyConfig {
    int32_t Difficulty = 0;
    // The stage file's name; Load resolves StageConfig from it.
    std::string Stage;
    std::shared_ptr<StageConfigSO> StageConfig;
    float EnemyStatMultiplier = 1;
    float EnemyAttackMultiplier = 0;
    float BossHealthMultiplier = 0;
    float BossAttackMultiplier = 0;
    // Granted on every won run, and once on the first clear of the rung.
    std::vector<ChallengeRewardEntry> Rewards;
    std::vector<ChallengeRewardEntry> BonusRewards;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Difficulty", self.Difficulty);
        v.Member("Stage", self.Stage);
        v.Member("EnemyStatMultiplier", self.EnemyStatMultiplier);
        v.Member("EnemyAttackMultiplier", self.EnemyAttackMultiplier);
        v.Member("BossHealthMultiplier", self.BossHealthMultiplier);
        v.Member("BossAttackMultiplier", self.BossAttackMultiplier);
        v.Member("Rewards", self.Rewards);
        v.Member("BonusRewards", self.BonusRewards);
    }
};

// One challenge mode's configuration. Main thread only.
class ChallengeConfigSO {
public:
    game::ChallengeType ChallengeType = game::ChallengeType::None;
    // None: the campaign's map of the player's progress.
    std::shared_ptr<MapTemplate> MapPrefab;
    bool UseEnemyBaseStats = true;
    float BaseEnemyHealth = 0;
    float BaseEnemyAttack = 0;
    bool UseBossBaseStats = true;
    float BaseBossHealth = 0;
    float BaseBossAttack = 0;
    bool EnemyDropsEnabled = true;
    bool HeroAttacksEnabled = true;
    int32_t PreRunUpgradeRounds = 0;
    int32_t PreRunUpgradeCardsPerRound = 3;
    int32_t PreRunUpgradePicksPerRound = 1;
    // Attempts a day; 0 or less: no cap.
    int32_t DailyAttemptLimit = 0;
    std::vector<ChallengeDifficultyConfig> Difficulties;

    // The first entry of that difficulty; false for a difficulty below 1 or without entry.
    bool TryGetDifficulty(int32_t difficulty, const ChallengeDifficultyConfig*& entry) const;

    // "<folder>/<name>.json" with each difficulty's stage read from its own file in the folder; none
    // (logged) when the file is missing or malformed. A stage that cannot be read leaves its rung without
    // stage (logged).
    static std::shared_ptr<ChallengeConfigSO> Load(const std::filesystem::path& folder,
                                                   const std::string& name);

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("ChallengeType", self.ChallengeType);
        v.Member("UseEnemyBaseStats", self.UseEnemyBaseStats);
        v.Member("BaseEnemyHealth", self.BaseEnemyHealth);
        v.Member("BaseEnemyAttack", self.BaseEnemyAttack);
        v.Member("UseBossBaseStats", self.UseBossBaseStats);
        v.Member("BaseBossHealth", self.BaseBossHealth);
        v.Member("BaseBossAttack", self.BaseBossAttack);
        v.Member("EnemyDropsEnabled", self.EnemyDropsEnabled);
        v.Member("HeroAttacksEnabled", self.HeroAttacksEnabled);
        v.Member("PreRunUpgradeRounds", self.PreRunUpgradeRounds);
        v.Member("PreRunUpgradeCardsPerRound", self.PreRunUpgradeCardsPerRound);
        v.Member("PreRunUpgradePicksPerRound", self.PreRunUpgradePicksPerRound);
        v.Member("DailyAttemptLimit", self.DailyAttemptLimit);
        v.Member("Difficulties", self.Difficulties);
    }
};

}  // namespace game
