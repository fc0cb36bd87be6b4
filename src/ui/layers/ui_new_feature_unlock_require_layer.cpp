/*
 * Fills the locked-feature notice from a target layer type and closes it the way it was opened.
 * InitData stores the target and sets the icon; the text is derived from the stored target each
 * time, so language changes and re-enabling can rebuild it. The listeners are held only while the
 * component is enabled.
 */
#include "ui/layers/ui_new_feature_unlock_require_layer.h"

#include <algorithm>
#include <string>

#include "core/game_event_bus.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_opener_links.h"

namespace game {
namespace {

// Shared by OnEnable and OnDisable so that both pass an equal handler and the removal matches.
ActionSealed<std::string>::Handler UnlockNoticeLanguageHandler(UINewFeatureUnlockRequireLayer* notice) {
    return ActionSealed<std::string>::Handler::Bind<&UINewFeatureUnlockRequireLayer::OnLanguageChanged>(
        notice);
}

}  // namespace

void UINewFeatureUnlockRequireLayer::InitData(LayerType targetLayerType, bool inNavigationGroup) {
    LayerBase::InitData();
    targetLayerType_ = targetLayerType;
    inNavigationGroup_ = inNavigationGroup;
    // The first mapping wins if a type is listed twice. With no match the icon is empty and the
    // image is disabled.
    const auto mapping =
        std::ranges::find(featureIconMappings, targetLayerType, &FeatureIconMapping::FeatureLayerType);
    const std::string icon = mapping != featureIconMappings.end() ? mapping->FeatureIcon : std::string();
    if (iconFeatureUnlock) {
        iconFeatureUnlock->SetSprite(icon);
        iconFeatureUnlock->SetEnabled(!icon.empty());
    }
    // Has to follow the assignment of targetLayerType_, which it reads.
    RefreshDescription();
}

void UINewFeatureUnlockRequireLayer::RefreshDescription() {
    if (!textDesFeatureUnlock) return;
    const auto& describe = LayerOpenerLinks::Get().DescribeFeatureUnlockCondition;
    textDesFeatureUnlock->SetText(describe ? describe(targetLayerType_) : std::string());
}

void UINewFeatureUnlockRequireLayer::ClosePopup() {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers) return;
    if (inNavigationGroup_) {
        layers->ShowMainMenuLayer();
    } else {
        layers->CloseLastLayerGroup();
    }
}

void UINewFeatureUnlockRequireLayer::OnEnable() {
    if (tapToContinueButton)
        tapToContinueButton->onClick().AddListener(
            engine::Action::Bind<&UINewFeatureUnlockRequireLayer::ClosePopup>(this));
    GameEventBus::OnLanguageChanged.Register(UnlockNoticeLanguageHandler(this));
    // The language may have changed while the notice was disabled and not listening.
    RefreshDescription();
}

void UINewFeatureUnlockRequireLayer::OnDisable() {
    if (tapToContinueButton)
        tapToContinueButton->onClick().RemoveListener(
            engine::Action::Bind<&UINewFeatureUnlockRequireLayer::ClosePopup>(this));
    GameEventBus::OnLanguageChanged.UnRegister(UnlockNoticeLanguageHandler(this));
}

void UINewFeatureUnlockRequireLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    iconFeatureUnlock.Remap(clones);
    textDesFeatureUnlock.Remap(clones);
    tapToContinueButton.Remap(clones);
}

void UINewFeatureUnlockRequireLayer::OnLanguageChanged(std::string /*language*/) {
    RefreshDescription();
}

}  // namespace game
