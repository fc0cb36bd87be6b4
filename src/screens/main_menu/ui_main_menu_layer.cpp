/*
 * Ties the main menu into the layer system and keeps its stage line, side columns and challenge
 * button current. Awake publishes the menu as the static instance and subscribes; OnDestroy undoes
 * this, along with what the upgrade hint may have left behind. InitData prepares the controllers
 * and raises OnLayerInit, ShowLayerAsync refreshes them at a showing, and Update polls the columns
 * and drives the hint. The download screens are switched on and off directly, without the
 * LayerManager.
 */
#include "screens/main_menu/ui_main_menu_layer.h"

#include <algorithm>

#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "data/data_manager.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/destroy.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout_element.h"
#include "progression/main_menu_upgrade_manager.h"
#include "progression/progression_bar_service.h"
#include "services/user_behavior_tracker.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// Listeners of an earlier host are dropped at boot.
const engine::StaticResetRegistration kUIMainMenuLayerReset{"UIMainMenuLayer::OnLayerInit",
                                                            [] { UIMainMenuLayer::OnLayerInit.Clear(); }};

// The result tells whether the screen exists, not whether its state changed.
template <class Screen>
bool ShowMainMenuDownloadScreen(const engine::Ref<Screen>& screen, bool shown) {
    if (!screen) return false;
    screen->gameObject()->SetActive(shown);
    return true;
}

// A direct child that is active and not left out of the layout.
bool HasLaidOutChild(const engine::Transform& content) {
    for (int index = 0; index < content.childCount(); ++index) {
        const engine::GameObject* child = content.GetChild(index)->gameObject();
        // The child's own flag is what counts. Where the content sits under the column's root,
        // hiding the root makes its children inactive in the hierarchy, and a test of that would
        // keep the column hidden for good.
        if (!child->activeSelf()) continue;
        const auto* layout = child->GetComponent<engine::LayoutElement>();
        if (layout == nullptr || !layout->ignoreLayout()) return true;
    }
    return false;
}

void RefreshMainMenuColumn(const engine::ObjectLink<engine::RectTransform>& content,
                           const engine::ObjectLink<engine::GameObject>& root) {
    if (!content || !root) return;
    const bool shown = HasLaidOutChild(*content->transform());
    // Update leads here every frame, so the root is touched only on a real change.
    if (root->activeSelf() != shown) root->SetActive(shown);
}

ActionSealed<std::string>::Handler MainMenuLanguageHandler(UIMainMenuLayer* menu) {
    return ActionSealed<std::string>::Handler::Bind<&UIMainMenuLayer::OnLanguageChanged>(menu);
}

}  // namespace

void UIMainMenuLayer::Awake() {
    LayerBase::Awake();
    instance_ = this;
    // IsHintShown reads the hand's active flag, so a hand left on in the scene would count as a
    // running hint.
    if (firstLossUpgradeHand) firstLossUpgradeHand->SetActive(false);
    if (challengeButton)
        challengeButton->onClick().AddListener(engine::Action::Bind<&UIMainMenuLayer::ShowChallenge>(this));
    GameEventBus::OnLanguageChanged.Register(MainMenuLanguageHandler(this));
}

void UIMainMenuLayer::OnDestroy() {
    if (challengeButton)
        challengeButton->onClick().RemoveListener(
            engine::Action::Bind<&UIMainMenuLayer::ShowChallenge>(this));
    GameEventBus::OnLanguageChanged.UnRegister(MainMenuLanguageHandler(this));
    // ShowUpgradeHint adds this one, and the menu can be destroyed while the hint still shows.
    MainMenuUpgradeManager::OnUpgradeChanged -=
        engine::Action::Bind<&UIMainMenuLayer::OnFirstLossHintUpgradePurchased>(this);
    // The overlay is parented to the root canvas, so it does not have to go when the menu's own
    // object does.
    if (focusOverlay_) engine::Destroy(focusOverlay_->gameObject());
    // If a newer menu has already woken, the slot is its own and stays.
    if (instance_.Raw() == this) instance_ = nullptr;
    LayerBase::OnDestroy();
}

void UIMainMenuLayer::Update() {
    RefreshSideVisibility();
    // The test also ensures that the hand exists, which UpdateFirstLossHint uses unchecked.
    if (IsHintShown()) UpdateFirstLossHint();
}

void UIMainMenuLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    upgradeController.Remap(clones);
    energyMultiplierController.Remap(clones);
    firstLossUpgradeHand.Remap(clones);
    challengeButton.Remap(clones);
    stageText.Remap(clones);
    leftScrollContent.Remap(clones);
    leftRoot.Remap(clones);
    rightScrollContent.Remap(clones);
    rightRoot.Remap(clones);
}

void UIMainMenuLayer::InitData() {
    LayerBase::InitData();
    if (upgradeController) upgradeController->InitializeController();
    if (energyMultiplierController) energyMultiplierController->Refresh();
    RefreshStageText();
    // Raised after both controllers are set up, so listeners meet a prepared menu. The columns are
    // refreshed afterwards to take in buttons the listeners changed.
    OnLayerInit.Invoke();
    RefreshSideVisibility();
}

void UIMainMenuLayer::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    if (upgradeController) upgradeController->RefreshAllItems();
    if (energyMultiplierController) energyMultiplierController->Refresh();
    RefreshStageText();
    if (challengeButton) challengeButton->SetInteractable(true);
}

void UIMainMenuLayer::CloseLayerAsync(bool force) {
    // The focus overlay lies outside this layer's object, so it has to be released here or it
    // could go on swallowing touches.
    HideFirstLossUpgradeHint();
    LayerBase::CloseLayerAsync(force);
}

void UIMainMenuLayer::RefreshStageText() {
    if (!stageText) return;
    const bool shown = DataManager::PlayerData.has_value();
    stageText->gameObject()->SetActive(shown);
    // A stored level of 0 is shown as stage 1.
    if (shown)
        stageText->SetText(
            TextUtility::GetI2Format("ui_ingame_stage", std::max(DataManager::PlayerData->LevelDisplay, 1)));
}

void UIMainMenuLayer::RefreshSideVisibility() {
    RefreshMainMenuColumn(leftScrollContent, leftRoot);
    RefreshMainMenuColumn(rightScrollContent, rightRoot);
}

void UIMainMenuLayer::ShowChallenge() {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    // OpenChallengeScreen does not repeat these checks, so its other callers open the screen
    // without them.
    if (!layers || layers->IsShowing() || layers->IsTopLayer(LayerType::ChallengeLayer)) return;
    OpenChallengeScreen(*layers);
}

void UIMainMenuLayer::OpenChallengeScreen(LayerManager& layers) {
    if (!ProgressionBarService::IsLayerUnlocked(LayerType::ChallengeLayer)) {
        layers.ShowNewFeatureUnlockRequireLayer(LayerType::ChallengeLayer);
        return;
    }
    layers.ShowChallengeLayer([](LayerGroup*) { UserBehaviorTracker::SendOpenChallengeTracking("home"); });
}

void UIMainMenuLayer::OnLanguageChanged(std::string /*language*/) {
    RefreshStageText();
}

bool UIMainMenuLayer::OpenDownloadScreen() {
    return ShowMainMenuDownloadScreen(downloadScreens.downloads, true);
}

bool UIMainMenuLayer::OpenMapSelection() {
    return ShowMainMenuDownloadScreen(downloadScreens.mapSelection, true);
}

void UIMainMenuLayer::CloseDownloadScreens() {
    ShowMainMenuDownloadScreen(downloadScreens.downloads, false);
    ShowMainMenuDownloadScreen(downloadScreens.mapSelection, false);
}

}  // namespace game
