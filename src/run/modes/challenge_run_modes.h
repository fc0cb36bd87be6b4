/*
 * Ties each challenge to its run mode type, challenge type and in-run screen, and leaves the rest
 * to ChallengeRunModeBase. RunModeType selects the class in the factory, while ChallengeType
 * selects the view, card bonus and name used by the base. A further mode also has to be listed in
 * the factory's ProductList before it can be made.
 */
#pragma once

#include "run/modes/challenge_run_mode_base.h"

namespace game {

class EnergyChallengeRunMode final : public ChallengeRunModeBase {
public:
    EnergyChallengeRunMode() : ChallengeRunModeBase(RunModeType::EnergyChallenge) {}
    game::ChallengeType ChallengeType() override { return game::ChallengeType::Energy; }
    LayerType GameplayLayerType() override { return LayerType::EnergyChallengeLayer; }
};

// Attack always follows health: the rung's attack multipliers are not used.
class EquipmentChallengeRunMode final : public ChallengeRunModeBase {
public:
    EquipmentChallengeRunMode() : ChallengeRunModeBase(RunModeType::EquipmentChallenge) {}
    game::ChallengeType ChallengeType() override { return game::ChallengeType::Equipment; }
    LayerType GameplayLayerType() override { return LayerType::EquipmentChallengeLayer; }
    EnemyScaling GetEnemyScaling(int32_t waveIndex) override {
        EnemyScaling scaling = ChallengeRunModeBase::GetEnemyScaling(waveIndex);
        // Runs after the base has applied the boss values, so a boss health multiplier of 4 gives
        // attack 4 too. The base stats are left alone.
        scaling.Attack = scaling.Health;
        return scaling;
    }
};

class PetChallengeRunMode final : public ChallengeRunModeBase {
public:
    PetChallengeRunMode() : ChallengeRunModeBase(RunModeType::PetChallenge) {}
    game::ChallengeType ChallengeType() override { return game::ChallengeType::Pet; }
    LayerType GameplayLayerType() override { return LayerType::PetChallengeLayer; }
};

}  // namespace game
