#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "data/records/card_type.h"

namespace app {

// Tells each pass purchase applied, "pass: KIND ends yyyy-MM-dd HH:mm:ss" (UTC), and each daily claim of
// the passes granted, "pass: daily SOURCE", while it lives. Main thread.
class PassReport {
public:
    explicit PassReport(std::ostream& out);
    ~PassReport();
    PassReport(const PassReport&) = delete;
    PassReport& operator=(const PassReport&) = delete;

    // The line told for a purchase of the kind ending then.
    static std::string ExtendedLine(game::CardType cardType, int64_t endSeconds);

private:
    std::ostream& out_;
};

}  // namespace app
