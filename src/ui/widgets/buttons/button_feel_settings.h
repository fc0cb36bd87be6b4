#pragma once

#include <functional>
#include <optional>

namespace game {

// The press-feel timings of the button widgets. The widgets sit below the configuration, so the app
// hands them the game-feel configuration's values through a source set once at set-up; without a source,
// or while it answers none (no configuration loaded), the defaults below apply.
struct ButtonFeelSettings {
    float ButtonPressedScale = 0.9f;
    float ButtonPressDuration = 0.08f;  // seconds
    float ButtonReleaseDuration = 0.35f;
    float ButtonReleaseOvershoot = 3;
    float ButtonAttentionScale = 1.08f;
    float ButtonAttentionDuration = 0.5f;
    float ButtonAttentionPause = 0.7f;

    using Source = std::function<std::optional<ButtonFeelSettings>()>;
    static void SetSource(Source source);
    // Read on every use, so a configuration loaded later takes effect at once.
    static ButtonFeelSettings Current();
};

}  // namespace game
