/*
 * Supplies the pet currency bar with one pet's shard count and icon, looked up by petId_ on each
 * read, and ties the bar's listener to PetSystem::Changed.
 */
#include "screens/common/currency_bars/ui_shard_layer.h"

#include "config/pet_database_so.h"
#include "data/data_manager.h"
#include "pets/pet_system.h"

namespace game {

void UIShardLayer::Bind(int petId) {
    petId_ = petId;
    // The id must be set first, because the refresh reads both balance and icon through it.
    RefreshBalance();
}

int UIShardLayer::ReadBalance() const {
    if (!DataManager::PlayerData || !DataManager::PlayerData->PetData ||
        !DataManager::PlayerData->PetData->Pets)
        return 0;
    for (const auto& pet : *DataManager::PlayerData->PetData->Pets) {
        // Null entries are skipped and the first record with the id wins.
        if (pet && pet->PetId == petId_) return pet->Shards;
    }
    return 0;
}

Sprite UIShardLayer::CurrencyIcon() const {
    const std::shared_ptr<PetDatabaseSO> database = PetSystem::Database();
    const PetDefinitionSO* pet = database ? database->GetPet(petId_) : nullptr;
    return pet != nullptr ? pet->IconShard() : Sprite{};
}

void UIShardLayer::Subscribe(const engine::Action& listener) {
    PetSystem::Changed.Register(listener);
}

void UIShardLayer::Unsubscribe(const engine::Action& listener) {
    PetSystem::Changed.UnRegister(listener);
}

}  // namespace game
