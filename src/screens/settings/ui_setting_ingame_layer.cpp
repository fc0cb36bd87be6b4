/*
 * Runs the settings screen shown over a run: it wires the buttons, draws the stored settings and
 * leads out of the screen in two ways. Closing resumes the run, while losing sends it to its end
 * state. The two exits share one flag, so once one has gone through, further presses do nothing
 * until InitData clears it.
 */
#include "screens/settings/ui_setting_ingame_layer.h"

#include "core/game_event_bus.h"
#include "core/utils/gp_utitlities.h"
#include "engine/delegate.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "run/gameplay_manager.h"
#include "ui/layers/layer_manager.h"

namespace game {

void UISettingIngameLayer::Awake() {
    UISettingLayerBase::Awake();
    if (engine::Button* lose = loseButton.Get())
        lose->onClick().AddListener(
            engine::Delegate<>::Bind<&UISettingIngameLayer::OnLoseButtonClicked>(this));
    for (const engine::ObjectLink<engine::Button>& close : closeButtons)
        if (engine::Button* button = close.Get())
            button->onClick().AddListener(
                engine::Delegate<>::Bind<&UISettingIngameLayer::OnCloseButtonClicked>(this));
}

void UISettingIngameLayer::OnDestroy() {
    if (engine::Button* lose = loseButton.Get())
        lose->onClick().RemoveListener(
            engine::Delegate<>::Bind<&UISettingIngameLayer::OnLoseButtonClicked>(this));
    for (const engine::ObjectLink<engine::Button>& close : closeButtons)
        if (engine::Button* button = close.Get())
            button->onClick().RemoveListener(
                engine::Delegate<>::Bind<&UISettingIngameLayer::OnCloseButtonClicked>(this));
    UISettingLayerBase::OnDestroy();
}

// The language is followed only between enable and disable, unlike the button listeners, which
// last from Awake to OnDestroy.
void UISettingIngameLayer::OnEnable() {
    GameEventBus::OnLanguageChanged.Register(
        ActionSealed<std::string>::Handler::Bind<&UISettingIngameLayer::OnLanguageChanged>(this));
}

void UISettingIngameLayer::OnDisable() {
    GameEventBus::OnLanguageChanged.UnRegister(
        ActionSealed<std::string>::Handler::Bind<&UISettingIngameLayer::OnLanguageChanged>(this));
}

void UISettingIngameLayer::InitData() {
    // Without this reset a screen object used a second time would ignore both its exits.
    closing_ = false;
    InitAudioControls();
    RedrawVibrationSwitch();
}

void UISettingIngameLayer::CloseLayerAsync(bool force) {
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance())
        layers->NotifySettingIngameLayerClosed();
    UISettingLayerBase::CloseLayerAsync(force);
}

void UISettingIngameLayer::OnCloseButtonClicked() {
    if (closing_) return;
    // Set before the layers close, so a press arriving during that call is already ignored.
    closing_ = true;
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
    if (const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance())
        gameplay->ResumeGameplayAfterCombatInterruption();
}

void UISettingIngameLayer::OnLoseButtonClicked() {
    if (closing_) return;
    const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
    PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    CombatStats* stats = hero != nullptr ? hero->GetCombatStats() : nullptr;
    // A missing manager, hero or stats object refuses the press with the flag still clear, so the
    // player can press again or close the screen.
    if (!gameplay || stats == nullptr) return;
    const GameplayState state = gameplay->CurrentState();
    // In any other state, such as EndGame already reached, the press leaves the run and the screen
    // as they are.
    if (state != GameplayState::Pause && state != GameplayState::Loop) return;
    closing_ = true;
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
    // Health goes to 0 before the state changes, so whatever reacts to EndGame already finds the
    // hero with no health left.
    stats->SetHealth(0);
    gameplay->ChangeState(GameplayState::EndGame);
}

// The vibration label is localised text and has to be looked up again; the name passed in isn't
// needed for that.
void UISettingIngameLayer::OnLanguageChanged(std::string /*language*/) {
    RedrawVibrationSwitch();
}

void UISettingIngameLayer::OnCloned(const engine::CloneMap& clones) {
    UISettingLayerBase::OnCloned(clones);
    settingMusicButton.Remap(clones);
    m_soundEffectsButton.Remap(clones);
    loseButton.Remap(clones);
    for (engine::ObjectLink<engine::Button>& close : closeButtons) close.Remap(clones);
}

}  // namespace game
