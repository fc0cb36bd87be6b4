#pragma once

#include <ostream>

namespace app {

// Tells each milestone or quest the Fortune screens claim, "fortune: claimed quest ID" (or "milestone"), and
// each quest's place the quest screen leads to, "fortune: go KillEnemies to MainMenuLayer", while it lives.
// Main thread.
class FortuneQuestScreenReport {
public:
    explicit FortuneQuestScreenReport(std::ostream& out);
    ~FortuneQuestScreenReport();
    FortuneQuestScreenReport(const FortuneQuestScreenReport&) = delete;
    FortuneQuestScreenReport& operator=(const FortuneQuestScreenReport&) = delete;

private:
    std::ostream& out_;
};

}  // namespace app
