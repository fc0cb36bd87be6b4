#include "offers/piggy_bank/piggy_bank_energy_rules.h"

#include "engine/platform/static_resets.h"

namespace game {
namespace {

bool& ShownFlag() {
    static bool shown = false;
    return shown;
}

const engine::StaticResetRegistration kPiggyBankEnergyRulesReset{"PiggyBankEnergyRules",
                                                                 [] { ShownFlag() = false; }};

}  // namespace

bool PiggyBankEnergyRules::ShownInSection() {
    return ShownFlag();
}

void PiggyBankEnergyRules::MarkShownInSection() {
    ShownFlag() = true;
}

void PiggyBankEnergyRules::ResetSection() {
    ShownFlag() = false;
}

}  // namespace game
