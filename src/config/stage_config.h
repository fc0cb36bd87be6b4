/*
 * Holds a campaign stage as nested data: a stage owns its waves, and a wave owns its spawn
 * entries. Waves and entries are optional, so a list can have gaps, which the totals skip. Each
 * struct compares by value and lists its fields to a visitor through Describe.
 */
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
    // None when the entry carries no extra stats.
    std::optional<EnemyStatsExtra> StatsExtra;
    float DelaySpawn = 0;
    float SpawnInterval = 0;

    bool operator==(const WayEnemy&) const = default;

    // Self is deduced, so one body serves const and mutable objects. A new field must be added
    // here for visitors to see it, while the defaulted comparison takes it in by itself.
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("EnemyID", self.EnemyID);
        v.Member("EnemyCount", self.EnemyCount);
        v.Member("DelaySpawn", self.DelaySpawn);
        v.Member("SpawnInterval", self.SpawnInterval);
        v.Member("StatsExtra", self.StatsExtra);
    }
};

// One wave; all its entries start together.
struct StageEnemyConfig {
    std::string WaveID;
    // The member has the enum's own name, so game:: is needed to reach the type.
    game::WaveType WaveType = game::WaveType::Enemy;
    float WaveDelay = 0;  // 0 or less: the stage's DefaultWaveDelay
    int32_t EnemyCountRemain = 4;
    std::vector<std::optional<WayEnemy>> WayEnemies;

    int TotalEnemyCount() const;

    bool operator==(const StageEnemyConfig&) const = default;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("WaveID", self.WaveID);
        v.Member("WaveType", self.WaveType);
        v.Member("WaveDelay", self.WaveDelay);
        v.Member("EnemyCountRemain", self.EnemyCountRemain);
        v.Member("WayEnemies", self.WayEnemies);
    }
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
    // Can be replaced for a player segment by a StageMultiplierOverride.
    float StageMultiplier = 1.5f;
    float EnemyHealthMultiplier = 1;
    float EnemyDamageMultiplier = 1;

    // Waves of 10 + 5 and 8 enemies give 23.
    int TotalEnemyCount() const;

    bool operator==(const StageConfigSO&) const = default;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("name", self.name);
        v.Member("StageID", self.StageID);
        v.Member("StageName", self.StageName);
        v.Member("DefaultWaveDelay", self.DefaultWaveDelay);
        v.Member("StageEnemyConfigs", self.StageEnemyConfigs);
        v.Member("AttackDistance", self.AttackDistance);
        v.Member("StageMultiplier", self.StageMultiplier);
        v.Member("EnemyHealthMultiplier", self.EnemyHealthMultiplier);
        v.Member("EnemyDamageMultiplier", self.EnemyDamageMultiplier);
    }
};

}  // namespace game
