#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

struct SignInResult {
    bool succeeded = false;
    std::string playerId;
    std::string error;
};

// The platform's external sign-in (game services or game centre). Answers arrive on the main thread.
class SignInService {
public:
    virtual ~SignInService() = default;
    // The automatic (silent) authentication.
    virtual void Authenticate(std::function<void(const SignInResult&)> done) = 0;
    virtual bool IsAuthenticated() const = 0;
    // The signed-in player's id; empty when none is signed in.
    virtual std::string PlayerId() const { return {}; }
    // The manual authentication, which may ask the player; the automatic one where the platform has no
    // other.
    virtual void AuthenticateManually(std::function<void(const SignInResult&)> done) {
        Authenticate(std::move(done));
    }
};

// The social SDK. Answers arrive on the main thread.
class SocialSdkService {
public:
    virtual ~SocialSdkService() = default;
    virtual void Initialize(std::function<void(bool)> done) = 0;
    virtual bool IsInitialized() const = 0;
};

}  // namespace engine
