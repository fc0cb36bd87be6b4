#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/download/download_screens.h"
#include "screens/main_menu/ui_energy_multiplier_controller.h"
#include "screens/main_menu/ui_main_menu_upgrade_controller.h"
#include "ui/layers/layer_base.h"
#include "ui/layers/main_menu_layer_events.h"

namespace game {

class LayerManager;

// The main-menu screen between runs: the stage line, the side columns of feature buttons, the start button,
// the upgrade cards and the challenge button. After the first lost run on stage 1 a hand points at an
// upgrade card; for the power-up card the screen is held on that card until it is bought. It opens the
// download screens placed under it. Every reference is optional. Main thread only.
class UIMainMenuLayer : public LayerBase {
public:
    UIMainMenuLayer() : LayerBase(LayerType::MainMenuLayer) {}

    // The live main menu; none before one wakes and after it is destroyed.
    static engine::Ref<UIMainMenuLayer> ActiveInstance() { return instance_; }

    // Raised whenever a main menu initialises its data.
    static inline ActionSealed<>& OnLayerInit = MainMenuLayerEvents::OnLayerInit;

    // The dim of the power-up focus at a touch outside the card, and the card's pulse.
    static constexpr float kFocusDimAlpha = 0.75f;
    static constexpr float kFocusPulseSeconds = 0.35f;
    static constexpr float kFocusPulseGrowth = 0.15f;
    static constexpr int kFocusHighestBaseOrder = 32764;

    engine::ObjectLink<UIMainMenuUpgradeController> upgradeController;
    engine::ObjectLink<UIEnergyMultiplierController> energyMultiplierController;
    engine::ObjectLink<engine::GameObject> firstLossUpgradeHand;
    engine::ObjectLink<engine::Button> challengeButton;
    engine::ObjectLink<engine::Text> stageText;
    engine::ObjectLink<engine::RectTransform> leftScrollContent;
    engine::ObjectLink<engine::GameObject> leftRoot;
    engine::ObjectLink<engine::RectTransform> rightScrollContent;
    engine::ObjectLink<engine::GameObject> rightRoot;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("upgradeController", self.upgradeController);
        v.Member("energyMultiplierController", self.energyMultiplierController);
        v.Member("firstLossUpgradeHand", self.firstLossUpgradeHand);
        v.Member("challengeButton", self.challengeButton);
        v.Member("stageText", self.stageText);
        v.Member("leftScrollContent", self.leftScrollContent);
        v.Member("leftRoot", self.leftRoot);
        v.Member("rightScrollContent", self.rightScrollContent);
        v.Member("rightRoot", self.rightRoot);
    }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnCloned(const engine::CloneMap& clones) override;

    void InitData() override;
    void ShowLayerAsync() override;
    void CloseLayerAsync(bool force) override;

    // "ui_ingame_stage" with max(LevelDisplay, 1); hidden without a save.
    void RefreshStageText();
    // Each side column's root is shown exactly when its content has a direct child that is active and
    // takes part in the layout.
    void RefreshSideVisibility();
    // The challenge screen, or the feature-locked popup while challenges are locked; nothing while a
    // group is being shown or with the challenge screen on top.
    void ShowChallenge();
    // The challenge screen (sending "open_challenge" from "home" once shown), or the feature-locked popup
    // while challenges are locked.
    static void OpenChallengeScreen(LayerManager& layers);

    // After the return that set the first loss: the hand on the power-up card when it is affordable (held
    // focus), else on the max-health card.
    void ShowFirstLossUpgradeHint();
    // On other returns: the power-up hint again while the power-up is still at most level 1 and affordable.
    void TryShowPendingPowerUpHint();
    // Points the hand at the target; nothing without one or past stage 1.
    void ShowUpgradeHint(engine::RectTransform* target, bool isPowerUp);
    void HideFirstLossUpgradeHint();
    // A save at a displayed stage below 2.
    static bool IsOnStage1();
    // Holds the screen on the power-up card: a full-screen overlay over every layer swallows the other
    // touches, the card and the hand drawn above it.
    void LockOnPowerUpCard();
    void ApplyPowerUpFocusSorting();
    void UnlockPowerUpFocus();
    // A touch outside the card: the screen dims and the card pulses.
    void OnPowerUpFocusOverlayClicked();
    // Any upgrade bought while the hint shows: a power-up hint moves to an affordable max-health card,
    // else the hint goes.
    void OnFirstLossHintUpgradePurchased();
    bool IsHintShown() const { return firstLossUpgradeHand && firstLossUpgradeHand->activeSelf(); }
    bool IsPowerUpFocusLocked() const { return focusLocked_; }
    engine::Image* FocusOverlay() const { return focusOverlay_.Get(); }
    engine::RectTransform* HintTarget() const { return hintTarget_.Get(); }

    // Set by the scene; either screen may be missing.
    DownloadScreens downloadScreens;

    // Shows the download screen (its first opening runs a content update check); false when there is none.
    bool OpenDownloadScreen();
    // Shows the map selection screen (its first opening asks the sizes of its maps); false when there is
    // none.
    bool OpenMapSelection();
    void CloseDownloadScreens();

    // Rewrites the stage line.
    void OnLanguageChanged(std::string language);

private:
    void UpdateFirstLossHint();
    engine::Task<> PulsePowerUpFocusCardAsync(int version);
    engine::Image* CreatePowerUpFocusOverlay(engine::Transform* parent);
    static engine::Canvas* SetOverrideSorting(engine::GameObject& object, const engine::Canvas& reference,
                                              int order);

    engine::Ref<engine::RectTransform> hintTarget_;
    bool isPowerUpHint_ = false;
    int64_t hintShownFrame_ = -1;
    bool focusLocked_ = false;
    engine::Ref<engine::Image> focusOverlay_;
    engine::Ref<engine::Canvas> focusCanvas_;
    std::vector<engine::Ref<engine::Canvas>> layerCanvases_;
    int appliedFocusOrder_ = 0;
    engine::Ref<engine::Canvas> cardCanvas_;
    engine::Ref<engine::Canvas> handCanvas_;
    engine::Vector3 cardScale_{1.0f};
    int pulseVersion_ = 0;

    static inline engine::Ref<UIMainMenuLayer> instance_;
};

}  // namespace game
