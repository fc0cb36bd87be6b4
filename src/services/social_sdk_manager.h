#pragma once

#include "core/mono_singleton.h"

namespace game {

// Starts the social SDK and reports app activations: at its creation (with the visibility callback: the
// game's time scale is 0 while the SDK hides the game, 1 once it shows it again) and each time the app
// comes back from pause (without one). Main thread.
class SocialSdkManager : public MonoSingleton<SocialSdkManager> {
public:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

    // The SDK's visibility answer.
    static void OnGameVisibilityChanged(bool shown);
};

}  // namespace game
