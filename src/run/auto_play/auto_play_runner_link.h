#pragma once

namespace game {

class RoguelikeOfferPopup;

// The auto-play runner as the service reaches it: the runner lives on a higher floor and registers itself
// with AutoPlayService::SetRunnerLink. Main thread only.
class AutoPlayRunnerLink {
public:
    AutoPlayRunnerLink(const AutoPlayRunnerLink&) = delete;
    AutoPlayRunnerLink& operator=(const AutoPlayRunnerLink&) = delete;

    // Creates the runner when none exists and the game is running.
    virtual void EnsureRunner() = 0;
    virtual bool HasRunner() const = 0;
    // Stops a running pick loop and starts a new one on the popup.
    virtual void StartPickLoop(RoguelikeOfferPopup& popup) = 0;
    virtual void StopPickLoop() = 0;

protected:
    AutoPlayRunnerLink() = default;
    ~AutoPlayRunnerLink() = default;
};

}  // namespace game
