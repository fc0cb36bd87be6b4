#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "shop/purchase_manager.h"

namespace app {

// Tells what the purchase manager reports in every start (an earlier start's pending order is granted or
// confirmed in a later one). Development: once the start has ended and the store has connected, buys a
// product (--buy) and restores purchases (--restore), and tells what the purchase manager reports: "purchase:
// ID granted, confirmed", "purchase: sandbox_1 already granted, confirmed", "purchase: ID refused: REASON",
// "restore: ID restored". With confirmationsLost the store forgets every confirmation, so a grant is told
// without ", confirmed". Main thread; lives while the job steps frames.
class PurchaseScript {
public:
    // Frames after the start's end that a buy or a restore waits for the store to connect; then it tells
    // "purchase: the store did not connect" and is done.
    static constexpr int kConnectWaitFrames = 600;

    PurchaseScript(std::optional<std::string> buy, bool restore, bool confirmationsLost, std::ostream& out);

    // startEnded: the start has left the player in the main menu or a run.
    void Update(bool startEnded);
    // What was asked for has been answered and confirmed, or kConnectWaitFrames frames have passed since.
    bool Done() const;

private:
    void Tell(const game::PurchaseNotice& notice);

    std::optional<std::string> buy_;
    bool restore_ = false;
    bool confirmationsLost_ = false;
    std::ostream& out_;
    bool asked_ = false;
    bool gaveUp_ = false;
    int framesWaited_ = 0;
    int framesSinceAsked_ = 0;
    bool buyAnswered_ = false;
    bool restoreAnswered_ = false;
    // Told once the store confirms: transaction id to the line before ", confirmed".
    std::map<std::string, std::string> awaitingConfirmation_;
};

}  // namespace app
