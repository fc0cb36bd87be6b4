#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace app {

// Development (--show-interstitial PLACEMENT): once the main menu shows and an interstitial is ready,
// asks for one through TryRequestShowInterstitial and tells "ads: interstitial P shown at frame F", then
// "ads: interstitial P closed (shown)" or "(failed)", or that it was refused. Main thread only.
class ShowInterstitialScript {
public:
    ShowInterstitialScript(std::string placement, std::ostream& out);

    // Once per stepped frame; menuShown once the start has left the player in the main menu.
    void Update(int64_t frame, bool menuShown);
    bool Done() const { return outcome_->closed; }

private:
    struct Outcome {
        bool displayed = false;
        bool closed = false;
    };

    std::string placement_;
    std::ostream& out_;
    bool asked_ = false;
    std::shared_ptr<Outcome> outcome_ = std::make_shared<Outcome>();
};

}  // namespace app
