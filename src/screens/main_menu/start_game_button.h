#pragma once

#include "engine/scene/game_object.h"
#include "ui/widgets/buttons/button_base.h"

namespace game {

class AnimScaleButton;
struct EnergyMultiplierTier;

// The main menu's start button: a click starts a run from "home". Its static operations are also used by
// the start-up sequence and the bot.
class StartGameButton final : public ButtonBase {
public:
    // A start button under the menu: an object "StartGameButton" with an image, an engine button and this
    // action, listening once it is built.
    static StartGameButton* BuildUnder(engine::GameObject& menu);

    // The tier the player picked, clamped to the configured tiers; none without an energy system.
    static const EnergyMultiplierTier* SelectedTier();
    // True when the energy system runs and the player holds less than the selected tier needs. Without an
    // energy system runs cost nothing.
    static bool HasInsufficientEnergy();
    // Without a run manager: false. With enough energy: starts a run from "home" and, when it starts,
    // switches the game to InGame and answers true. Otherwise offers energy and answers false.
    static bool TryStartGame();
    // The button's idle pulse: suppressed (stopped at scale 1) exactly when runs cost energy and the player
    // holds too little for the selected tier; otherwise it plays. Nothing without a pulse.
    static void DriveIdlePulse(AnimScaleButton* pulse);

    void OnButtonClicked() override { TryStartGame(); }
};

}  // namespace game
