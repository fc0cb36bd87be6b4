/*
 * Keeps the language picked in the list as a pending choice and makes it current only on apply.
 * The items report a pick through an event on the shared bus, not by a direct call, so the layer
 * listens there from Awake to OnDestroy.
 */
#include "screens/settings/ui_setting_language_layer.h"

#include <utility>

#include "core/game_event_bus.h"
#include "engine/delegate.h"
#include "engine/text/localization.h"
#include "ui/layers/layer_manager.h"

namespace game {

void UISettingLanguageLayer::Awake() {
    LayerBase::Awake();
    GameEventBus::OnLanguageSelected +=
        engine::Delegate<std::string>::Bind<&UISettingLanguageLayer::OnLanguageSelected>(this);
    if (engine::Button* apply = applyButton.Get())
        apply->onClick().AddListener(
            engine::Delegate<>::Bind<&UISettingLanguageLayer::OnApplyButtonClicked>(this));
}

void UISettingLanguageLayer::OnDestroy() {
    GameEventBus::OnLanguageSelected -=
        engine::Delegate<std::string>::Bind<&UISettingLanguageLayer::OnLanguageSelected>(this);
    if (engine::Button* apply = applyButton.Get())
        apply->onClick().RemoveListener(
            engine::Delegate<>::Bind<&UISettingLanguageLayer::OnApplyButtonClicked>(this));
    LayerBase::OnDestroy();
}

void UISettingLanguageLayer::InitData() {
    // A choice left over from an earlier showing is dropped here, so apply without a pick changes
    // nothing.
    pendingLanguage_ = engine::Localization::Main().CurrentLanguage();
    if (LanguageItemSpawner* spawner = languageItems.Get()) spawner->RefreshItems();
}

void UISettingLanguageLayer::OnLanguageSelected(std::string language) {
    pendingLanguage_ = std::move(language);
}

void UISettingLanguageLayer::OnApplyButtonClicked() {
    engine::Localization& localization = engine::Localization::Main();
    if (pendingLanguage_.empty()) pendingLanguage_ = localization.CurrentLanguage();
    // Compared before SetLanguage, since afterwards both names would be equal. Picking French and
    // then English again while English is current gives false, and no change event is raised.
    const bool changed = pendingLanguage_ != localization.CurrentLanguage();
    if (changed) localization.SetLanguage(pendingLanguage_);
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
    // Raised once the language is set, so listeners that read the localisation get the new one.
    if (changed) GameEventBus::OnLanguageChanged.Invoke(pendingLanguage_);
}

void UISettingLanguageLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    languageItems.Remap(clones);
    applyButton.Remap(clones);
}

}  // namespace game
