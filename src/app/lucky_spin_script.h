#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>

#include "core/iap_product.h"
#include "engine/delegate.h"

namespace app {

// Development (--spin lucky:N): once the start has ended (the main menu, or a new player's first run), sets
// the Lucky Spin runtime up, tells its session
// ("lucky spin: session ID ends yyyy-MM-dd HH:mm:ss", UTC), spins one batch of N through it and tells the
// outcome ("lucky spin: N spins SLOT,..., pity P, tokens T", or "lucky spin: refused ERROR"). Main thread.
class LuckySpinScript {
public:
    LuckySpinScript(int32_t count, std::ostream& out) : count_(count), out_(out) {}

    // Once per stepped frame; started once the start has left the player in the main menu or a run.
    void Update(bool started);
    bool Done() const { return done_; }

private:
    int32_t count_;
    std::ostream& out_;
    bool done_ = false;
};

// In every job: tells each change of a session quest's progress ("lucky spin: quest ID P/T") and each
// bought Lucky Spin package with its count in the session ("lucky spin: package CATEGORY N/LIMIT", LIMIT 0
// for no limit). Main thread; lives while the job steps frames.
class LuckySpinReport {
public:
    explicit LuckySpinReport(std::ostream& out);
    ~LuckySpinReport();
    LuckySpinReport(const LuckySpinReport&) = delete;
    LuckySpinReport& operator=(const LuckySpinReport&) = delete;

    // Once per stepped frame: a session seen for the first time is taken as it stands, untold.
    void Update();
    // The quest bridge holds a delayed save not written yet.
    static bool SavePending();

private:
    void OnDataChanged();
    void OnPurchaseSuccess(game::IAPProduct product);
    // The current session's quest progress by quest id; false without a service.
    bool ReadProgress(std::string& sessionId, std::map<std::string, int32_t>& progress) const;

    std::ostream& out_;
    std::string sessionId_;
    std::map<std::string, int32_t> progress_;
};

}  // namespace app
