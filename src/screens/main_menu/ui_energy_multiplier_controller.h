#pragma once

#include <vector>

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "screens/main_menu/mainmenu_reward_multiplier_point.h"
#include "screens/main_menu/start_game_button.h"

namespace game {

// The main menu's energy-multiplier selector: one point per energy tier, the chosen tier marked, and its
// start button kept current. Main thread only.
class UIEnergyMultiplierController : public engine::Behaviour {
public:
    engine::ObjectLink<StartGameButton> startGameButton;
    std::vector<engine::ObjectLink<MainmenuRewardMultiplierPoint>> points;
    // The chosen point is drawn larger.
    bool emphasizeSelected = true;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("startGameButton", self.startGameButton);
        v.Member("points", self.points);
        v.Member("emphasizeSelected", self.emphasizeSelected);
    }

    // Redraws the points and refreshes the start button (which makes it pressable again after a run).
    void Refresh();
    // Point i shows tier i (chosen, passed or further); points past the tiers are hidden. The chosen
    // index is the saved one, clamped to the tiers.
    void UpdatePoints(bool smooth);

    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
