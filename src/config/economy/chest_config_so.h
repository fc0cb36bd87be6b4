#pragma once

#include <vector>

#include "core/rarity_type.h"
#include "data/records/key_type.h"

namespace game {

enum class ChestDropKind : int32_t { Equipment = 0, Ruby = 1 };

// One row of a chest's drop table, weighted against the chest's other rows.
struct ChestDropRate {
    ChestDropKind DropKind = ChestDropKind::Equipment;
    RarityType Rarity = RarityType::Common;
    float Weight = 0.0f;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("DropKind", self.DropKind);
        v.Member("Rarity", self.Rarity);
        v.Member("Weight", self.Weight);
    }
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

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("KeyType", self.KeyType);
        v.Member("GemCost", self.GemCost);
        v.Member("AdsLimit", self.AdsLimit);
        v.Member("AdsCooldownHours", self.AdsCooldownHours);
        v.Member("PityEnabled", self.PityEnabled);
        v.Member("RubyMin", self.RubyMin);
        v.Member("RubyMax", self.RubyMax);
        v.Member("Drops", self.Drops);
    }
};

class ChestConfigSO {
public:
    std::vector<ChestTypeConfig> ChestTypes;

    // The first chest of that key type, or none.
    const ChestTypeConfig* Get(KeyType keyType) const;

public:
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("ChestTypes", self.ChestTypes);
    }
};

}  // namespace game
