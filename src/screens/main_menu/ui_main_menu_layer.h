#pragma once

#include "engine/object.h"
#include "screens/download/download_screens.h"
#include "ui/layers/layer_base.h"
#include "ui/layers/main_menu_layer_events.h"

namespace game {

// The main-menu screen. It opens the download screens placed under it.
class UIMainMenuLayer : public LayerBase {
public:
    UIMainMenuLayer() : LayerBase(LayerType::MainMenuLayer) {}

    // The live main menu; none before one wakes and after it is destroyed.
    static engine::Ref<UIMainMenuLayer> Instance() { return instance_; }

    // Raised whenever a main menu initialises its data.
    static inline ActionSealed<>& OnLayerInit = MainMenuLayerEvents::OnLayerInit;

    void Awake() override;
    void OnDestroy() override;
    void InitData() override;

    // Set by the scene; either screen may be missing.
    DownloadScreens downloadScreens;

    // Shows the download screen (its first opening runs a content update check); false when there is none.
    bool OpenDownloadScreen();
    // Shows the map selection screen (its first opening asks the sizes of its maps); false when there is
    // none.
    bool OpenMapSelection();
    void CloseDownloadScreens();

private:
    static inline engine::Ref<UIMainMenuLayer> instance_;
};

}  // namespace game
