#pragma once

namespace game {

// Builds the Lucky Spin service for the runtime (LuckySpinRuntime) from the configuration holder and the
// loaded save. Main thread only.
class LuckySpinRuntimeSetup {
public:
    LuckySpinRuntimeSetup() = delete;

    // Installs TryInitialize and the current wheel's query as the runtime's hooks.
    static void Install();
    // False without a loaded save or configuration holder; a missing or disabled configuration drops the
    // service. Otherwise builds the service when there is none or it was built with another configuration
    // object, then brings its session up to date and saves.
    static bool TryInitialize();
};

}  // namespace game
