#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "data/records/key_type.h"
#include "offers/chest_open_result.h"

namespace game {

// The chests of one key type rolled for a challenge's rewards, as the end screen and the blitz show them.
struct RolledChestBatch {
    RolledChestBatch(game::KeyType keyType, std::shared_ptr<const std::vector<ChestOpenResult>> results,
                     bool isFirstClear)
        : KeyType(keyType), Results(std::move(results)), IsFirstClear(isFirstClear) {}

    game::KeyType KeyType;
    // May be null.
    std::shared_ptr<const std::vector<ChestOpenResult>> Results;
    bool IsFirstClear;

    int Count() const { return Results ? static_cast<int>(Results->size()) : 0; }
};

}  // namespace game
