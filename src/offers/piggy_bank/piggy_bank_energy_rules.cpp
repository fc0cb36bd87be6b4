/*
 * Decides whether the energy piggy bank popup opens by itself, using one process-wide flag for the
 * section and one saved flag for the unlock popup. TryToShow passes its gates first, then picks
 * the unlock or the full-bank case.
 */
#include "offers/piggy_bank/piggy_bank_energy_rules.h"

#include "data/data_manager.h"
#include "engine/platform/static_resets.h"
#include "offers/piggy_bank/piggy_bank_energy_service.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

bool& ShownFlag() {
    // Created on first use, so it does not depend on the order of static initialisation.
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
    if (!layers || !layers->IsTopLayer(LayerType::MainMenuLayer) || !PiggyBankEnergyService::IsUnlocked() ||
        PiggyBankEnergyService::Collection() == nullptr || ShownInSection())
        return false;
    PlayerData* data = PiggyBankEnergyService::Data();
    // Reached only after the gates above, so a check made away from the main menu does not use up
    // the unlock popup.
    if (data != nullptr && !data->PiggyBankEnergyHasShownUnlockPopup) {
        // The first check after the unlock opens it, whatever the fill.
        data->PiggyBankEnergyHasShownUnlockPopup = true;
        DataManager::SavePlayerData().Forget();
    } else if (!PiggyBankEnergyService::IsFullProgress()) {
        return false;
    }
    // Marked before the popup opens, so a check made while it opens already returns false.
    MarkShownInSection();
    layers->ShowPopupPiggyBankEnergy();
    return true;
}

}  // namespace game
