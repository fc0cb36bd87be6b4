#pragma once

#include <ostream>
#include <set>

#include "core/multicast_delegate.h"

namespace app {

// Tells each day of the deluxe starter pack as it becomes claimable, "deluxe: day D claimable", once per
// day while it lives: the days claimable when the start ends, then those a purchase or a day change
// brings. Main thread.
class DeluxeReport {
public:
    explicit DeluxeReport(std::ostream& out);
    ~DeluxeReport();
    DeluxeReport(const DeluxeReport&) = delete;
    DeluxeReport& operator=(const DeluxeReport&) = delete;

    // startEnded: the start has left the player in the main menu or a run.
    void Update(bool startEnded);

private:
    void Tell();

    std::ostream& out_;
    game::MulticastDelegate<>::Handler changedHandler_;
    bool startEnded_ = false;
    std::set<int> told_;
};

}  // namespace app
