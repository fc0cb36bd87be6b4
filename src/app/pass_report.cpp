/*
 * Prints a line when the card pass service reports an extended pass or a daily claim, by filling
 * the service's two static hooks for as long as the report lives.
 */
#include "app/pass_report.h"

#include "core/time/date_time_helper.h"
#include "data/records/card_type_name.h"
#include "engine/text/date_time.h"
#include "offers/passes/card_pass_service.h"

namespace app {

using Service = game::CardPassService;

PassReport::PassReport(std::ostream& out) : out_(out) {
    // The hooks are assigned, not added to, and the destructor empties them, so only one report
    // may live at a time.
    Service::OnPassExtended = [this](game::CardType cardType, int64_t endSeconds) {
        out_ << ExtendedLine(cardType, endSeconds) << "\n";
        out_.flush();
    };
    Service::OnDailyRewardsClaimed = [this](const std::string& source) {
        out_ << "pass: daily " << source << "\n";
        out_.flush();
    };
}

PassReport::~PassReport() {
    Service::OnPassExtended = {};
    Service::OnDailyRewardsClaimed = {};
}

std::string PassReport::ExtendedLine(game::CardType cardType, int64_t endSeconds) {
    // Integer division drops the partial second, so the bound itself still converts within
    // MaxTicks. An end of 0 prints as a date in 1970, while -1 prints as "-1".
    constexpr int64_t kLastDateSeconds =
        (engine::DateTime::MaxTicks - engine::DateTime::UnixEpochTicks) / engine::TimeSpan::TicksPerSecond;
    // An end beyond the calendar is told as its seconds.
    const std::string end =
        endSeconds >= 0 && endSeconds <= kLastDateSeconds
            ? game::DateTimeHelper::ToDefaultString(engine::DateTime::FromUnixSeconds(endSeconds))
            : std::to_string(endSeconds);
    return "pass: " + std::string(game::CardTypeName(cardType)) + " ends " + end;
}

}  // namespace app
