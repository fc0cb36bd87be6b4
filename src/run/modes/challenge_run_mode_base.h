#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "challenges/challenge_chest_rewards.h"
#include "challenges/rolled_chest_batch.h"
#include "events/carnival/challenge_type.h"
#include "run/modes/run_mode_base.h"

namespace game {

class ChallengeConfigSO;
struct ChallengeDifficultyConfig;

// A played challenge run at one difficulty: the stage, map, scaling and pre-run rounds come from the
// challenge's configuration, the campaign's meta features are off, and the won run's rewards (chests and
// pet shards rolled once per run, so that what the end screen shows is what the claim grants) are granted
// on claim. Made new for each run and set up once with SetUpData. Main thread only.
class ChallengeRunModeBase : public RunModeBase {
public:
    std::shared_ptr<StageConfigSO> ResolveStage() override;
    EnemyScaling GetEnemyScaling(int32_t waveIndex) override;
    bool RecordsProgression() override { return false; }
    bool UsesCampaignMap() override;
    std::shared_ptr<MapTemplate> ResolveMapPrefab() override;
    bool UsesEnergy() override { return false; }
    bool AllowsCombatProgression() override { return false; }
    PreRunUpgradeRule GetPreRunUpgradeRule() override;
    float PlayerDamageMultiplier() override;
    bool SpawnsEnemyDrops() override;
    bool UsesMainMenuUpgrades() override { return false; }
    bool UsesPets() override { return true; }
    bool HeroAttacks() override;
    void GetEndGameRewards(bool isLoss, RewardList* results) override;
    void GetEndGameFirstClearRewards(bool isLoss, RewardList* results) override;
    void OnRunClaimed(bool isLoss) override;
    bool AdvancesCampaignStage() override { return false; }
    bool ResetsStageGold() override { return false; }
    void ShowReturnScreen() override;
    bool ShowsOwnReturnScreen() override { return true; }
    bool OpenRewardedActionRogueLike() override { return false; }
    RunModeTrackingContext GetTrackingContext() override;

    virtual game::ChallengeType ChallengeType() = 0;
    // Starts a new run's reward state: the config, the difficulty (at least 1) and the two flags.
    virtual void SetUpData(std::shared_ptr<const ChallengeConfigSO> config, int32_t difficulty,
                           bool isFirstClear, bool isBlitz);

    const std::shared_ptr<const ChallengeConfigSO>& Config() const { return config_; }
    int32_t Difficulty() const { return difficulty_; }
    bool IsBlitz() const { return isBlitz_; }

    // The contents of every rolled chest, repeatable ones first; nothing when results is null.
    void GetRolledChestRewards(RewardList* results) const;
    // One batch per key type with chests, repeatable ones first; nothing when results is null.
    void GetRolledChestBatches(std::vector<RolledChestBatch>* results) const;
    // Started as a first clear, and the bonus is still unclaimed.
    bool GrantsFirstClearBonus() const;
    // The entry's stage has a Boss wave (a MiniBoss does not count) at that index.
    static bool IsBossWave(const ChallengeDifficultyConfig& entry, int32_t waveIndex);

protected:
    explicit ChallengeRunModeBase(RunModeType modeType) : RunModeBase(modeType) {}

private:
    // The config's entry for the difficulty; null without config or entry.
    const ChallengeDifficultyConfig* DifficultyEntry() const;
    // The rung's rewards (or first-clear bonus) into items, then chests and shards, rolled once, into
    // results.
    void AppendRewards(bool firstClear, RewardList& items, RolledChestMap& chests,
                       std::optional<RewardList>& resolvedShards, RewardList& results);

    std::shared_ptr<const ChallengeConfigSO> config_;
    int32_t difficulty_ = 1;
    bool isFirstClear_ = false;
    bool isBlitz_ = false;
    RewardList claimRewards_;
    RewardList repeatableRewardItems_;
    RewardList firstClearRewardItems_;
    RolledChestMap rolledChests_;
    RolledChestMap firstClearRolledChests_;
    std::optional<RewardList> resolvedShardRewards_;
    std::optional<RewardList> firstClearResolvedShardRewards_;
};

}  // namespace game
