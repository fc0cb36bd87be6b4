#include "offers/piggy_bank/piggy_bank_energy_service.h"

#include "core/event_manager.h"
#include "core/event_names.h"
#include "engine/delegate.h"
#include "engine/platform/static_resets.h"

namespace game {

namespace {

const engine::StaticResetRegistration kPiggyBankEnergyServiceReset{"PiggyBankEnergyService",
                                                                   [] { PiggyBankEnergyService::Dispose(); }};

}  // namespace

void PiggyBankEnergyService::Init() {
    Dispose();
    EventManager::Register(EventName::DeductEnergy,
                           engine::Action::Static<&PiggyBankEnergyService::OnEnergyDeducted>());
}

void PiggyBankEnergyService::Dispose() {
    EventManager::UnRegister(EventName::DeductEnergy,
                             engine::Action::Static<&PiggyBankEnergyService::OnEnergyDeducted>());
}

// Turning the spent energy into bank points comes with the piggy-bank tiers; until then the bank only
// listens.
void PiggyBankEnergyService::OnEnergyDeducted() {}

}  // namespace game
