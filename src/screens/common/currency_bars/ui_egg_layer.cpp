/*
 * Supplies the pet currency base with what is specific to eggs: the balance, the icon and the
 * event that signals a change.
 */
#include "screens/common/currency_bars/ui_egg_layer.h"

#include "config/pet_database_so.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "data/data_manager.h"
#include "pets/pet_system.h"

namespace game {

int UIEggLayer::ReadBalance() const {
    return DataManager::GetResourceAmount(ResourceTypes::Egg);
}

Sprite UIEggLayer::CurrencyIcon() const {
    const std::shared_ptr<PetDatabaseSO> database = PetSystem::Database();
    // When PetSystem gives no database the result is a default Sprite, so the caller gets a value
    // either way.
    return database ? database->EggIcon : Sprite{};
}

void UIEggLayer::Subscribe(const engine::Action& listener) {
    EventManager::Register(EventName::EggChange, listener);
}

void UIEggLayer::Unsubscribe(const engine::Action& listener) {
    EventManager::UnRegister(EventName::EggChange, listener);
}

}  // namespace game
