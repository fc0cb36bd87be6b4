#pragma once

#include "core/mono_singleton.h"

namespace game {

// Keeps the Fortune runtime set up for the whole game: initialises it when made, when the player data is
// (re)validated, when the game regains focus or resumes from a pause; clears it when destroyed. Lives in
// the scene that survives scene loads.
class FortuneRuntimeBootstrap : public MonoSingleton<FortuneRuntimeBootstrap> {
public:
    static constexpr const char* ObjectName = "FortuneRuntimeBootstrap";

    // Makes the one bootstrap object when none exists; the set-up calls it once the first scene is built.
    static void Create();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    void OnPlayerDataValidated();

    bool subscribed_ = false;
};

}  // namespace game
