/*
 * Supplies the tests behind the pet badges and subscribes the badges to whatever can change the
 * answers. Both summon tests pass through one gate on the database and the unlock, while the
 * upgrade test is left to PetSystem. Every subscription made on attaching has its counterpart on
 * detaching.
 */
#include "screens/notify/pet_notify_logic_base.h"

#include <algorithm>
#include <memory>

#include "config/pet_database_so.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "pets/pet_ads.h"
#include "pets/pet_system.h"
#include "screens/main_menu/ui_main_menu_layer.h"

namespace game {
namespace {

// The pet database, when pets are open to the player.
std::shared_ptr<PetDatabaseSO> UnlockedPetDatabase() {
    std::shared_ptr<PetDatabaseSO> database = PetSystem::Database();
    // A missing database and locked pets both give null, so callers need a single check.
    return database && PetSystem::IsUnlocked() ? database : nullptr;
}

}  // namespace

bool PetNotifyLogicBase::CanSummonByAds() {
    return UnlockedPetDatabase() && !PetAds::Pending() && PetSystem::RemainingAds() > 0;
}

bool PetNotifyLogicBase::CanSummonByEgg() {
    const std::shared_ptr<PetDatabaseSO> database = UnlockedPetDatabase();
    // The price is taken as at least 1: with a configured cost of 0, a player holding 0 eggs still
    // gets no badge.
    return database &&
           DataManager::GetResourceAmount(ResourceTypes::Egg) >= std::max(1, database->EggSingleCost);
}

bool PetNotifyLogicBase::CanUpgradeAnyPet() {
    // No database or unlock check is added here; the answer is wholly PetSystem's.
    return PetSystem::HasAffordableUpgrade();
}

void PetNotifyLogicBase::OnAttach() {
    const auto refresh =
        engine::Delegate<>::Bind<&NotifyLogicBase::RequestRefresh>(static_cast<NotifyLogicBase*>(this));
    UIMainMenuLayer::OnLayerInit.Register(refresh);
    PetSystem::Changed.Register(refresh);
    DataManager::OnValidatePlayerData += refresh;
    GameEventBus::OnProgressionFeatureAccessChanged += refresh;
    // Egg changes come through the keyed EventManager, so removal must name the same event as well
    // as an equal delegate.
    EventManager::Register(EventName::EggChange, refresh);
    GameEventBus::OnFoodChange += refresh;
}

void PetNotifyLogicBase::OnDetach() {
    const auto refresh =
        engine::Delegate<>::Bind<&NotifyLogicBase::RequestRefresh>(static_cast<NotifyLogicBase*>(this));
    UIMainMenuLayer::OnLayerInit.UnRegister(refresh);
    PetSystem::Changed.UnRegister(refresh);
    DataManager::OnValidatePlayerData -= refresh;
    GameEventBus::OnProgressionFeatureAccessChanged -= refresh;
    EventManager::UnRegister(EventName::EggChange, refresh);
    GameEventBus::OnFoodChange -= refresh;
}

}  // namespace game
