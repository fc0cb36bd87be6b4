#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "engine/delegate.h"
#include "services/base_ad_manager.h"

namespace app {

// "ads: interstitial P closed (shown)", or "(failed)" when it did not display.
std::string InterstitialClosedLine(const std::string& placement, bool displayed);

// Follows the interstitials of the current ad manager, from the request that shows one to its close or
// failure, and tells each one's end as InterstitialClosedLine does. Subscribes once a manager is held.
// Main thread only.
class InterstitialReport {
public:
    explicit InterstitialReport(std::ostream& out);
    ~InterstitialReport();
    InterstitialReport(const InterstitialReport&) = delete;
    InterstitialReport& operator=(const InterstitialReport&) = delete;

    // Once per stepped frame.
    void Update();
    // Once per stepped frame where nothing is told: Showing() follows the interstitials.
    static void FollowShowing();
    // An interstitial was asked to show and has not ended yet (since any report's first update): it
    // covers the screen.
    bool Showing() const;

private:
    void Unsubscribe();
    // closed: the close came, not a failure to display.
    void Tell(bool closed);

    std::ostream& out_;
    std::weak_ptr<game::BaseAdManager> manager_;
    bool subscribed_ = false;
    bool showing_ = false;
    bool displayed_ = false;
    std::string placement_;
    game::AdImpressionEvent::Handler onTrigger_;
    engine::Action onShown_;
    engine::Action onFailed_;
    engine::Action onClosed_;
};

}  // namespace app
