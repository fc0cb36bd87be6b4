/*
 * Creation and each return from pause go through one function, which initialises the SDK if it is
 * not ready yet and otherwise just reports an activation.
 */
#include "services/social_sdk_manager.h"

#include <exception>

#include <fmt/format.h>

#include "engine/platform/log.h"
#include "engine/services/outside_services.h"
#include "engine/time.h"

namespace game {

namespace {

// Initialises the SDK, reporting an activation once it is ready; without a visibility callback when none
// is given.
void InitSocialSdk(std::function<void(bool)> onVisibility) {
    try {
        const auto social = engine::OutsideServices::SocialSdk();
        if (social->IsInitialized()) {
            social->ActivateApp();
            return;
        }
        // The ready callback keeps its own copy of social, as it may run after this function has
        // returned.
        social->Init(
            [social](bool ready) {
                if (ready && social->IsInitialized()) social->ActivateApp();
            },
            std::move(onVisibility));
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("social sdk: not started: {}", error.what()));
    }
}

}  // namespace

void SocialSdkManager::Awake() {
    MonoSingleton<SocialSdkManager>::Awake();
    // A duplicate stops here, so it does not start the SDK a second time.
    if (!IsInstance()) return;
    InitSocialSdk(&SocialSdkManager::OnGameVisibilityChanged);
}

void SocialSdkManager::OnApplicationPause(bool paused) {
    if (!paused) InitSocialSdk({});
}

void SocialSdkManager::OnGameVisibilityChanged(bool shown) {
    engine::Time::SetTimeScale(shown ? 1.0f : 0.0f);
}

}  // namespace game
