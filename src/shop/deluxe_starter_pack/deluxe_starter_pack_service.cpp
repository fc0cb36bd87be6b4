#include "shop/deluxe_starter_pack/deluxe_starter_pack_service.h"

#include "core/game_event_bus.h"
#include "core/time/time_service.h"
#include "engine/platform/static_resets.h"

namespace game {

namespace {

const engine::StaticResetRegistration kDeluxeStarterPackServiceReset{
    "DeluxeStarterPackService", [] { DeluxeStarterPackService::Dispose(); }};

using PurchaseHandler = engine::Delegate<IAPProduct>;

}  // namespace

void DeluxeStarterPackService::Init() {
    Dispose();
    GameEventBus::OnPurchaseSuccess +=
        PurchaseHandler::Static<&DeluxeStarterPackService::OnPurchaseSuccess>();
    TimeService::OnLocalDayChanged.Add(
        engine::Action::Static<&DeluxeStarterPackService::OnLocalDayChanged>());
}

void DeluxeStarterPackService::Dispose() {
    GameEventBus::OnPurchaseSuccess -=
        PurchaseHandler::Static<&DeluxeStarterPackService::OnPurchaseSuccess>();
    TimeService::OnLocalDayChanged.Remove(
        engine::Action::Static<&DeluxeStarterPackService::OnLocalDayChanged>());
}

// The pack's purchase state and day schedule come with its rules and screens; until then the service only
// follows the events it reacts to.
void DeluxeStarterPackService::OnPurchaseSuccess(IAPProduct /*product*/) {}
void DeluxeStarterPackService::OnLocalDayChanged() {}

}  // namespace game
