#pragma once

#include <cstdint>
#include <vector>

#include "challenges/challenge_config_so.h"

namespace game {

// The energy challenge: no boss waves; its screen gates it.
class EnergyChallengeConfigSO final : public ChallengeConfigSO {
public:
    void OnValidate() override;
};

// The equipment challenge: boss waves, and its enemies drop nothing.
class EquipmentChallengeConfigSO final : public ChallengeConfigSO {
public:
    // Enemy ids, empty by default.
    std::vector<int32_t> BossEnemyIds;

    // The id at (difficulty - 1) modulo the list's length, index 0 below difficulty 2; 0 without ids.
    int32_t GetBossEnemyId(int32_t difficulty) const;
    void OnValidate() override;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        ChallengeConfigSO::Describe(v, self);
        v.Member("BossEnemyIds", self.BossEnemyIds);
    }
};

// The pet challenge: boss waves, and the hero does not attack (the pets fight); the pet screen gates it.
class PetChallengeConfigSO final : public ChallengeConfigSO {
public:
    void OnValidate() override;
};

}  // namespace game
