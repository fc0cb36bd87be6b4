/*
 * Draws a pet by passing the module's own rarity, roll and exclusions to PetRules::PickPet.
 */
#include "pets/shard_resource_logic.h"

namespace game {

const PetDefinitionSO* ShardResourceLogic::Roll(const PetDatabaseSO* database, double unitRoll,
                                                const PetRules::PetExclusion& exclude) const {
    return PetRules::PickPet(database, static_cast<int>(Rarity()), unitRoll, exclude);
}

}  // namespace game
