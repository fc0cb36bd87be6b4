#pragma once

#include <ostream>
#include <set>
#include <string>

namespace app {

// In every job: tells each session quest of the Lucky Spin that becomes claimed ("lucky spin: claimed quest
// ID"), as the quest screen claims it. Main thread; lives while the job steps frames.
class LuckySpinQuestClaimReport {
public:
    explicit LuckySpinQuestClaimReport(std::ostream& out);
    ~LuckySpinQuestClaimReport();
    LuckySpinQuestClaimReport(const LuckySpinQuestClaimReport&) = delete;
    LuckySpinQuestClaimReport& operator=(const LuckySpinQuestClaimReport&) = delete;

    // Once per stepped frame: a session seen for the first time is taken as it stands, untold.
    void Update();

private:
    void OnDataChanged();
    // The current session's claimed quest ids; false without a service.
    static bool ReadClaimed(std::string& sessionId, std::set<std::string>& claimed);

    std::ostream& out_;
    std::string sessionId_;
    std::set<std::string> claimed_;
};

}  // namespace app
