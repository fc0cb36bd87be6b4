#pragma once

#include <cstdint>
#include <memory>

#include "run/modes/run_mode_base.h"

namespace game {

// The campaign: the stage of the player's progress, enemies growing with stage and wave, every meta
// feature on. Missing configuration or save gives neutral values, never a failure.
class CampaignRunMode final : public RunModeBase {
public:
    CampaignRunMode() : RunModeBase(RunModeType::Campaign) {}

    std::shared_ptr<StageConfigSO> ResolveStage() override;
    EnemyScaling GetEnemyScaling(int32_t waveIndex) override;
    std::shared_ptr<EndGameRewardConverter> GetEndGameRewardConverter(bool isLoss) override;

    // The extra scaling of a boss or mini-boss past the plateau stage, with the bosses' base stats; the
    // spawner multiplies it into the wave-0 scaling of the boss.
    EnemyScaling GetBossScalingBonus() const;

private:
    // Diagnostic hook seen once per stage and wave; remembers the last pair it saw.
    void LogScaling(int32_t stageId, int32_t waveIndex);

    // 64 bits: a corrupt progress value must not overflow the key.
    int64_t lastScalingLogKey = -1;
};

}  // namespace game
