/*
 * Formats the local time from TimeService as zero-padded text, so 9:05:03 on 7 March reads
 * "09:05:03 07/03".
 */
#include "run/auto_play/auto_play_clock_text.h"

#include <fmt/format.h>

#include "core/time/time_service.h"

namespace game {

std::string AutoPlayLocalTimeText() {
    const engine::DateTime now = TimeService::LocalNow();
    return fmt::format("{:02}:{:02}:{:02} {:02}/{:02}", now.Hour(), now.Minute(), now.Second(), now.Day(),
                       now.Month());
}

}  // namespace game
