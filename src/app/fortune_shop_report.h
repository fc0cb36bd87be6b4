#pragma once

#include <ostream>

namespace app {

// Tells each grant of a Fortune shop while it lives, "fortune: shop Equipment free FortuneSpinToken x1"
// (the wheel, the source: free, ad, gem or exchange, and the items). Main thread.
class FortuneShopReport {
public:
    explicit FortuneShopReport(std::ostream& out);
    ~FortuneShopReport();
    FortuneShopReport(const FortuneShopReport&) = delete;
    FortuneShopReport& operator=(const FortuneShopReport&) = delete;

private:
    std::ostream& out_;
};

}  // namespace app
