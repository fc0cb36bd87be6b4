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

// Local social SDK: ready after a few frames unless told to fail.
class SandboxSocialSdk final : public SocialSdkService {
public:
    SandboxOptions options;

    void Initialize(std::function<void(bool)> done) override;
    bool IsInitialized() const override { return *initialized_; }

private:
    std::shared_ptr<bool> initialized_ = std::make_shared<bool>(false);
};

}  // namespace engine
