#pragma once

namespace game {

class AnimScaleButton;
struct EnergyMultiplierTier;

// The main menu's start button. Its static operations are also used by the start-up sequence and the bot.
class StartGameButton {
public:
    StartGameButton() = delete;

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
};

}  // namespace game
