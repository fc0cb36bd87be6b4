#pragma once

#include "core/iap_product.h"
#include "core/mono_singleton.h"

namespace game {

// Keeps the Lucky Spin runtime in step with the game's life: initialises it when made, when the player data
// is (re)validated, when the game regains focus or resumes; writes pending quest progress when it loses
// focus or pauses; counts the store packages against their per-session limits (in the purchase's own
// grant, so the count and the tokens are saved together) and reports the token balance to analytics.
// Destroys itself, clearing the runtime, while the configuration is switched off. Lives in the scene that
// survives scene loads.
class LuckySpinRuntimeBootstrap : public MonoSingleton<LuckySpinRuntimeBootstrap> {
public:
    static constexpr const char* ObjectName = "LuckySpinRuntimeBootstrap";

    // Makes the one bootstrap object when none exists and the configuration is not switched off (then it
    // clears the runtime instead); the set-up calls it once the first scene is built.
    static void Create();
    // True, after clearing the runtime and destroying the bootstrap object, when the configuration exists
    // and is switched off; a missing configuration holder or configuration counts as not switched off.
    static bool StopIfDisabled();
    // LuckySpinRuntime::TryInitialize unless StopIfDisabled.
    static bool TryInitialize();
    // Sets the analytics "token" property to the spin-token balance; nothing without a service or record.
    static void TrackTokenBalance();
    static void HandlePlayerDataReady();
    // A bought Lucky Spin package was counted in its grant: the screens refresh.
    static void HandlePurchaseSuccess(IAPProduct product);
    // Runs RecordIapPurchase of every Lucky Spin package's category in the grant of its product's
    // purchases; the purchase manager keeps one registration per product.
    static void RegisterPackageGrants();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    bool subscribed_ = false;
};

}  // namespace game
