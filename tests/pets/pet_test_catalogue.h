#pragma once

#include <memory>
#include <string>

#include "config/economy/heart_config_so.h"
#include "config/pet_database_so.h"

namespace game::testing {

// A balanced pet of the id and rarity, named "Pet_<id>", with a valid equipped bonus and two level bonuses.
inline std::shared_ptr<PetDefinitionSO> BalancedPet(int32_t id, RarityType rarity) {
    auto pet = std::make_shared<PetDefinitionSO>();
    pet->name = "Pet_" + std::to_string(id);
    pet->Id = id;
    pet->DisplayName = "pet_name_" + std::to_string(id);
    pet->Rarity = rarity;
    pet->UnlockIcon = "pets/icon";
    pet->ActorTemplate = "BirdPet";
    pet->BalanceConfigured = true;
    pet->BaseAttack = 10;
    pet->AttackIntervalSeconds = 1;
    pet->EquippedBonus->Percent = 2;
    pet->Bonuses->push_back(std::make_shared<PetBonusDefinition>());
    pet->Bonuses->push_back(std::make_shared<PetBonusDefinition>());
    pet->Bonuses->back()->RequiredLevel = 10;
    return pet;
}

// A catalogue that passes every validation: pets 1 to 6 of rarities Common to Mythic, summon levels 1 to 10
// with weights 50, 20, 15, 10, 4, 1, and one free daily food offer of id 1.
inline PetDatabaseSO ValidPetCatalogue() {
    PetDatabaseSO database;
    for (int32_t id = 1; id <= 6; ++id)
        database.Pets.push_back(BalancedPet(id, static_cast<RarityType>(id - 1)));
    for (int32_t level = 1; level <= 10; ++level) {
        database.SummonRates.push_back(
            std::make_shared<PetSummonRate>(PetSummonRate{level, {50, 20, 15, 10, 4, 1}}));
    }
    auto offer = std::make_shared<PetFoodOffer>();
    offer->Id = 1;
    offer->Payment = PetOfferPayment::Free;
    offer->FoodAmount = 10;
    offer->Limit = 1;
    offer->Configured = true;
    database.FoodOffers.push_back(offer);
    database.AdsQuotaConfig = std::make_shared<HeartConfigSO>();
    database.FoodIcon = "pets/food";
    database.ProjectileTemplate = "PetProjectile";
    return database;
}

}  // namespace game::testing
