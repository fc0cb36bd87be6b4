#pragma once

#include <memory>

#include "engine/services/sandbox_options.h"
#include "engine/services/sign_in_service.h"

namespace engine {

// Local sign-in: signs in as `playerId` after a few frames unless told to fail.
class SandboxSignIn final : public SignInService {
public:
    SandboxOptions options;
    std::string playerId = "sandbox-player";

    void Authenticate(std::function<void(const SignInResult&)> done) override;
    bool IsAuthenticated() const override { return *authenticated_; }
    std::string PlayerId() const override { return *authenticated_ ? playerId : std::string(); }

private:
    std::shared_ptr<bool> authenticated_ = std::make_shared<bool>(false);
};

// Local social SDK: ready after a few frames unless told to fail; counts the activations and hides or
// shows the game when told to, through the last visibility callback it was given. Main thread.
class SandboxSocialSdk final : public SocialSdkService {
public:
    SandboxOptions options;

    void Init(std::function<void(bool)> onInit, std::function<void(bool)> onVisibility) override;
    bool IsInitialized() const override { return *initialized_; }
    void ActivateApp() override { ++activations_; }

    // As if the SDK put its own screen over the game, or took it away.
    void HideGame();
    void ShowGame();
    int ActivationCount() const { return activations_; }

private:
    std::shared_ptr<bool> initialized_ = std::make_shared<bool>(false);
    std::function<void(bool)> onVisibility_;
    int activations_ = 0;
};

}  // namespace engine
