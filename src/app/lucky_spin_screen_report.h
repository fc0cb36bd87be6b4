#pragma once

#include <ostream>

namespace app {

// Tells what the Lucky Spin screens grant while it lives: each spin batch ("lucky spin: N spins
// SLOT,SLOT,..."), each claimed milestone or quest ("lucky spin: claimed KIND ID") and each hand-out of an
// ended session's rewards ("lucky spin: session rewards ITEMS", ITEMS as "Gold x250, Gem x30"). Main thread.
class LuckySpinScreenReport {
public:
    explicit LuckySpinScreenReport(std::ostream& out);
    ~LuckySpinScreenReport();
    LuckySpinScreenReport(const LuckySpinScreenReport&) = delete;
    LuckySpinScreenReport& operator=(const LuckySpinScreenReport&) = delete;

private:
    std::ostream& out_;
};

}  // namespace app
