#pragma once

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "screens/main_menu/start_game_button.h"

namespace game {

// The main menu's energy-multiplier selector; for now it keeps its start button current. Main thread only.
class UIEnergyMultiplierController : public engine::Behaviour {
public:
    engine::ObjectLink<StartGameButton> startGameButton;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("startGameButton", self.startGameButton);
    }

    // Refreshes the start button (which makes it pressable again after a run).
    void Refresh();

    void OnCloned(const engine::CloneMap& clones) override { startGameButton.Remap(clones); }
};

}  // namespace game
