/*
 * Forces the flags each challenge mode depends on, whatever the file says, but fills a type or
 * layer only where it was left at None.
 */
#include "challenges/challenge_config_kinds.h"

namespace game {

void EnergyChallengeConfigSO::OnValidate() {
    HasBoss = false;
    if (ChallengeType == game::ChallengeType::None) ChallengeType = game::ChallengeType::Energy;
    if (TargetLayerType == LayerType::None) TargetLayerType = LayerType::EnergyChallengeLayer;
}

int32_t EquipmentChallengeConfigSO::GetBossEnemyId(int32_t difficulty) const {
    // The modulo below would divide by zero on an empty list.
    if (BossEnemyIds.empty()) return 0;
    // With 3 ids, difficulty 3 gives index 2 and difficulty 4 wraps to index 0.
    const int64_t index =
        difficulty < 2 ? 0
                       : (static_cast<int64_t>(difficulty) - 1) % static_cast<int64_t>(BossEnemyIds.size());
    return BossEnemyIds[static_cast<size_t>(index)];
}

void EquipmentChallengeConfigSO::OnValidate() {
    HasBoss = true;
    EnemyDropsEnabled = false;
    if (ChallengeType == game::ChallengeType::None) ChallengeType = game::ChallengeType::Equipment;
}

void PetChallengeConfigSO::OnValidate() {
    HasBoss = true;
    HeroAttacksEnabled = false;
    if (ChallengeType == game::ChallengeType::None) ChallengeType = game::ChallengeType::Pet;
    if (TargetLayerType == LayerType::None) TargetLayerType = LayerType::PetLayer;
}

}  // namespace game
