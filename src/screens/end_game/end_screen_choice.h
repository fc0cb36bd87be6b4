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

    // A screen opened above the HUD's end panel; the old end screen shows its victory or its lose panel.
    struct AbovePanelScreen {
        LayerType Screen = LayerType::None;
        bool IsWinMatch = false;
        bool operator==(const AbovePanelScreen&) const = default;
    };
    // Development: the screen opened above the HUD's panel once it is ready; none for the panel alone.
    static inline std::optional<AbovePanelScreen> AbovePanel;

    // The screen of a development name ("win", "lose"); none for any other name.
    static std::optional<LayerType> FromName(std::string_view name);
    // The screen of a development name opened above the panel ("keep-playing", "pre-lose", "victory-panel",
    // "lose-panel"); none for any other name.
    static std::optional<AbovePanelScreen> AbovePanelFromName(std::string_view name);
    // Whether either kind of screen has that development name.
    static bool IsKnownName(std::string_view name) { return FromName(name) || AbovePanelFromName(name); }
    // The screen for the run's outcome.
    static LayerType ForOutcome(bool isLoss);
    // Opens the screen over the run; where it cannot open, the run is claimed plainly (logged).
    static void Open(LayerType screen, bool isLoss);
    // Opens the screen above whatever shows; the keep-playing popup lists the running run and is given no
    // action, so its buttons only close it. False without a layer manager.
    static bool OpenAbovePanel(const AbovePanelScreen& screen);
};

}  // namespace game
