#pragma once

#include <ostream>

namespace app {

// Tells each Fortune main screen that opens and closes, "fortune: screen Equipment opened" and
// "fortune: screen Equipment closed", while it lives. Main thread.
class FortuneScreenReport {
public:
    explicit FortuneScreenReport(std::ostream& out);
    ~FortuneScreenReport();
    FortuneScreenReport(const FortuneScreenReport&) = delete;
    FortuneScreenReport& operator=(const FortuneScreenReport&) = delete;

private:
    std::ostream& out_;
};

}  // namespace app
