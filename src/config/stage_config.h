#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/enemy_config.h"

namespace game {

enum class WaveType { Enemy = 0, Elite = 1, MiniBoss = 2, Boss = 3 };

// One spawn entry of a wave.
struct WayEnemy {
    int32_t EnemyID = 0;
    int32_t EnemyCount = 0;
    std::optional<EnemyStatsExtra> StatsExtra;
    float DelaySpawn = 0;
    float SpawnInterval = 0;

    bool operator==(const WayEnemy&) const = default;
};

// One wave; all its entries start together.
struct StageEnemyConfig {
    std::string WaveID;
    game::WaveType WaveType = game::WaveType::Enemy;
    float WaveDelay = 0;  // 0 or less: the stage's DefaultWaveDelay
    int32_t EnemyCountRemain = 4;
    std::vector<std::optional<WayEnemy>> WayEnemies;

    int TotalEnemyCount() const;

    bool operator==(const StageEnemyConfig&) const = default;
};

// One campaign stage.
class StageConfigSO {
public:
    std::string name;
    int32_t StageID = 0;
    std::string StageName;
    float DefaultWaveDelay = 0;
    std::vector<std::optional<StageEnemyConfig>> StageEnemyConfigs;
    float AttackDistance = 1.5f;
    float StageMultiplier = 1.5f;
    float EnemyHealthMultiplier = 1;
    float EnemyDamageMultiplier = 1;

    int TotalEnemyCount() const;

    bool operator==(const StageConfigSO&) const = default;
};

}  // namespace game
