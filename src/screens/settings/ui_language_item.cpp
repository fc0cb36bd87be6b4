/*
 * Shows one language as a labelled switch. SetLanguage stores the name, SetData sets the switch by
 * comparing that name with the current language, and switching it on announces the name through
 * the event bus. The item does not change the language itself; that is left to the event's
 * listeners.
 */
#include "screens/settings/ui_language_item.h"

#include <utility>

#include "core/game_event_bus.h"
#include "engine/delegate.h"
#include "engine/text/localization.h"

namespace game {

void UILanguageItem::Awake() {
    if (ToggleEffector* effector = m_switchAnimator.Get())
        effector->OnValueChanged.AddListener(
            engine::Delegate<bool>::Bind<&UILanguageItem::OnSwitchChanged>(this));
    // Shows the name already stored; SetLanguage writes the label again when a name arrives later.
    if (engine::Text* text = textDisplay.Get()) text->SetText(languageDescription);
}

void UILanguageItem::OnDestroy() {
    if (ToggleEffector* effector = m_switchAnimator.Get())
        effector->OnValueChanged.RemoveListener(
            engine::Delegate<bool>::Bind<&UILanguageItem::OnSwitchChanged>(this));
}

void UILanguageItem::SetLanguage(std::string language) {
    languageDescription = std::move(language);
    if (engine::Text* text = textDisplay.Get()) text->SetText(languageDescription);
}

// The names are compared exactly, so one that differs only in case from the current language
// leaves the switch off.
void UILanguageItem::SetData() {
    if (ToggleEffector* effector = m_switchAnimator.Get())
        effector->SetValue(languageDescription == engine::Localization::Main().CurrentLanguage(), false,
                           false);
}

void UILanguageItem::OnSwitchChanged(bool isOn) {
    // Switching off is ignored, so when one item goes off and another on, only the newly chosen
    // language is announced.
    if (isOn) GameEventBus::OnLanguageSelected.Invoke(languageDescription);
}

void UILanguageItem::OnCloned(const engine::CloneMap& clones) {
    m_switchAnimator.Remap(clones);
    textDisplay.Remap(clones);
}

}  // namespace game
