#pragma once

#include <ostream>
#include <string>

#include "engine/delegate.h"

namespace app {

// Tells each change of the double-speed fund, "x2: fund S s SOURCE" (the balance in seconds and where its
// time came from), while it lives. Main thread.
class X2FundReport {
public:
    explicit X2FundReport(std::ostream& out);
    ~X2FundReport();
    X2FundReport(const X2FundReport&) = delete;
    X2FundReport& operator=(const X2FundReport&) = delete;

    // The line told for the fund as it stands.
    static std::string FundLine();

private:
    std::ostream& out_;
    engine::Action listener_;
};

}  // namespace app
