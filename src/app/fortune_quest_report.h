#pragma once

#include <ostream>
#include <string>

#include "core/reward_item.h"

namespace app {

// Tells each fortune quest that play advances, "fortune: quest ID P/T", and each hand-out of the ended
// sessions' rewards, "fortune: pending ITEMS granted" (ITEMS as "Gold x250, Equipment 1003 x1"), while it
// lives. Main thread.
class FortuneQuestReport {
public:
    explicit FortuneQuestReport(std::ostream& out);
    ~FortuneQuestReport();
    FortuneQuestReport(const FortuneQuestReport&) = delete;
    FortuneQuestReport& operator=(const FortuneQuestReport&) = delete;

    static std::string ItemsText(const game::RewardList& rewards);

private:
    std::ostream& out_;
};

}  // namespace app
