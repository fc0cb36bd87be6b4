#pragma once

#include "core/data_with_option.h"
#include "core/rarity_type.h"
#include "pets/pet_rules.h"

namespace game {

struct PetDatabaseSO;
struct PetDefinitionSO;

// The shard module of one rarity: draws the pet a shard of that rarity opens into.
class ShardResourceLogic : public DataWithOption<RarityType> {
public:
    RarityType Rarity() const { return type; }
    // PickPet of the rarity with one unit roll; a pet or none, with no side effect.
    const PetDefinitionSO* Roll(const PetDatabaseSO* database, double unitRoll,
                                const PetRules::PetExclusion& exclude) const;

protected:
    explicit ShardResourceLogic(RarityType rarity) : DataWithOption<RarityType>(rarity) {}
};

class CommonShardLogic : public ShardResourceLogic {
public:
    CommonShardLogic() : ShardResourceLogic(RarityType::Common) {}
};

class UncommonShardLogic : public ShardResourceLogic {
public:
    UncommonShardLogic() : ShardResourceLogic(RarityType::UnCommon) {}
};

class RareShardLogic : public ShardResourceLogic {
public:
    RareShardLogic() : ShardResourceLogic(RarityType::Rare) {}
};

class EpicShardLogic : public ShardResourceLogic {
public:
    EpicShardLogic() : ShardResourceLogic(RarityType::Epic) {}
};

class LegendaryShardLogic : public ShardResourceLogic {
public:
    LegendaryShardLogic() : ShardResourceLogic(RarityType::Legendary) {}
};

class MythicShardLogic : public ShardResourceLogic {
public:
    MythicShardLogic() : ShardResourceLogic(RarityType::Mythic) {}
};

}  // namespace game
