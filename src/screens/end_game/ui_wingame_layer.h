#pragma once

#include "screens/end_game/end_game_screen_layer.h"

namespace game {

// The stand-alone screen of a won run: its claims advance the campaign stage, then it returns to the menu.
class UIWingameLayer : public EndGameScreenLayer {
public:
    UIWingameLayer() : EndGameScreenLayer(LayerType::WingameLayer, false) {}

protected:
    const char* TitleTerm() const override { return "stage_complete"; }
    // Reads the stage before any advance; without player data the screen stays as it was.
    bool PrepareOpening() override;
    void AdvanceToNextStage() override;
    void ReturnToMenuAfterClaim() override;
};

}  // namespace game
