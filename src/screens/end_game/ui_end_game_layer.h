#pragma once

#include "engine/content/object_link.h"
#include "screens/end_game/lose_panel.h"
#include "screens/end_game/victory_panel.h"
#include "ui/layers/ui_end_game_layer.h"

namespace game {

// The old end-of-run screen: the victory panel after a win, the lose panel otherwise. Opening it after a
// win pays the stage's gold and moves the campaign to the next stage. Main thread only.
class UIEndGameLayer : public EndGameLayerBase {
public:
    engine::ObjectLink<VictoryPanel> victoryPanel;
    engine::ObjectLink<LosePanel> losePanel;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("victoryPanel", self.victoryPanel);
        v.Member("losePanel", self.losePanel);
    }

    void InitData(const UIEndGameData& data) override;
    // The gold the last opening after a win paid; 0 after a loss.
    int paidStageGold() const { return paidStageGold_; }

    void OnCloned(const engine::CloneMap& clones) override;

private:
    // The stage's gold is paid after the stage's gold balance is reset, so the advance keeps it.
    void PayStageAndAdvance();

    int paidStageGold_ = 0;
};

}  // namespace game
