/*
 * Mirrors the piggy bank service on a menu button. Creation, enabling, a return to the main menu
 * and a change of the bank all lead to CheckCanDisplay, which sets visibility and then redraws
 * text, picture and fill from the service's current values. No copy of the bank's state is held
 * here, so repeating a refresh does no harm.
 */
#include "screens/main_menu/offers/mm_piggy_bank_energy.h"

#include "core/state/game_state_manager.h"
#include "engine/text/string_format.h"
#include "offers/piggy_bank/piggy_bank_energy_service.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

ActionSealed<GameState>::Handler PiggyButtonStateHandler(MMPiggyBankEnergy* item) {
    return ActionSealed<GameState>::Handler::Bind<&MMPiggyBankEnergy::OnGameStateChanged>(item);
}

engine::Action PiggyButtonRefresh(MMPiggyBankEnergy* item) {
    return engine::Action::Bind<&MMPiggyBankEnergy::RefreshDisplay>(item);
}

}  // namespace

void MMPiggyBankEnergy::Awake() {
    GameStateManager::OnGameStateChange.Register(PiggyButtonStateHandler(this));
    PiggyBankEnergyService::OnChanged += PiggyButtonRefresh(this);
    // Runs last because the base step already performs the first check and draws the widgets.
    MMOfferPackItem::Awake();
}

bool MMPiggyBankEnergy::CheckCanDisplay() {
    // Replaces the base's purchase check, so a purchase alone does not hide the button.
    const bool shown =
        PiggyBankEnergyService::IsUnlocked() && PiggyBankEnergyService::Collection() != nullptr;
    SetShown(shown);
    // While hidden the widgets keep their last values; the check that shows the button again
    // redraws them.
    if (shown) {
        RefreshPointText();
        RefreshPiggyIcon();
        RefreshFill();
    }
    return shown;
}

void MMPiggyBankEnergy::OnEnable() {
    MMOfferPackItem::OnEnable();
    CheckCanDisplay();
}

void MMPiggyBankEnergy::OnDestroy() {
    GameStateManager::OnGameStateChange.UnRegister(PiggyButtonStateHandler(this));
    PiggyBankEnergyService::OnChanged -= PiggyButtonRefresh(this);
    MMOfferPackItem::OnDestroy();
}

void MMPiggyBankEnergy::OnButtonClick() {
    MMOfferPackItem::OnButtonClick();
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance())
        layers->ShowPopupPiggyBankEnergy();
}

void MMPiggyBankEnergy::OnCloned(const engine::CloneMap& clones) {
    MMOfferPackItem::OnCloned(clones);
    // The base remaps its own button link; these three must be added or the copy would draw on the
    // source's widgets.
    _textNamePiggy.Remap(clones);
    piggyIconImage.Remap(clones);
    progressFillImage.Remap(clones);
}

void MMPiggyBankEnergy::RefreshDisplay() {
    CheckCanDisplay();
}

void MMPiggyBankEnergy::RefreshPointText() {
    // With the default format, 30 points out of 100 read "30/100".
    if (_textNamePiggy)
        _textNamePiggy->SetText(engine::Format(pointFormat, PiggyBankEnergyService::CurrentPoint(),
                                               PiggyBankEnergyService::MaxPoint()));
}

void MMPiggyBankEnergy::RefreshPiggyIcon() {
    const Sprite& sprite = PiggyBankEnergyService::IsFullProgress() ? piggyReadySprite : piggyLockedSprite;
    // An empty sprite leaves the current picture in place instead of blanking it.
    if (piggyIconImage && !sprite.empty()) piggyIconImage->SetSprite(sprite);
}

void MMPiggyBankEnergy::RefreshFill() {
    if (progressFillImage) progressFillImage->SetFillAmount(PiggyBankEnergyService::ProgressFill());
}

void MMPiggyBankEnergy::OnGameStateChanged(GameState state) {
    if (state == GameState::MainMenu) CheckCanDisplay();
}

}  // namespace game
