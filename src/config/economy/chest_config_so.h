#pragma once

#include <vector>

#include "core/rarity_type.h"
#include "equipment/key_type.h"

namespace game {

enum class ChestDropKind : int32_t { Equipment = 0, Ruby = 1 };

// One row of a chest's drop table, weighted against the chest's other rows.
struct ChestDropRate {
    ChestDropKind DropKind = ChestDropKind::Equipment;
    RarityType Rarity = RarityType::Common;
    float Weight = 0.0f;
};

struct ChestTypeConfig {
    game::KeyType KeyType = game::KeyType::Silver;
    int GemCost = 0;
    // Rewarded-ad opens before the chest's ad quota resets.
    int AdsLimit = 0;
    int AdsCooldownHours = 24;
    bool PityEnabled = false;
    int RubyMin = 0;
    int RubyMax = 0;
    std::vector<ChestDropRate> Drops;
};

class ChestConfigSO {
public:
    std::vector<ChestTypeConfig> ChestTypes;

    // The first chest of that key type, or none.
    const ChestTypeConfig* Get(KeyType keyType) const;
};

}  // namespace game
