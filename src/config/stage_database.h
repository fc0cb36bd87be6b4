#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/stage_config.h"

namespace game {

// The campaign: enemy-scaling constants and the stages.
class StageDatabaseSO {
public:
    std::string name = "StageDatabase";
    float EnemyHealthStageMultiplier = 1.25f;
    float EnemyHealthWaveMultiplier = 1.1f;
    int32_t EnemyScalingPlateauStage = 0;  // 0: growth never stops
    float BossBaseHealth = 200;            // 0: each boss's own
    float BossBaseAttack = 20;
    float BossHealthPostPlateauMultiplier = 1.08f;
    float BossAttackPostPlateauMultiplier = 1;
    // In the designers' order; an entry may be missing.
    std::vector<std::shared_ptr<StageConfigSO>> Stages;

    // Rebuilds the id lookup (a later entry wins) and the sorted list.
    void Initialize();
    void BuildSortedStages();
    const std::vector<std::shared_ptr<StageConfigSO>>& GetStagesSortedById();
    // The stage with that id; an unknown id wraps around the list, and gives none below 1.
    std::shared_ptr<StageConfigSO> GetStageConfig(int32_t id) const;

    int32_t ScalingStageId(int32_t stageId) const;
    float BossHealthPlateauBonus(int32_t stageId) const;
    float BossAttackPlateauBonus(int32_t stageId) const;

private:
    float PlateauBonus(int32_t stageId, float multiplier) const;

    std::unordered_map<int32_t, std::shared_ptr<StageConfigSO>> stageConfigsDict_;
    std::optional<std::vector<std::shared_ptr<StageConfigSO>>> sortedStages_;

public:
    // The constants; the stages come from files of their own.
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("name", self.name);
        v.Member("EnemyHealthStageMultiplier", self.EnemyHealthStageMultiplier);
        v.Member("EnemyHealthWaveMultiplier", self.EnemyHealthWaveMultiplier);
        v.Member("EnemyScalingPlateauStage", self.EnemyScalingPlateauStage);
        v.Member("BossBaseHealth", self.BossBaseHealth);
        v.Member("BossBaseAttack", self.BossBaseAttack);
        v.Member("BossHealthPostPlateauMultiplier", self.BossHealthPostPlateauMultiplier);
        v.Member("BossAttackPostPlateauMultiplier", self.BossAttackPostPlateauMultiplier);
    }
};

}  // namespace game
