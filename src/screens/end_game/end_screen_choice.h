#pragma once

#include <optional>
#include <string_view>

#include "core/layer_type.h"

namespace game {

// The stand-alone screens that present a run's end where the HUD's panel does not. Main thread only.
class EndScreenChoice {
public:
    EndScreenChoice() = delete;

    // Development: the screen every run's end opens in place of the HUD's panel; none for the panel.
    static inline std::optional<LayerType> Forced;

    // The screen of a development name ("win", "lose"); none for any other name.
    static std::optional<LayerType> FromName(std::string_view name);
    // The screen for the run's outcome.
    static LayerType ForOutcome(bool isLoss);
    // Opens the screen over the run; where it cannot open, the run is claimed plainly (logged).
    static void Open(LayerType screen, bool isLoss);
};

}  // namespace game
