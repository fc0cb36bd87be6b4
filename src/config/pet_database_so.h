#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "config/economy/heart_config_so.h"
#include "config/sprite.h"
#include "core/rarity_type.h"

namespace game {

// One pet as the reward views show it.
struct PetDefinitionSO {
    int32_t Id = 0;
    Sprite IconShard;
    RarityType Rarity = RarityType::Common;
    // The pet's picture on its card and in its flight, and the card's background (none: hidden).
    Sprite UnlockIcon{};
    Sprite Background{};
};

// The pet database; the pets feature fills in the rest.
struct PetDatabaseSO {
    std::vector<PetDefinitionSO> Pets;
    // The shard card background of each rarity, indexed by its RarityType value.
    std::vector<Sprite> ShardBackgrounds;
    Sprite FoodIcon;
    Sprite EggIcon;
    // Eggs one single summon costs; a cost below 1 counts as 1.
    int EggSingleCost = 1;
    // The pets' rewarded-ad quotas.
    std::shared_ptr<HeartConfigSO> AdsQuotaConfig;

    // The first pet of the id, or none.
    const PetDefinitionSO* GetPet(int32_t id) const {
        for (const PetDefinitionSO& pet : Pets) {
            if (pet.Id == id) return &pet;
        }
        return nullptr;
    }
    // No background for a rarity without one.
    Sprite GetPetShardBackground(RarityType rarity) const {
        const auto index = static_cast<std::size_t>(rarity);
        return index < ShardBackgrounds.size() ? ShardBackgrounds[index] : Sprite{};
    }
};

}  // namespace game
