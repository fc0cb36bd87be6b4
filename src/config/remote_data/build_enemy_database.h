#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace game {

// What the running build knows of its enemies, as far as validation asks: the ids of the enemy database's
// configurations (a missing entry as none) and its spawn templates.
struct BuildEnemyDatabase {
    struct SpawnTemplate {
        int32_t EnemyID = 0;
        bool HasTemplate = false;
    };
    std::optional<std::vector<std::optional<int32_t>>> EnemyIds;
    std::optional<std::vector<SpawnTemplate>> SpawnTemplates;

    // Listed with a configuration and a spawnable template.
    bool CanSpawn(int32_t enemyId) const;
};

// Hands out the build's enemy database, or none when there is no configuration holder or database.
using BuildEnemySource = std::function<std::optional<BuildEnemyDatabase>()>;

}  // namespace game
