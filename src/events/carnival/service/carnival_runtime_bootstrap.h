#pragma once

#include "core/iap_product.h"
#include "core/mono_singleton.h"

namespace game {

// Keeps the carnival runtime set up for the whole game: initialises it when made, when the player data is
// (re)validated, when the game regains focus or resumes; writes pending progress when it loses focus, pauses
// or quits; counts the carnival packs the store sells. Lives in the scene that survives scene loads.
class CarnivalRuntimeBootstrap : public MonoSingleton<CarnivalRuntimeBootstrap> {
public:
    static constexpr const char* ObjectName = "CarnivalRuntimeBootstrap";

    // Makes the one bootstrap object when none exists; the set-up calls it once the first scene is built.
    static void Create();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void OnPlayerDataValidated();
    void OnPurchaseSucceeded(IAPProduct product);

    bool subscribed_ = false;
};

}  // namespace game
