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
    // `onInit` once it is ready (true) or failed; `onVisibility`, when given, with false whenever the SDK
    // hides the game behind its own screen and true when it shows the game again.
    virtual void Init(std::function<void(bool)> onInit, std::function<void(bool)> onVisibility) = 0;
    void Initialize(std::function<void(bool)> done) { Init(std::move(done), {}); }
    virtual bool IsInitialized() const = 0;
    // Reports that the app was opened or came back to the front.
    virtual void ActivateApp() = 0;
};

}  // namespace engine
