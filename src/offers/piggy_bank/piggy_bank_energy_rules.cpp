#include "offers/piggy_bank/piggy_bank_energy_rules.h"

#include "engine/platform/static_resets.h"
#include "ui/layers/layer_manager.h"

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

bool PiggyBankEnergyRules::TryToShow() {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers || !layers->IsTopLayer(LayerType::MainMenuLayer) || ShownInSection()) return false;
    // The piggy bank's unlock and configuration do not exist yet: it counts as locked and never opens.
    return false;
}

}  // namespace game
